// The randomized operator's judge of the folder a script ran in: earlier files
// change only after a Yes to replacing them, the link and the pipe stay, and no
// replacement is left beside its file.
#include "fuzz/folder_check.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// A whole head block put into the files the cases write, so folder rules decide the finding. The
// torn-file case cuts it to 20 bytes to reach a file fault instead.
const std::string kHead = "File captured on 09/12/2026-14:05:09\r\nProcessed by clerk7\r\n"
                          "<HEAD>\r\nt_adm=XYZ\r\n</HEAD>\r\n";

// Builds the transcript line the checker reads as the operator answering Yes to replacing `name`;
// the file name inside the question is what links the Yes to a file.
std::string yesTo(const std::string& name) {
    return "box question \"\" \"The file " + name +
           " already exists. Do you want to replace it?\" Yes\n";
}

class FolderCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place and returns null on failure, so the pattern must be
        // a writable array.
        char pattern[] = "/tmp/vek-folder-check-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode writes the CR LF endings in kHead unchanged.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(fs::path(dir_) / name, std::ios::binary) << bytes;
    }
    // The kind found in a freshly seeded folder after `change`; "" when sound.
    std::string after(const std::function<void()>& change, const std::string& transcript = "") {
        // Wipes and reseeds the folder, so each case starts from the same state whatever the
        // previous case left behind.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        vek::fuzz::seedFolder(dir_);
        change();
        vek::fuzz::FolderCount count;
        // The count is filled but ignored here; only the finding's kind is returned.
        auto finding = vek::fuzz::checkFolder(dir_, transcript, count);
        return finding ? finding->kind : "";
    }

    std::string dir_;
};

TEST_F(FolderCheck, WhatTheRunFoundThereStaysUnlessTheOperatorAgreedToReplaceIt) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string transcript;
        std::string kind;
    };
    const std::string changed = "an earlier file changed without a Yes to replacing it";
    const std::vector<Case> cases = {
        {"untouched", [] {}, "", ""},
        {"a new file and a name the operator typed",
         [&] {
             // Names the seed did not create are not earlier files, so writing them needs no Yes.
             put("T12-1.txt", kHead);
             put(".c", kHead);
         },
         "", ""},
        {"replaced after a Yes", [&] { put("old.txt", kHead); }, yesTo("old.txt"), ""},
        {"replaced through the link after a Yes", [&] { put("target.txt", kHead); },
         yesTo("link.txt"), ""},
        {"replaced without a Yes", [&] { put("old.txt", kHead); }, "", changed},
        {"a Yes about another file", [&] { put("target.txt", kHead); }, yesTo("old.txt"), changed},
        {"a No", [&] { put("old.txt", kHead); },
         "box question \"\" \"The file old.txt already exists. Do you want to replace it?\" No\n",
         changed},
        {"replaced by a torn file after a Yes", [&] { put("old.txt", kHead.substr(0, 20)); },
         yesTo("old.txt"), "last line without its line end"},
        {"gone", [&] { fs::remove(fs::path(dir_) / "old.txt"); }, yesTo("old.txt"),
         "an earlier file is gone"},
        {"the pipe made a file",
         [&] {
             // Deleting the pipe and writing a regular file under its name replaces it, which the
             // checker must report even with an empty transcript.
             fs::remove(fs::path(dir_) / "pipe.txt");
             put("pipe.txt", kHead);
         },
         "", "the named pipe is gone or replaced"},
        {"the link made a file",
         [&] {
             fs::remove(fs::path(dir_) / "link.txt");
             put("link.txt", kHead);
         },
         yesTo("link.txt"), "the link is gone or no longer a link"},
        {"a replacement left behind", [&] { put(".old.txt.Ab12Cd", kHead); }, "",
         "a replacement left beside its file"},
    };
    // c.what labels each failing case.
    for (const Case& c : cases)
        EXPECT_EQ(after(c.change, c.transcript), c.kind) << c.what;
}

TEST_F(FolderCheck, CountsTheOutputFilesButNotTheUntouchedEarlierOnes) {
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    vek::fuzz::seedFolder(dir_);
    put("old.txt", kHead);
    put("new.txt", kHead);
    vek::fuzz::FolderCount count;
    // old.txt was replaced after a Yes and new.txt is new, so both count as output files. The
    // notice count stays 0 because kHead holds no notice.
    EXPECT_FALSE(vek::fuzz::checkFolder(dir_, yesTo("old.txt"), count));
    EXPECT_EQ(count.files, 2);
    EXPECT_EQ(count.notices, 0);
}

} // namespace
