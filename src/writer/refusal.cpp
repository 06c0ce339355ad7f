#include "writer/refusal.hpp"

namespace vek::writer {

std::string refusalTitle(forms::NoticeForm& form) {
    if (form.type() == common::NoticeType::T11 &&
        form.session().language() == common::Language::French)
        return "Erreur";
    return "Error";
}

void refuseSave(forms::NoticeForm& form, const std::string& message, const std::string& focusName) {
    form.beep();
    form.messageBox({.text = message,
                     .title = refusalTitle(form),
                     .icon = ui::Icon::Exclamation,
                     .buttons = ui::Buttons::Ok,
                     .defaultAnswer = ui::Answer::Ok});
    if (!focusName.empty()) form.setFocus(focusName);
}

} // namespace vek::writer
