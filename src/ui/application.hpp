// The running program: its windows, its message boxes and its end.
#pragma once

#include "ui/host.hpp"

#include <functional>
#include <vector>

namespace vek::ui {

class Window;

class Application {
public:
    explicit Application(Host& host) : host_(host) {}

    Host& host() { return host_; }

    // Shows the main window and returns when the program has ended.
    void run(Window& main);
    // Ends the program at once; the hooks run first.
    void endProgram();
    bool ended() const { return ended_; }
    // Work that must be done however the program ends (closing open files).
    void atProgramEnd(std::function<void()> hook) { endHooks_.push_back(std::move(hook)); }

    Answer messageBox(const MessageBoxRequest& box);
    void beep() { host_.beep(); }
    // Message boxes shown so far; tells whether a step showed one.
    int boxesShown() const { return boxesShown_; }

    // The window the operator works in: the last shown and not yet closed.
    Window* activeWindow() const { return windows_.empty() ? nullptr : windows_.back(); }

private:
    friend class Window;
    void windowShown(Window& window);
    void windowClosed(Window& window);

    Host& host_;
    std::vector<Window*> windows_;
    std::vector<std::function<void()>> endHooks_;
    int boxesShown_ = 0;
    bool ended_ = false;
};

} // namespace vek::ui
