#include "writer/output_file.hpp"

#include "common/regional.hpp"
#include "ui/text.hpp"
#include "writer/format.hpp"
#include "writer/refusal.hpp"

#include <cerrno>
#include <cstring>

namespace vek::writer {

namespace {

const std::string kFileName = "FicheroOut";

void tellNotWritten(forms::NoticeForm& form, const std::string& reason) {
    refuseSave(form, "The output file " + form.text(kFileName) + " could not be written: " + reason,
               "");
}

void tellNotCreated(forms::NoticeForm& form, const std::string& reason, bool written) {
    std::string what = written ? " could not be written: " : " could not be created: ";
    refuseSave(form, "The output file " + form.text(kFileName) + what + reason, kFileName);
}

const std::string kInUse = "another window of the program is writing it";

bool isUsageLog(const std::string& path, ui::Host& host) {
    const auto log = common::localPath(common::kUsageLogPath, host);
    return log && host.files().sameFile(path, *log);
}

// Why a name that is no plain file cannot be the output file; nothing for a file
// or a free name.
const char* notAFile(ui::PathKind kind) {
    switch (kind) {
    case ui::PathKind::Folder:
        return "a folder has this name";
    case ui::PathKind::Pipe:
        return "a named pipe has this name";
    case ui::PathKind::Device:
        return "a device has this name";
    case ui::PathKind::Socket:
        return "a socket has this name";
    case ui::PathKind::Missing:
    case ui::PathKind::File:
        break;
    }
    return nullptr;
}

// The file holds whole writes only: what a failed write left is cut off again at
// once, or before the next write when that cut failed too. So a notice or tail that
// met a full disk is written once, whole, when the save is repeated.
class WholeWrites : public ui::OutputFile {
public:
    explicit WholeWrites(std::unique_ptr<ui::OutputFile> file) : file_(std::move(file)) {}

    bool write(const std::string& bytes, std::string& error) override {
        if (torn_ && !truncate(length_, error)) return false;
        if (!file_->write(bytes, error)) {
            std::string ignored;
            torn_ = !truncate(length_, ignored);
            return false;
        }
        length_ += bytes.size();
        return true;
    }
    bool truncate(std::uint64_t length, std::string& error) override {
        if (!file_->truncate(length, error)) return false;
        length_ = length;
        torn_ = false;
        return true;
    }
    bool putInPlace(std::string& error) override { return file_->putInPlace(error); }
    void discard() override { file_->discard(); }
    bool close(std::string& error) override { return file_->close(error); }

private:
    std::unique_ptr<ui::OutputFile> file_;
    std::uint64_t length_ = 0;
    bool torn_ = false;
};

// The file is in Windows-1252; ASCII, as nearly every notice is, is written as
// it stands, without a converted copy.
bool writeCp1252(ui::OutputFile& file, const std::string& text, std::string& error) {
    if (ui::isAscii(text)) return file.write(text, error);
    return file.write(ui::toCp1252(text), error);
}

} // namespace

std::string headText(const ui::DateTime& capturedAt, const std::string& userName,
                     const std::string& notifyingAdministration) {
    return "File captured on " + common::formatShortDate(capturedAt) + "-" +
           common::formatTime(capturedAt) + kCrLf + "Processed by " + userName + kCrLf + "<HEAD>" +
           kCrLf + formatKeyLine("t_adm", notifyingAdministration) + "</HEAD>" + kCrLf;
}

std::string tailText(std::int32_t noticesWritten) {
    if (noticesWritten < 1) return {};
    // The count stands where a sign would: one blank before the digits.
    return std::string("<TAIL>") + kCrLf +
           formatKeyLine("t_num_notices ", " " + std::to_string(noticesWritten)) + "</TAIL>" +
           kCrLf + kCrLf;
}

bool createOutputFile(forms::NoticeForm& form) {
    ui::Host& host = form.host();
    const std::string& name = form.text(kFileName);
    auto path = common::localPath(name, host);
    if (!path) {
        // A drive letter that stands for no folder here.
        tellNotCreated(form, std::strerror(ENOENT), false);
        return false;
    }
    const ui::PathKind kind = host.files().kind(*path);
    if (const char* reason = notAFile(kind)) {
        // Not worth a question about replacing it: it cannot be replaced, and
        // opening a pipe or a device to write would wait on it or write into it.
        tellNotCreated(form, reason, false);
        return false;
    }
    if (isUsageLog(*path, host)) {
        // Its next line would land in the notice file.
        tellNotCreated(form, "it is the usage log", false);
        return false;
    }
    const bool replacing = kind == ui::PathKind::File;
    if (replacing && host.files().inUse(*path)) {
        // Replacing it would leave that window writing into a file without a name.
        tellNotCreated(form, kInUse, false);
        return false;
    }
    if (replacing) {
        // Two runs can propose the same name; an earlier file goes only on request.
        form.beep();
        ui::Answer answer = form.messageBox(
            {.text = "The file " + name + " already exists. Do you want to replace it?",
             .title = std::nullopt,
             .icon = ui::Icon::Question,
             .buttons = ui::Buttons::YesNo,
             .defaultAnswer = ui::Answer::No});
        if (answer != ui::Answer::Yes) {
            form.setFocus(kFileName);
            return false;
        }
    }
    std::string error;
    std::unique_ptr<ui::OutputFile> created = host.files().create(*path, replacing, error);
    if (!created) {
        // Taken by another window while the operator was asked.
        const bool taken = replacing && host.files().inUse(*path);
        tellNotCreated(form, taken ? kInUse : error, false);
        return false;
    }
    auto file = std::make_unique<WholeWrites>(std::move(created));
    std::string head = headText(host.now(), common::getWindowsUserName(host), form.text("nAdm"));
    if (!writeCp1252(*file, head, error) || !file->putInPlace(error)) {
        // Only what was made here goes: a new file that holds nothing of the
        // operator's, or a replacement, leaving the old file as it was; the next
        // save asks about it again.
        file->discard();
        tellNotCreated(form, error, true);
        return false;
    }
    form.state.outputFile = std::move(file);
    form.box(kFileName).setLocked(true);
    return true;
}

bool appendToOutputFile(forms::NoticeForm& form, const std::string& text) {
    std::string error;
    if (!form.state.outputFile) {
        tellNotWritten(form, std::strerror(EBADF));
        return false;
    }
    if (!writeCp1252(*form.state.outputFile, text, error)) {
        tellNotWritten(form, error);
        return false;
    }
    return true;
}

bool closeOutputFile(forms::NoticeForm& form) {
    std::string tail = tailText(form.state.noticeCounter - 1);
    if (!tail.empty() && !appendToOutputFile(form, tail)) return false;
    std::string error;
    bool closed = !form.state.outputFile || form.state.outputFile->close(error);
    form.state.outputFile.reset();
    // Every byte was flushed with its write, so a failing close loses nothing the
    // operator could still save; it is told all the same, and the run ends.
    if (!closed) tellNotWritten(form, error);
    return true;
}

void closeOutputFileSilently(forms::NoticeForm& form) {
    if (!form.state.outputFile) return;
    std::string error;
    std::string tail = tailText(form.state.noticeCounter - 1);
    if (!tail.empty()) writeCp1252(*form.state.outputFile, tail, error);
    form.state.outputFile->close(error);
    form.state.outputFile.reset();
}

} // namespace vek::writer
