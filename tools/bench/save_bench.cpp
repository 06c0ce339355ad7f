/*
 * Times the Next command as it saves complete T11 notices through the core, then replays the same
 * bytes with plain fwrite and fflush calls as a baseline. QuietHost stands in for the outside
 * world: it counts every message box and answers it for the operator, and it hands the form a
 * CountingFiles that records the size of each write. measureSaves sets up the session, form and
 * behaviours and points the output at a file in the folder. It times each click, then checks the
 * box count, the notice counter and that the recorded pieces add up to the file's size, and only
 * then times the plain loop. addSaveLines turns the two means into table lines and checks the
 * ratio against a target of 5x.
 */
#include "bench/save_bench.hpp"

#include "bench/bench_report.hpp"
#include "bench/complete_notice.hpp"
#include "common/session.hpp"
#include "fields/rule_book.hpp"
#include "forms/designs.hpp"
#include "forms/notice_form.hpp"
#include "ui/application.hpp"
#include "ui/local_files.hpp"
#include "writer/save.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace vek::bench {

namespace {

// The real disk, with the size of every write kept so that the plain loop
// writes the same pieces.
class CountingFiles : public ui::FileSystem {
public:
    ui::PathKind kind(const std::string& path) override { return disk_.kind(path); }
    // Wraps each file the disk creates so that every write through it is recorded; when the disk
    // fails, null is returned and disk_ has already filled in the error.
    std::unique_ptr<ui::OutputFile> create(const std::string& path, bool replacing,
                                           std::string& error) override {
        auto file = disk_.create(path, replacing, error);
        if (!file) return nullptr;
        return std::make_unique<Counted>(std::move(file), writes);
    }
    bool inUse(const std::string& path) override { return disk_.inUse(path); }
    bool sameFile(const std::string& a, const std::string& b) override {
        return disk_.sameFile(a, b);
    }
    bool append(const std::string& path, const std::string& bytes) override {
        return disk_.append(path, bytes);
    }

    // Sizes of the writes, in order, across every file this system created; measureSaves reads the
    // first entry as the head and each later entry as one notice.
    std::vector<std::size_t> writes;

private:
    // Passes every call through to the wrapped file; only write records anything, and it records
    // the size before writing, so a write that fails is still counted.
    class Counted : public ui::OutputFile {
    public:
        Counted(std::unique_ptr<ui::OutputFile> file, std::vector<std::size_t>& writes)
            : file_(std::move(file)), writes_(writes) {}
        bool write(const std::string& bytes, std::string& error) override {
            writes_.push_back(bytes.size());
            return file_->write(bytes, error);
        }
        bool truncate(std::uint64_t length, std::string& error) override {
            return file_->truncate(length, error);
        }
        bool putInPlace(std::string& error) override { return file_->putInPlace(error); }
        void discard() override { file_->discard(); }
        bool close(std::string& error) override { return file_->close(error); }

    private:
        std::unique_ptr<ui::OutputFile> file_;
        // Refers to the owner's writes vector, so a Counted file must not outlive the
        // CountingFiles that made it.
        std::vector<std::size_t>& writes_;
    };

    ui::LocalFileSystem disk_;
};

// Nothing outside the program answers: a box is counted and takes its default.
class QuietHost : public ui::Host {
public:
    void windowShown(ui::Window&) override {}
    void windowClosed(ui::Window&) override {}
    void runUntilClosed(ui::Window&) override {}
    void programEnded() override {}
    ui::Answer messageBox(const ui::MessageBoxRequest& box) override {
        ++boxes;
        // A box with only Ok gets Ok and any other box gets its default answer, so a save goes on
        // as if the operator accepted each default.
        return box.buttons == ui::Buttons::Ok ? ui::Answer::Ok : box.defaultAnswer;
    }
    void beep() override {}
    std::optional<std::string> logonName() override { return std::string("bench"); }
    // A fixed time, so every save in the run sees the same now.
    ui::DateTime now() override { return {2026, 12, 12, 9, 30, 0}; }
    std::optional<std::string> driveRoot(char) override { return std::nullopt; }
    ui::FileSystem& files() override { return files_; }

