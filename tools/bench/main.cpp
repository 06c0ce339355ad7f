// vek-bench: what a clerk feels, measured in one run and printed as one table
// with the targets; offscreen unless QT_QPA_PLATFORM says otherwise. Counts are
// set with --opens, --actions, --notices and --settle (see bench_report.hpp).
// Timings never make it fail; a step that does not do what it is timed for does.
#include "bench/bench_report.hpp"
#include "bench/gui_bench.hpp"
#include "bench/save_bench.hpp"
#include "qt/offscreen.hpp"

#include <QApplication>
#include <QTemporaryDir>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    vek::bench::Counts counts;
    if (!vek::bench::parseCounts(argc, argv, counts)) return 2;
    QTemporaryDir folder;
    vek::qt::prepareTestPlatform(folder.path());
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
    table.print("vek benchmark (" + QApplication::platformName().toStdString() +
                "): " + std::to_string(counts.opens) + " opens of each form, " +
                std::to_string(counts.actions) + " of each action, " +
                std::to_string(counts.notices) + " notices saved");
    return 0;
}
