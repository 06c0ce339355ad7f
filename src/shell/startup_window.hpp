// The start-up window Form3: language and notice-type choice, Go, Exit, version.
#pragma once

#include "common/notice_type.hpp"
#include "common/session.hpp"
#include "ui/window.hpp"

#include <functional>
#include <memory>

namespace vek::shell {

class StartupWindow {
public:
    // `openForm` loads the notice form of a type and shows it modally.
    StartupWindow(common::Session& session, std::function<void(common::NoticeType)> openForm);

    ui::Window& window() { return *window_; }

    // Form_Load, then the window until the program ends.
    void run();

private:
    void build();
    void formLoad();
    void languageClick(const char* code);
    void mainGoClick();
    void versionClick();
    void exitClick();
    void formUnload();

    common::Session& session_;
    std::function<void(common::NoticeType)> openForm_;
    std::unique_ptr<ui::Window> window_;
};

} // namespace vek::shell