    int boxes = 0;
    CountingFiles files_;
};

// Read in binary so that the CR LF bytes count toward the size that is compared with the recorded
// writes.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

SaveTimes measureSaves(int notices, const std::string& folder) {
    QuietHost host;
    ui::Application app(host);
    common::Session session(app);
    fields::FieldRules rules;
    writer::NoticeWriter writer;
    forms::NoticeForm form(session, forms::formDesign(common::NoticeType::T11));
    form.addBehaviour(rules);
    form.addBehaviour(writer);
    form.load();
    form.window()->show();
    ui::Window& window = *form.window();
    const std::string path = folder + "/core-saves.txt";
    // Removes anything left by an earlier run, so the file holds only this run's head and notices.
    std::remove(path.c_str());
    form.setText("FicheroOut", path);
    ui::Control& next = form.control("Next");
    window.operatorFocus(next);

    double saving = 0;
    for (int i = 0; i < notices; ++i) {
        fillCompleteT11(form);
        // Only the click is timed; filling the form is left out of the mean.
        const auto start = Clock::now();
        window.operatorClick(next);
        saving += microseconds(start, Clock::now());
    }
    // Any box means a save asked or refused something; the counter must end at notices + 1, so 3
    // notices leave it at 4.
    if (host.boxes != 0 || form.state.noticeCounter != notices + 1)
        throw std::runtime_error("a save of the complete notice did not write it");
    std::string error;
    // Closes the output before reading it back, so the whole file is on disk when readFile runs.
    form.state.outputFile->close(error);
    form.state.outputFile.reset();

    // The head, then one write per notice.
    const std::vector<std::size_t>& writes = host.files_.writes;
    const std::string bytes = readFile(path);
    std::size_t written = 0;
    for (std::size_t size : writes)
        written += size;
    // The head plus one write per notice: 100 notices give 101 writes, and their sizes must add up
    // to exactly the file's length.
    if (writes.size() != static_cast<std::size_t>(notices) + 1 || written != bytes.size())
        throw std::runtime_error("the saves wrote in unexpected pieces");
    const std::string plainPath = folder + "/plain-writes.txt";
    std::FILE* plain = std::fopen(plainPath.c_str(), "wb");
    if (plain == nullptr) throw std::runtime_error("cannot create " + plainPath);
    const auto start = Clock::now();
    // Starts after the head and writes each notice's piece from the saved bytes; with writes {120,
    // 300, 300}, the loop writes bytes 120 to 419, then 420 to 719.
    std::size_t at = writes.front();
    for (std::size_t i = 1; i < writes.size(); ++i) {
        std::fwrite(bytes.data() + at, 1, writes[i], plain);
        std::fflush(plain);
        at += writes[i];
    }
    // The clock stops before fclose, so closing the file is not in the plain mean.
    const double writing = microseconds(start, Clock::now());
    std::fclose(plain);
    std::remove(plainPath.c_str());
    std::remove(path.c_str());

    SaveTimes times;
    times.notices = notices;
    // The last notice's write stands for the size of every notice.
    times.bytesPerNotice = writes.back();
    times.savePerNoticeUs = saving / notices;
    times.plainPerNoticeUs = writing / notices;
    return times;
}

void addSaveLines(Table& table, const SaveTimes& times) {
    // With a 450 µs save against a 90 µs plain write, the ratio is 5.0, which meets the <= 5x
    // target.
    const double ratio = times.savePerNoticeUs / times.plainPerNoticeUs;
    char text[32];
    std::snprintf(text, sizeof text, "%.1fx", ratio);
    table.add("save of a complete T11 notice, core (" + std::to_string(times.notices) + ", " +
                  std::to_string(times.bytesPerNotice) + " bytes each)",
              "mean " + us(times.savePerNoticeUs));
    table.add("plain buffered write of the same bytes", "mean " + us(times.plainPerNoticeUs));
    table.add("save / plain write", text, "", "<= 5x", verdict(ratio <= 5.0));
}

} // namespace vek::bench
