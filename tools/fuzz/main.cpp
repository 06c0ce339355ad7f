// vek-fuzz ACTIONS SEED: a seeded random operator at the forms for ACTIONS actions,
// one script after another, each run in a child process through the replay layer,
// in a fresh folder that holds earlier runs' files, a link and a named pipe. After
// every script the program must not have crashed, hung or reported a sanitizer
// fault, every output file must be well formed, and what the folder held must be
// as it was unless the operator agreed to replace a file. A fault is shrunk to a
// short script that vek-replay plays to the same fault, and printed.
// Exit status 0 when nothing was found, 1 when something was, 2 on bad usage.
#include "fuzz/folder_check.hpp"
#include "fuzz/random_operator.hpp"
#include "replay/replay.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using vek::fuzz::Finding;

namespace {

constexpr int kFound = 10;       // a file is not well formed
constexpr int kScriptError = 11; // the script could not be played
constexpr unsigned kTimeoutSeconds = 60;
constexpr int kLongestScript = 300;
constexpr int kMostShrinkRuns = 4000;

std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// What one script did: nothing found, or the kind of fault and where.
struct Outcome {
    std::string kind; // empty: well
    std::string detail;
};

class Fuzzer {
public:
    explicit Fuzzer(fs::path base) : base_(std::move(base)) {}

    // Plays a generated script of at most `actions` actions in a child; the
    // script it wrote ends up in `script`.
    Outcome live(std::uint64_t seed, int actions, std::vector<std::string>& script, int& done) {
        const fs::path record = base_ / "record";
        Outcome outcome = inChild([&] {
            int fd = ::open(record.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            vek::fuzz::RandomOperator op(seed, actions);
            // Each line goes out at once, so that a crash leaves the script behind.
            op.onLine = [fd](const std::string& line, bool beforeLast) {
                std::string rec = (beforeLast ? "^" : "+") + line + "\n";
                (void)!::write(fd, rec.data(), rec.size());
            };
            vek::replay::LiveScript lines;
            lines.next = [&op](vek::ui::Application* app) { return op.next(app); };
            lines.unqueued = [&op](const vek::ui::MessageBoxRequest&) {
                return std::optional<vek::ui::Answer>(op.unqueued());
            };
            return play(lines);
        });
        script.clear();
        done = 0;
        bool started = false;
        std::istringstream in(readAll(record));
        for (std::string rec; std::getline(in, rec);) {
            if (rec.empty()) continue;
            std::string line = rec.substr(1);
            if (started) ++done;
            started = started || line == "start";
            if (rec[0] == '^' && !script.empty())
                script.insert(script.end() - 1, line);
            else
                script.push_back(line);
        }
        return outcome;
    }

    // Plays a written script in a child.
    Outcome replay(const std::vector<std::string>& script) {
        std::string text;
        for (const auto& line : script)
            text += line + "\n";
        return inChild([&] {
            std::istringstream in(text);
            vek::replay::LiveScript lines;
            lines.next = [&in](vek::ui::Application*) -> std::optional<std::string> {
                std::string line;
                if (!std::getline(in, line)) return std::nullopt;
                return line;
            };
            return play(lines);
        });
    }

    // The shortest script found that still ends in the same kind of fault.
    std::vector<std::string> shrink(std::vector<std::string> script, const std::string& kind) {
        int runs = 0;
        auto same = [&](const std::vector<std::string>& candidate) {
            ++runs;
            return replay(candidate).kind == kind;
        };
        std::size_t parts = 2;
        while (script.size() >= 2 && runs < kMostShrinkRuns) {
            const std::size_t chunk = (script.size() + parts - 1) / parts;
            bool smaller = false;
            for (std::size_t from = 0; from < script.size() && runs < kMostShrinkRuns;
                 from += chunk) {
                std::vector<std::string> candidate(script.begin(),
                                                   script.begin() + static_cast<long>(from));
                candidate.insert(candidate.end(),
                                 script.begin() +
                                     static_cast<long>(std::min(from + chunk, script.size())),
                                 script.end());
                if (same(candidate)) {
                    script = std::move(candidate);
                    parts = std::max<std::size_t>(parts - 1, 2);
                    smaller = true;
                    break;
                }
            }
            if (smaller) continue;
            if (parts >= script.size()) break;
            parts = std::min(script.size(), parts * 2);
        }
        return script;
    }

    // Output files and notices found well formed so far.
    long long filesChecked = 0;
    long long noticesChecked = 0;

private:
    // The child's side: play, then check the folder; the exit status tells.
    static int play(vek::replay::LiveScript& script) {
        // The transcript tells which earlier files the operator agreed to replace.
        std::ostringstream transcript;
        std::ostringstream err;
        int status = vek::replay::runScript(script, transcript, err);
        if (status != 0) {
            writeAll("../finding", "script error\n" + err.str());
            return kScriptError;
        }
        vek::fuzz::FolderCount count;
        if (auto finding = vek::fuzz::checkFolder(".", transcript.str(), count)) {
            writeAll("../finding", finding->kind + "\n" + finding->detail);
            return kFound;
        }
        writeAll("../counts", std::to_string(count.files) + " " + std::to_string(count.notices));
        return 0;
    }

    template <class Body> Outcome inChild(Body body) {
        const fs::path run = base_ / "run";
        fs::remove_all(run);
        fs::create_directory(run);
        vek::fuzz::seedFolder(run.string());
        fs::remove(base_ / "finding");
        fs::remove(base_ / "counts");
        std::cout.flush();
        pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(run.c_str()) != 0) std::_Exit(kScriptError);
            ::alarm(kTimeoutSeconds);
            std::_Exit(body());
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        fs::remove_all(run);
        if (WIFSIGNALED(status)) {
            int sig = WTERMSIG(status);
            if (sig == SIGALRM) return {"hang", ""};
            return {std::string("crash: ") + strsignal(sig), ""};
        }
        const int code = WEXITSTATUS(status);
        if (code == 0) {
            std::istringstream counts(readAll(base_ / "counts"));
            long long files = 0, notices = 0;
            counts >> files >> notices;
            filesChecked += files;
            noticesChecked += notices;
            return {};
        }
        if (code == kFound || code == kScriptError) {
            std::string text = readAll(base_ / "finding");
            auto newline = text.find('\n');
            return {text.substr(0, newline),
                    newline == std::string::npos ? "" : text.substr(newline + 1)};
        }
        return {"abnormal exit " + std::to_string(code) + " (a sanitizer report?)", ""};
    }

