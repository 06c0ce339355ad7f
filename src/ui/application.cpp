/*
 * Keeps the shown windows in show order, counts message boxes, and runs the end hooks once before
 * telling the host the program ended.
 */
#include "ui/application.hpp"

#include "ui/window.hpp"

#include <algorithm>

namespace vek::ui {

void Application::run(Window& main) {
    main.show();
    // Skips the host loop when the program has already ended or the window closed while being
    // shown.
    if (!ended_ && !main.isClosed()) host_.runUntilClosed(main);
    endProgram();
}

void Application::endProgram() {
    if (ended_) return;
    ended_ = true;
    for (auto& hook : endHooks_)
        hook();
    host_.programEnded();
}

Answer Application::messageBox(const MessageBoxRequest& box) {
    ++boxesShown_;
    return host_.messageBox(box);
}

void Application::windowShown(Window& window) {
    windows_.push_back(&window);
    host_.windowShown(window);
}

void Application::windowClosed(Window& window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
    host_.windowClosed(window);
}

} // namespace vek::ui
