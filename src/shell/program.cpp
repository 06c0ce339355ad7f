/*
 * Wires the program together once. A FieldRules and a NoticeWriter are added to one notice form
 * per type in kNoticeTypes, and the start-up window gets a callback that opens the form of the
 * picked type. run hands control to that window.
 */
#include "shell/program.hpp"

#include "fields/rule_book.hpp"
#include "forms/designs.hpp"
#include "writer/save.hpp"

namespace vek::shell {

Program::Program(ui::Application& app) : session_(app) {
    behaviours_.push_back(std::make_unique<fields::FieldRules>());
    behaviours_.push_back(std::make_unique<writer::NoticeWriter>());
    for (common::NoticeType type : common::kNoticeTypes) {
        auto form = std::make_unique<forms::NoticeForm>(session_, forms::formDesign(type));
        for (auto& behaviour : behaviours_)
            form->addBehaviour(*behaviour);
        forms_[type] = std::move(form);
    }
    startup_ = std::make_unique<StartupWindow>(
        session_, [this](common::NoticeType type) { noticeForm(type).open(); });
}

Program::~Program() = default;

forms::NoticeForm& Program::noticeForm(common::NoticeType type) {
    // The constructor fills forms_ for every type, so the dereference always finds a form.
    return *forms_[type];
}

void Program::run() {
    startup_->run();
}

} // namespace vek::shell
