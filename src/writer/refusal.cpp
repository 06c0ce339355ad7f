/*
 * Builds the box that refuses a save: refusalTitle takes the session's language only when the
 * form's design says refusals follow it, otherwise English, and refuseSave beeps, shows that title
 * in an OK-only exclamation box, then moves the focus.
 */
#include "writer/refusal.hpp"

namespace vek::writer {

std::string refusalTitle(forms::NoticeForm& form) {
    const common::Language language = form.design().differences.refusalTitleFollowsLanguage
                                          ? form.session().language()
                                          : common::Language::English;
    return common::errorTitle(language);
}

void refuseSave(forms::NoticeForm& form, const std::string& message, const std::string& focusName) {
    form.beep();
    form.messageBox({.text = message,
                     .title = refusalTitle(form),
                     .icon = ui::Icon::Exclamation,
                     .buttons = ui::Buttons::Ok,
                     .defaultAnswer = ui::Answer::Ok});
    // A failed write to an already open output file passes an empty name, so the focus stays where
    // the operator left it.
    if (!focusName.empty()) form.setFocus(focusName);
}

} // namespace vek::writer
