// What the benchmark measures and how it reports: samples of one measure, and
// the one table of every measure with its target and verdict.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vek::bench {

using Clock = std::chrono::steady_clock;

// Microseconds between two instants.
double microseconds(Clock::time_point from, Clock::time_point to);

// The timings (or counts) of one measure, one per event.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    std::size_t size() const { return values_.size(); }
    // The nearest-rank percentile (0 < p <= 100); 0 without samples.
    double percentile(double p) const;
    double median() const { return percentile(50); }
    double max() const { return percentile(100); }

private:
    std::vector<double> values_;
};

// How many of each thing are measured; the defaults are the table's.
struct Counts {
    int opens = 100;     // per form
    int actions = 500;   // of each operator action
    int notices = 10000; // saved through the core
    int settleMs = 50;   // the wait after an open before the form is closed again
};

// Reads --opens N, --actions N, --notices N and --settle MS; false with a
// message on standard error for anything else.
bool parseCounts(int argc, char** argv, Counts& counts);

// One line per measure: what, its value, its tail, its target and whether it
// is met. A line without a target has no verdict.
class Table {
public:
    void add(std::string what, std::string value, std::string tail = "", std::string target = "",
             std::string verdict = "");
    // Prints the title and the table to standard output.
    void print(const std::string& title) const;

private:
    struct Row {
        std::string what, value, tail, target, verdict;
    };
    std::vector<Row> rows_;
};

// "met" or "MISSED".
std::string verdict(bool met);
// A duration in microseconds as milliseconds or microseconds with two decimals.
std::string ms(double us);
std::string us(double us);

} // namespace vek::bench
