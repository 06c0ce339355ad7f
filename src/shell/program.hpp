// The program: its shared session, the start-up window and the four notice forms,
// each form created once and kept for the whole run.
#pragma once

#include "common/session.hpp"
#include "forms/notice_form.hpp"
#include "shell/startup_window.hpp"

#include <array>
#include <memory>
#include <vector>

namespace vek::shell {

class Program {
public:
    explicit Program(ui::Application& app);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts in the start-up window and returns when the program has ended.
    void run();

    common::Session& session() { return session_; }
    forms::NoticeForm& noticeForm(common::NoticeType type);
    StartupWindow& startupWindow() { return *startup_; }

private:
    common::Session session_;
    common::PerType<std::unique_ptr<forms::NoticeForm>> forms_;
    std::vector<std::unique_ptr<forms::FormBehaviour>> behaviours_;
    std::unique_ptr<StartupWindow> startup_;
};

} // namespace vek::shell
