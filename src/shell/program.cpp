#include "shell/program.hpp"

#include "forms/specs.hpp"

namespace vek::shell {

Program::Program(ui::Application& app) : session_(app) {
    for (common::NoticeType type : common::kNoticeTypes) {
        forms_[static_cast<std::size_t>(type)] =
            std::make_unique<forms::NoticeForm>(session_, forms::formSpec(type));
    }
    startup_ = std::make_unique<StartupWindow>(
        session_, [this](common::NoticeType type) { noticeForm(type).open(); });
}

Program::~Program() = default;

forms::NoticeForm& Program::noticeForm(common::NoticeType type) {
    return *forms_[static_cast<std::size_t>(type)];
}

void Program::run() { startup_->run(); }

} // namespace vek::shell
