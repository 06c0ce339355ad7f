#include "writer/save.hpp"

#include "checks/notice_checks.hpp"
#include "common/numbers.hpp"
#include "common/value_checks.hpp"
#include "writer/add.hpp"
#include "writer/antenna.hpp"
#include "writer/format.hpp"
#include "writer/names_used.hpp"
#include "writer/notice_text.hpp"
#include "writer/output_file.hpp"
#include "writer/refusal.hpp"
#include "writer/remarks.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace vek::writer {

namespace {

struct LetterCheck {
    std::vector<forms::FieldId> data; // boxes that make the letter necessary
    forms::FieldId letter;
    bool (*valid)(std::string_view);
    const char* message;
};

const char* const kUnitMessage = "The units for the frequency must be selected";
const char* const kEastWestMessage = "The direction (E or W) must be selected";
const char* const kNorthSouthMessage = "The direction (N or S) must be selected";

// A letter that is not one of its set is refused as if it were missing: the
// writer could only drop the coordinate or write the frequency as 0.
const std::array<LetterCheck, 7> kLetterChecks{{
    {{"trgFreq"}, "Unit", common::isValidFreqUnit, kUnitMessage},
    {{"freq"}, "Units1", common::isValidFreqUnit, kUnitMessage},
    {{"freqCarr"}, "Units2", common::isValidFreqUnit, kUnitMessage},
    {{"deg", "min", "sec"}, "EW1", common::isValidEW, kEastWestMessage},
    {{"Ldeg", "LMin", "Lsec"}, "NS1", common::isValidNS, kNorthSouthMessage},
    {{"trgDeg", "trgMin", "trgsec"}, "EW", common::isValidEW, kEastWestMessage},
    {{"trgLdeg", "trgLMin", "trgLsec"}, "NS", common::isValidNS, kNorthSouthMessage},
}};

// A frequency that is no number, or too large to be written in MHz, would be
// written as 0; its field refuses it when left, but a close can skip that.
bool frequencyWritable(forms::NoticeForm& form, const LetterCheck& check) {
    if (check.valid != common::isValidFreqUnit) return true;
    const std::string& text = form.text(check.data[0]);
    return common::isNumeric(text) &&
           std::isfinite(convertToMHz(common::readLeadingNumber(text), form.text(check.letter)));
}

// True when every frequency has its unit and every coordinate its hemisphere;
// otherwise the save has been refused.
bool lettersPresent(forms::NoticeForm& form) {
    for (const LetterCheck& check : kLetterChecks) {
        bool hasData = false;
        for (forms::FieldId name : check.data)
            if (!form.text(name).empty()) hasData = true;
        if (!hasData) continue;
        if (!check.valid(form.text(check.letter))) {
            refuseSave(form, check.message, check.letter.name());
            return false;
        }
        if (!frequencyWritable(form, check)) {
            refuseSave(form, "Value must be numerical", check.data[0].name());
            return false;
        }
    }
    return true;
}

const forms::FieldId kAdministration("nAdm");
const forms::FieldId kNoticeCount("NtcCount");
const forms::FieldId kRemarks("TxtRemarks");

// True when what the notice would write of the boxes the operator can leave
// without a test is sound; otherwise the save has been refused.
bool freeTextsSound(forms::NoticeForm& form) {
    if (auto line = forgedRemarksLine(form.text(kRemarks))) {
        refuseSave(form,
                   "A line of the remarks must not read as a tag or a key line: \"" + *line + "\"",
                   kRemarks.name());
        return false;
    }
    return typedSecondsAccepted(form);
}

// Writes the notice on screen with the missing keys the operator chose to keep;
// the sections are cleared only once it is in the file.
Saved writeNotice(forms::NoticeForm& form, const std::string& keptMissingKeys) {
    std::optional<std::string> block = fillNotice(form, keptMissingKeys);
    if (!block) return Saved::Stopped;
    block->append(kCrLf);
    if (!appendToOutputFile(form, *block)) return Saved::Stopped;
    form.state.noticeCounter += 1;
    form.setText(kNoticeCount, std::to_string(form.state.noticeCounter));
    form.InitalizeNotice();
    form.InitalizeAntenna();
    return Saved::Written;
}

} // namespace

Saved nextClick(forms::NoticeForm& form) {
    if (form.text(kAdministration).empty()) {
        refuseSave(form, "The notifying administration must be entered", "nAdm");
        return Saved::Stopped;
    }
    if (!form.state.outputFileOpen() && !createOutputFile(form)) return Saved::Stopped;
    if (!lettersPresent(form)) return Saved::Stopped;

    const checks::KeyCheck check = checks::missingKeys(form);
    switch (check.verdict) {
    case checks::KeyCheck::Verdict::NothingEntered:
        return Saved::NothingToWrite;
    case checks::KeyCheck::Verdict::NoIntent:
        // Not a refusal: the title is the same in every form and language.
        form.beep();
        form.messageBox({.text = "An intent has to be selected",
                         .title = "Error",
                         .icon = ui::Icon::Exclamation,
                         .buttons = ui::Buttons::Ok});
        return Saved::Stopped;
    case checks::KeyCheck::Verdict::Judged:
        break;
    }
    // Asked only of a notice that is to be written, and before the operator is
    // asked to keep missing keys.
    if (!freeTextsSound(form)) return Saved::Stopped;
    if (!check.complete()) {
        form.beep();
        ui::Answer answer =
            form.messageBox({.text = check.missing + form.design().differences.noticeQuestion,
                             .title = "Missing Keys - Notice",
                             .icon = ui::Icon::Question,
                             .buttons = ui::Buttons::YesNo,
                             .defaultAnswer = ui::Answer::Yes});
        if (answer == ui::Answer::Yes) return Saved::Stopped;
    }
    // The missing keys the operator chose to keep go with the notice.
    return writeNotice(form, check.missing);
}

bool finishClick(forms::NoticeForm& form) {
    if (nextClick(form) == Saved::Stopped) return false;
    if (!closeOutputFile(form)) return false;
    if (ui::Window* window = form.window()) window->close();
    return true;
}

void unloadForm(forms::NoticeForm& form, bool& cancel) {
    if (!form.state.outputFileOpen()) return;
    finishClick(form);
    if (form.state.outputFileOpen()) cancel = true;
}

void NoticeWriter::attach(forms::NoticeForm& form) {
    form.commands.next = [&form] { nextClick(form); };
    form.commands.finish = [&form] { finishClick(form); };
    form.commands.add = [&form] { addClick(form); };
    form.commands.unload = [&form](bool& cancel) { unloadForm(form, cancel); };
    // A close that saves is a click on Finish: the box being typed in is left
    // first, so that no value its rule refuses reaches the file.
    form.commands.closeActsAs = [&form]() -> ui::Control* {
        return form.state.outputFileOpen() ? &form.control("Finish") : nullptr;
    };
    if (endHooked_.insert(&form).second)
        form.session().app.atProgramEnd([&form] { closeOutputFileSilently(form); });
}

void addLetterCheckNames(forms::NameUses& uses) {
    for (const LetterCheck& check : kLetterChecks) {
        forms::addNames(uses, "letter checks", forms::Use::Text, check.data);
        forms::addName(uses, "letter checks", forms::Use::Text, check.letter);
    }
}

} // namespace vek::writer
