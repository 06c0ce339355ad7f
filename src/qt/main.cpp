// vek-capture: the capture program with its Qt windows.
#include "qt/qt_host.hpp"
#include "shell/program.hpp"
#include "ui/application.hpp"

#include <QApplication>

// QApplication is made first because QtHost's constructor and attach both use the running Qt
// application.
int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vek-capture"));

    vek::qt::QtHost host;
    vek::ui::Application app(host);
    host.attach(app);
    host.endOnTerminationSignals();
    vek::shell::Program program(app);
    // Returns only once the program has ended, whether through Exit, a termination signal or Qt's
    // loop ending.
    program.run();
    return 0;
}
