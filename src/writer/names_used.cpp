/*
 * Gathers the names that the notice key, coordination, antenna and letter-check tables read for
 * one notice type.
 */
#include "writer/names_used.hpp"

namespace vek::writer {

forms::NameUses namesUsed(common::NoticeType type) {
    forms::NameUses uses;
    addNoticeKeyNames(uses, type);
    addCoordinationNames(uses);
    addAntennaKeyNames(uses, type);
    addLetterCheckNames(uses);
    return uses;
}

} // namespace vek::writer
