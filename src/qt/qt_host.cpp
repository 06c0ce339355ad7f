#include "qt/qt_host.hpp"

#include "qt/message_box.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <ctime>

#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vek::qt {

namespace {

// The signal handler only writes a byte; the main loop reads it and ends the
// program there, where the end hooks may safely run.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

QtHost::QtHost() {
    // Windows are hidden, never closed by Qt; the ui decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtHost::~QtHost() {
    for (auto& [window, view] : windows_)
        retire(view);
    windows_.clear();
    for (QPointer<FormWindow>& view : retired_)
        delete view.data();
}

void QtHost::attach(ui::Application& app) {
    app_ = &app;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &context_,
                     [this] { endSystemRequest(); });
}

void QtHost::endOnTerminationSignals() {
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &context_);
    QObject::connect(notifier, &QSocketNotifier::activated, &context_, [this] {
        char byte = 0;
        [[maybe_unused]] auto read = ::read(signalPipe[1], &byte, 1);
        endSystemRequest();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

void QtHost::endSystemRequest() {
    if (app_ != nullptr && !ended_) app_->endProgram();
}

FormWindow* QtHost::windowOf(const ui::Window& window) const {
    for (const auto& [shown, view] : windows_)
        if (shown == &window) return view.data();
    return nullptr;
}

FormWindow* QtHost::activeWindow() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (!it->second.isNull()) return it->second.data();
    return nullptr;
}

void QtHost::windowShown(ui::Window& window) {
    FormWindow* owner = activeWindow();
    auto* view = new FormWindow(window, owner);
    // Every window opened over another is modal: the one under it takes no input
    // until it has closed.
    if (owner != nullptr) view->setWindowModality(Qt::ApplicationModal);
    windows_.emplace_back(&window, view);
    view->placeOnScreen();
    view->show();
    view->raise();
    view->activateWindow();
}

void QtHost::windowClosed(ui::Window& window) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&window](const auto& entry) { return entry.first == &window; });
    if (it != windows_.end()) {
        QPointer<FormWindow> view = it->second;
        windows_.erase(it);
        retire(view);
    }
    for (Loop& loop : loops_)
        if (loop.window == &window) leave(loop);
}

void QtHost::leave(Loop& loop) {
    if (loop.loop != nullptr) {
        loop.loop->exit(0);
    } else if (QThread::currentThread()->loopLevel() > 0) {
        // Qt's main loop is left once every loop nested in it has returned.
        // (Once it has returned, as when aboutToQuit ends the program, asking
        // again would make every later loop return at once.)
        QCoreApplication::exit(0);
    }
}

void QtHost::retire(FormWindow* view) {
    if (view == nullptr) return;
    view->detach();
    view->hide();
    // The window may be closing from inside one of its own event handlers.
    view->deleteLater();
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(),
                                  [](const QPointer<FormWindow>& gone) { return gone.isNull(); }),
                   retired_.end());
    retired_.emplace_back(view);
}

void QtHost::runUntilClosed(ui::Window& window) {
    if (ended_ || window.isClosed()) return;
    // The first window runs in Qt's main loop, every later one in a loop nested
    // inside the act that opened it.
    const bool main = QThread::currentThread()->loopLevel() == 0;
    QEventLoop nested;
    loops_.push_back({&window, main ? nullptr : &nested});
    if (main)
        QApplication::exec();
    else
        nested.exec(QEventLoop::DialogExec);
    loops_.erase(std::find_if(loops_.begin(), loops_.end(), [&](const Loop& loop) {
        return loop.window == &window && loop.loop == (main ? nullptr : &nested);
    }));
    // Left with the window still open: the system asked the program to end.
    if (!ended_ && !window.isClosed()) endSystemRequest();
}

void QtHost::programEnded() {
    ended_ = true;
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        retire(it->second);
    windows_.clear();
    if (!openBox_.isNull()) openBox_->done(0);
    for (Loop& loop : loops_)
        leave(loop);
}

ui::Answer QtHost::messageBox(const ui::MessageBoxRequest& request) {
    std::unique_ptr<QMessageBox> box = buildMessageBox(request, activeWindow());
    QPointer<QMessageBox> alive(box.get());
    ui::Answer answer = request.buttons == ui::Buttons::Ok ? ui::Answer::Ok : request.defaultAnswer;
    if (boxHandler) {
        answer = boxHandler(*box, request);
    } else if (!ended_) {
        openBox_ = box.get();
        box->exec();
        openBox_ = nullptr;
        if (alive.isNull())
            box.release(); // deleted with the window it stood over
        else
            answer = answerOf(*box, request);
    }
    // Closing the box gave Qt's focus back as Qt saw fit; the ui's focus counts.
    if (FormWindow* top = activeWindow()) top->syncFocus();
    return answer;
}

void QtHost::beep() {
    ++beeps_;
    QApplication::beep();
}

std::optional<std::string> QtHost::logonName() {
    const passwd* entry = ::getpwuid(::geteuid());
    if (entry == nullptr || entry->pw_name == nullptr || entry->pw_name[0] == '\0')
        return std::nullopt;
    return std::string(entry->pw_name);
}

ui::DateTime QtHost::now() {
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::optional<std::string> QtHost::driveRoot(char letter) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return driveBase_ + letter;
}

} // namespace vek::qt
