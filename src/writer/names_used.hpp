// The control names the writer's tables use on a form, by the file that holds
// them, so that one test resolves each against the form's design.
#pragma once

#include "common/notice_type.hpp"
#include "forms/name_uses.hpp"

namespace vek::writer {

// Every control name the tables of the writer use on a form.
forms::NameUses namesUsed(common::NoticeType type);

void addNoticeKeyNames(forms::NameUses& uses, common::NoticeType type);
void addCoordinationNames(forms::NameUses& uses);
void addAntennaKeyNames(forms::NameUses& uses, common::NoticeType type);
void addLetterCheckNames(forms::NameUses& uses);

} // namespace vek::writer
