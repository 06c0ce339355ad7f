/*
 * Reporting helpers for the benchmark: a steady-clock interval in microseconds, nearest-rank
 * percentiles over collected samples, parsing of the count flags into Counts, and a text table
 * padded to its widest cells. The helpers ms, us and verdict build the cell texts that callers
 * pass to Table::add. Table::print reads only the rows added before it is called.
 */
#include "bench/bench_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace vek::bench {

double microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Sorts a copy so the samples keep their order, then takes rank ceil(p/100·n) clamped to 1..n;
// with 10 samples p=95 gives rank 10, the largest, p=50 the fifth smallest, and p=0 clamps to the
// smallest.
double Samples::percentile(double p) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Each flag needs a following integer from 1 to 10000000 parsed to its end; an unknown flag, a
// missing value (end stays null) or trailing characters print the usage and return false, possibly
// after earlier flags were stored. A repeated flag overwrites the earlier value.
bool parseCounts(int argc, char** argv, Counts& counts) {
    for (int i = 1; i < argc; ++i) {
        int* target = nullptr;
        if (std::strcmp(argv[i], "--opens") == 0) target = &counts.opens;
        if (std::strcmp(argv[i], "--actions") == 0) target = &counts.actions;
        if (std::strcmp(argv[i], "--notices") == 0) target = &counts.notices;
        if (std::strcmp(argv[i], "--settle") == 0) target = &counts.settleMs;
        char* end = nullptr;
        long value = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : 0;
        if (target == nullptr || end == nullptr || *end != '\0' || value < 1 || value > 10000000) {
            std::cerr << "usage: " << argv[0]
                      << " [--opens N] [--actions N] [--notices N] [--settle MS]\n";
            return false;
        }
        *target = static_cast<int>(value);
        // Skips the value just consumed.
        ++i;
    }
    return true;
}

void Table::add(std::string what, std::string value, std::string tail, std::string target,
                std::string verdict) {
    rows_.push_back({std::move(what), std::move(value), std::move(tail), std::move(target),
                     std::move(verdict)});
}

void Table::print(const std::string& title) const {
    Row head{"measure", "value", "tail", "target", "verdict"};
    // Widths start at the header texts; the verdict is the last column and is not padded.
    std::size_t w[4] = {head.what.size(), head.value.size(), head.tail.size(), head.target.size()};
    for (const Row& row : rows_) {
        w[0] = std::max(w[0], row.what.size());
        w[1] = std::max(w[1], row.value.size());
        w[2] = std::max(w[2], row.tail.size());
        w[3] = std::max(w[3], row.target.size());
    }
    auto line = [&](const Row& row) {
        // snprintf cuts a line longer than 511 characters.
        char text[512];
        std::snprintf(text, sizeof text, "%-*s  %-*s  %-*s  %-*s  %s", int(w[0]), row.what.c_str(),
                      int(w[1]), row.value.c_str(), int(w[2]), row.tail.c_str(), int(w[3]),
                      row.target.c_str(), row.verdict.c_str());
        std::string out(text);
        // Drops the padding left when the last columns are empty, as for a row without target or
        // verdict.
        out.erase(out.find_last_not_of(' ') + 1);
        std::printf("%s\n", out.c_str());
    };
    std::printf("%s\n", title.c_str());
    line(head);
    for (const Row& row : rows_)
        line(row);
    std::fflush(stdout);
}

std::string verdict(bool met) {
    return met ? "met" : "MISSED";
}

std::string ms(double us) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", us / 1000.0);
    return text;
}

std::string us(double us) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f us", us);
    return text;
}

} // namespace vek::bench
