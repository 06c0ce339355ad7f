// vek-bench-core: the save lines of the benchmark, for a build without the
// front-end.
#include "bench/bench_report.hpp"
#include "bench/save_bench.hpp"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

// Returns 2 for bad arguments, 1 for any exception and 0 once the table is printed.
int main(int argc, char** argv) {
    vek::bench::Counts counts;
    if (!vek::bench::parseCounts(argc, argv, counts)) return 2;
    try {
        // mkdtemp replaces the X characters in place, so the name must be a writable array; an
        // exception skips the folder's removal.
        char folder[] = "/tmp/vek-bench-XXXXXX";
        if (::mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder");
        vek::bench::SaveTimes times = vek::bench::measureSaves(counts.notices, folder);
        std::filesystem::remove_all(folder);
        vek::bench::Table table;
        vek::bench::addSaveLines(table, times);
        table.print("vek benchmark, core only");
    } catch (const std::exception& error) {
        std::cerr << "vek-bench-core: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
