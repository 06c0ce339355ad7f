// vek-bench: what a clerk feels, measured in one run and printed as one table
// with the targets; offscreen unless QT_QPA_PLATFORM says otherwise. Counts are
// set with --opens, --actions, --notices and --settle (see bench_report.hpp).
// Timings never make it fail; a step that does not do what it is timed for does.
#include "bench/bench_report.hpp"
#include "bench/gui_bench.hpp"
#include "bench/save_bench.hpp"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <exception>
#include <iostream>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns, for every window shown, of what it cannot do,
// and a session without a runtime folder says so; neither belongs in the table.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    vek::bench::Counts counts;
    if (!vek::bench::parseCounts(argc, argv, counts)) return 2;
    previousHandler = qInstallMessageHandler(quietPlatform);
    QTemporaryDir folder;
    // An offscreen screen of an office desk's size (the platform's own is 800x600).
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
    if (platform == QLatin1String("offscreen")) {
        QFile screens(folder.filePath("screens.json"));
        if (screens.open(QIODevice::WriteOnly)) {
            screens.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280,
                "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.close();
            platform += ":configfile=" + screens.fileName();
        }
    }
    qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    QApplication qtApp(argc, argv);

    vek::bench::Table table;
    try {
        const std::string path = folder.path().toStdString();
        vek::bench::measureFrontEnd(counts, path, table);
        vek::bench::addSaveLines(table, vek::bench::measureSaves(counts.notices, path));
    } catch (const std::exception& error) {
        std::cerr << "vek-bench: " << error.what() << "\n";
        return 1;
    }
    table.print("vek benchmark (" + QApplication::platformName().toStdString() + "): " +
                std::to_string(counts.opens) + " opens of each form, " +
                std::to_string(counts.actions) + " of each action, " +
                std::to_string(counts.notices) + " notices saved");
    return 0;
}
