#include "writer/add.hpp"

#include "checks/notice_checks.hpp"
#include "common/numbers.hpp"
#include "writer/antenna.hpp"

namespace vek::writer {

void addClick(forms::NoticeForm& form) {
    const checks::Area area = checks::readArea(form);
    const checks::KeyCheck check = checks::missingAntennaKeys(form, area);
    if (check.nothingEntered()) return;
    // The section is written as it is now, so a refused value may not go into it.
    if (!typedSecondsAccepted(form, area)) return;
    const std::string& result = check.missing;

    std::string section;
    if (check.complete()) {
        section = antennaSection(form, area);
    } else {
        // The same box in every form and language.
        form.beep();
        const ui::Answer answer =
            form.messageBox({.text = result + "Do you want to edit the antenna section?",
                             .title = "Missing Keys - Antenna",
                             .icon = ui::Icon::Question,
                             .buttons = ui::Buttons::YesNo,
                             .defaultAnswer = ui::Answer::Yes});
        if (answer == ui::Answer::Yes) return;
        // The section carries the number of the notice it will be written with:
        // the counter moves only when a notice is written.
        section = antennaSection(form, area, antennaErrorBlock(form.state.noticeCounter, result));
    }

    form.state.pendingAntennaText += section;
    form.setText("TxtAntennaCnt",
                 common::formatNumber(common::readLeadingNumber(form.text("TxtAntennaCnt")) + 1));
    form.InitalizeAntenna();
}

} // namespace vek::writer