    fs::path base_;
};

} // namespace

int main(int argc, char** argv) {
    long long actions = 0;
    unsigned long long seed = 0;
    if (argc != 3 || (actions = std::atoll(argv[1])) <= 0 || argv[2][0] == '-') {
        std::cerr << "usage: vek-fuzz ACTIONS SEED\n";
        return 2;
    }
    seed = std::strtoull(argv[2], nullptr, 10);

    char pattern[] = "/tmp/vek-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::cerr << "vek-fuzz: cannot make a folder in /tmp\n";
        return 2;
    }
    const fs::path base = pattern;
    Fuzzer fuzzer(base);
    const auto began = std::chrono::steady_clock::now();
    long long done = 0;
    long long scripts = 0;
    std::set<std::string> kinds;
    int faults = 0;
    while (done < actions) {
        const std::uint64_t scriptSeed =
            mix(seed * 0x100000001b3ULL + static_cast<std::uint64_t>(scripts));
        const int budget = static_cast<int>(std::min<long long>(
            actions - done, 1 + static_cast<long long>(scriptSeed % kLongestScript)));
        std::vector<std::string> script;
        int ran = 0;
        Outcome outcome = fuzzer.live(scriptSeed, budget, script, ran);
        done += std::max(ran, 1);
        ++scripts;
        if (outcome.kind.empty()) continue;
        ++faults;
        if (!kinds.insert(outcome.kind).second) continue;
        std::cout << "vek-fuzz: script " << scripts << " (seed " << seed << "): " << outcome.kind
                  << (outcome.detail.empty() ? "" : " — " + outcome.detail) << "\n";
        std::vector<std::string> small = script;
        if (fuzzer.replay(script).kind == outcome.kind)
            small = fuzzer.shrink(script, outcome.kind);
        else
            std::cout
                << "vek-fuzz: the script does not replay to the same fault; it is printed whole\n";
        std::cout << "# vek-replay script for: " << outcome.kind << "\n";
        std::cout << "# " << vek::fuzz::seededFolderNote() << "\n";
        for (const auto& line : small)
            std::cout << line << "\n";
        std::cout << "# end of script\n";
    }
    fs::remove_all(base);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "vek-fuzz: seed " << seed << ", " << done << " actions in " << scripts
              << " scripts, " << seconds << " s; " << fuzzer.filesChecked << " output files with "
              << fuzzer.noticesChecked << " notices well formed; " << faults << " faulty scripts, "
              << kinds.size() << " kinds of fault\n";
    return faults == 0 ? 0 : 1;
}
