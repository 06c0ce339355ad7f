// The host for real: Qt windows, message boxes, the beep, the user database, the
// clock and the local disk.
#pragma once

#include "qt/form_window.hpp"
#include "ui/application.hpp"
#include "ui/host.hpp"
#include "ui/local_files.hpp"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QEventLoop;
class QMessageBox;

namespace vek::qt {

class QtHost : public ui::Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The application whose end hooks must run however the program ends: when
    // Qt's main loop is left (QApplication::aboutToQuit) or the system asks the
    // program to end.
    void attach(ui::Application& app);
    // Turns SIGTERM, SIGHUP and SIGINT into an orderly end of the program.
    void endOnTerminationSignals();

    // Called instead of showing a message box when set (tests answer boxes with
    // it); receives the box as it would have been shown.
    std::function<ui::Answer(QMessageBox& box, const ui::MessageBoxRequest& request)> boxHandler;

    // The folder under which drive letters stand ("/mnt/" gives /mnt/m for M:).
    void setDriveBase(std::string base) { driveBase_ = std::move(base); }

    // The real window of a shown ui window; null when it is not shown.
    FormWindow* windowOf(const ui::Window& window) const;
    // The window the operator works in (the last shown and not closed).
    FormWindow* activeWindow() const;
    int beeps() const { return beeps_; }

    void windowShown(ui::Window& window) override;
    void windowClosed(ui::Window& window) override;
    void runUntilClosed(ui::Window& window) override;
    void programEnded() override;
    ui::Answer messageBox(const ui::MessageBoxRequest& box) override;
    void beep() override;
    std::optional<std::string> logonName() override;
    ui::DateTime now() override;
    std::optional<std::string> driveRoot(char letter) override;
    ui::FileSystem& files() override { return files_; }

private:
    struct Loop {
        ui::Window* window;
        QEventLoop* loop; // null for Qt's main loop
    };

    void retire(FormWindow* window);
    void leave(Loop& loop);
    void endSystemRequest();

    ui::Application* app_ = nullptr;
    // Shown windows in the order shown.
    std::vector<std::pair<ui::Window*, QPointer<FormWindow>>> windows_;
    // Windows closed and waiting for deletion; deleted at the latest with the host.
    std::vector<QPointer<FormWindow>> retired_;
    std::vector<Loop> loops_;
    QPointer<QMessageBox> openBox_;
    QObject context_;
    bool ended_ = false;
    int beeps_ = 0;
    std::string driveBase_ = "/mnt/";
    ui::LocalFileSystem files_;
};

} // namespace vek::qt
