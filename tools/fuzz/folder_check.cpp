/*
 * Seeds a run's folder with two earlier output files, a symbolic link to one of them and a named
 * pipe, and after the run checks that the folder is still sound. checkFolder first confirms that
 * the pipe, the link and both earlier files are still there, then walks every entry. The pipe and
 * the link are skipped. A leftover staged replacement or any non-regular entry is a finding. An
 * earlier file with its seeded bytes is passed over. Any other file must pass checkOutputFile, and
 * if it has an earlier file's name, it must also have had a Yes to replacing it. seedFolder,
 * seededNames and checkFolder all derive from earlierFiles and the two name constants.
 */
#include "fuzz/folder_check.hpp"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace vek::fuzz {

namespace {

namespace fs = std::filesystem;

// The whole of target.txt, and the start of old.txt, which adds one notice and a TAIL after it.
const std::string kEarlierHead = "File captured on 03/03/2026-16:40:12\r\nProcessed by clerk7\r\n"
                                 "<HEAD>\r\nt_adm=XYZ\r\n</HEAD>\r\n";

const std::string kLink = "link.txt";
const std::string kLinkTarget = "target.txt";
const std::string kPipe = "pipe.txt";

struct Earlier {
    std::string name;
    std::string bytes;
};

// Two earlier runs' files: one named as it is, one reached through the link.
const std::vector<Earlier>& earlierFiles() {
    // A function-local static, so seedFolder, seededNames and checkFolder all see the same names
    // and bytes in the same order.
    static const std::vector<Earlier> files = {
        {"old.txt", kEarlierHead +
                        "<NOTICE>\r\nt_notice_type=T12\r\nt_action=WITHDRAW\r\n"
                        "t_fragment=Req_agrt\r\nt_trg_adm_ref_id=EARLIER-1\r\n</NOTICE>\r\n"
                        "<TAIL>\r\nt_num_notices = 1\r\n</TAIL>\r\n\r\n"},
        {kLinkTarget, kEarlierHead}};
    return files;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names the operator said Yes to replacing, as the transcript shows them.
std::set<std::string> replacedNames(const std::string& transcript) {
    // A matching line is before + name + after: "box question "" "The file old.txt already exists.
    // Do you want to replace it?" Yes" yields old.txt. Lines shorter than both parts are skipped
    // before either compare runs.
    const std::string before = "box question \"\" \"The file ";
    const std::string after = " already exists. Do you want to replace it?\" Yes";
    std::set<std::string> names;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() < before.size() + after.size() || line.compare(0, before.size(), before) ||
            line.compare(line.size() - after.size(), after.size(), after))
            continue;
        names.insert(line.substr(before.size(), line.size() - before.size() - after.size()));
    }
    return names;
}

// A replacement that never took its old file's place: ".NAME.XXXXXX" beside NAME.
bool isStaged(const std::string& name, const fs::path& folder) {
    // For ".old.txt.a1B2c3" the last dot is at index 8, with exactly six characters after it, and
    // substr(1, 7) gives "old.txt". The name counts as staged only if that file exists beside it.
    const auto dot = name.rfind('.');
    if (name[0] != '.' || dot == std::string::npos || dot < 2 || name.size() - dot != 7)
        return false;
    std::error_code error;
    // symlink_status does not follow links, so a link under that name counts even when its target
    // is gone.
    return fs::exists(fs::symlink_status(folder / name.substr(1, dot - 1), error));
}

const Earlier* earlier(const std::string& name) {
    for (const Earlier& file : earlierFiles())
        if (file.name == name) return &file;
    return nullptr;
}

} // namespace

void seedFolder(const std::string& folder) {
    const fs::path at(folder);
    for (const Earlier& file : earlierFiles())
        std::ofstream(at / file.name, std::ios::binary) << file.bytes;
    std::error_code ignored;
    // Errors are dropped here; a missing link shows up as a finding in checkFolder instead.
    fs::create_symlink(kLinkTarget, at / kLink, ignored);
    ::mkfifo((at / kPipe).c_str(), 0644);
}

const std::vector<std::string>& seededNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Earlier& file : earlierFiles())
            all.push_back(file.name);
        all.push_back(kLink);
        all.push_back(kPipe);
        return all;
    }();
    return names;
}

std::string seededFolderNote() {
    std::string note = "played in a folder holding earlier runs' files";
    for (const Earlier& file : earlierFiles())
        note += " " + file.name;
    return note + ", " + kLink + " (a link to " + kLinkTarget + ") and " + kPipe +
           " (a named pipe), as vek-fuzz makes them";
}

std::optional<Finding> checkFolder(const std::string& folder, const std::string& transcript,
                                   FolderCount& count) {
    const fs::path at(folder);
    std::error_code error;
    // The seeds are checked before count is reset, so a finding here leaves count as the caller
    // passed it.
    if (!fs::is_fifo(fs::symlink_status(at / kPipe, error)))
        return Finding{"the named pipe is gone or replaced", kPipe};
    // The target is compared as stored, which is the relative name seedFolder gave it.
    if (!fs::is_symlink(fs::symlink_status(at / kLink, error)) ||
        fs::read_symlink(at / kLink, error) != kLinkTarget)
        return Finding{"the link is gone or no longer a link", kLink};
    for (const Earlier& file : earlierFiles())
        if (!fs::exists(fs::symlink_status(at / file.name, error)))
            return Finding{"an earlier file is gone", file.name};

    const std::set<std::string> replaced = replacedNames(transcript);
    count = {};
    for (const auto& entry : fs::directory_iterator(at)) {
        const std::string name = entry.path().filename().string();
        // Both would fail the regular-file test below; their state was already checked above.
        if (name == kPipe || name == kLink) continue;
        if (isStaged(name, at)) return Finding{"a replacement left beside its file", name};
        if (!fs::is_regular_file(entry.symlink_status()))
            return Finding{"not a file in the folder", name};
        const std::string bytes = readAll(entry.path());
        if (const Earlier* seed = earlier(name)) {
            // An untouched earlier file is neither checked as output nor counted in count.files.
            if (bytes == seed->bytes) continue;
            // A Yes given under link.txt covers target.txt, since writing through the link changes
            // the target's bytes.
            const bool asked =
                replaced.count(name) != 0 || (name == kLinkTarget && replaced.count(kLink) != 0);
            if (!asked)
                return Finding{"an earlier file changed without a Yes to replacing it", name};
        }
        int notices = 0;
        // An approved, changed earlier file reaches this point and must be well formed like any
        // new file.
        if (auto finding = checkOutputFile(bytes, &notices)) {
            finding->detail = name + ": " + finding->detail;
            return finding;
        }
        ++count.files;
        count.notices += notices;
    }
    return std::nullopt;
}

} // namespace vek::fuzz
