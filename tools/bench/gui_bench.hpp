// What the operator feels in the real Qt front-end: form opens, operator
// actions, and the memory the four forms take.
#pragma once

#include "bench/bench_report.hpp"

#include <string>

namespace vek::bench {

// Runs the whole program in the running QApplication, with its usage log and
// output file under `folder`, and adds the front-end's lines to the table.
// Throws std::runtime_error when an act does not do what it is timed for.
void measureFrontEnd(const Counts& counts, const std::string& folder, Table& table);

} // namespace vek::bench
