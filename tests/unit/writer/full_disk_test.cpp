// The output file on a real disk that fills: a small tmpfs mounted in a mount
// namespace of the test's own. Skipped where the test may not mount one.
#include "ui/local_files.hpp"
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <unistd.h>

using namespace vek;
using common::NoticeType;

namespace {

std::string readFile(const std::string& path) {
    // Binary mode, so the CRLFs are compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FullDisk : public test::WriterFixture, public ::testing::Test {
protected:
    // Skips rather than fails when it lacks root or a mount namespace. Making "/" recursively
    // private keeps the tmpfs mount from reaching the host's mount table.
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            GTEST_SKIP() << "no mount namespace of our own here";
        char pattern[] = "/tmp/vek-full-disk-XXXXXX";
        // mkdtemp fills the Xs of pattern in place, so pattern then holds the directory's name.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Two pages: one for the output file, one for the filler.
        if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=8k") != 0)
            GTEST_SKIP() << "tmpfs cannot be mounted here";
        // Set only after the mount succeeded, so TearDown never unmounts a directory that was not
        // mounted.
        mounted_ = true;
        // The writer goes through the local file system, so it meets the real full-disk error.
        host.fileSystem = &disk_;
    }
    void TearDown() override {
        // MNT_DETACH lets the unmount go ahead even if a handle is still open. rmdir runs only
        // when mkdtemp gave a name.
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        if (!dir_.empty()) ::rmdir(dir_.c_str());
    }

    std::string path(const std::string& name) { return dir_ + "/" + name; }
    // Counts what is in the directory, so a test can check that no extra file was left beside the
    // output file.
    int entries() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_))
            ++count;
        return count;
    }
    void fillWith(const std::string& name, std::size_t bytes) {
        // Takes space on the 8k tmpfs: 4096 bytes leave one page, and 8192 leave none.
        std::ofstream(path(name), std::ios::binary) << std::string(bytes, 'x');
    }
    // Types a T12 withdraw notice whose reference block(reference) spells out.
    void typeWithdrawNotice(const std::string& reference) {
        form->setText("nAdm", "XYZ");
        form->setText("trgadmRefID", reference);
        select({"Int_Wdraw", "Prov2"});
    }
    static std::string block(const std::string& reference) {
        return "<NOTICE>\r\nt_notice_type=T12\r\nt_action=WITHDRAW\r\nt_fragment=Req_agrt\r\n"
               "t_trg_adm_ref_id=" +
               reference + "\r\n</NOTICE>\r\n";
    }

    std::string dir_;
    bool mounted_ = false;
    ui::LocalFileSystem disk_;
};

const std::string kHead = "File captured on 09/12/2026-14:05:09\r\nProcessed by clerk7\r\n"
                          "<HEAD>\r\nt_adm=XYZ\r\n</HEAD>\r\n";

TEST_F(FullDisk, TheNoticeThatDidNotFitIsCutOffAndWrittenOnceWhenThereIsRoomAgain) {
    open(NoticeType::T12);
    fill({{"FicheroOut", path("out.txt").c_str()}});
    fillWith("filler", 4096);
    std::string whole = kHead;
    int n = 1;
    // Each Next writes one more notice until a message box appears. whole collects only the blocks
    // that went in without one.
    for (; n < 200 && host.boxes.empty(); ++n) {
        typeWithdrawNotice("R" + std::to_string(n));
        click("Next");
        if (host.boxes.empty()) whole += block("R" + std::to_string(n));
    }
    // The loop still counts up after the refused notice, so if the box came at n=5, n ends at 6
    // and refused is 5.
    const int refused = n - 1;
    ASSERT_FALSE(host.boxes.empty()) << "the disk never filled";
    EXPECT_EQ(host.boxes.back().text, "The output file " + path("out.txt") +
                                          " could not be written: No space left on device");
    // The refused notice is cut off entirely: the file holds the head and the accepted blocks,
    // with no partial block.
    EXPECT_EQ(readFile(path("out.txt")), whole);
    // The refused reference stays in the form, ready to be written again.
    EXPECT_EQ(text("trgadmRefID"), "R" + std::to_string(refused));

    ASSERT_EQ(::unlink(path("filler").c_str()), 0);
    host.boxes.clear();
    // With room again, Finish writes the refused block once, then a tail counting refused notices:
    // the refused-1 accepted ones plus this one.
    click("Finish");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(readFile(path("out.txt")),
              whole + block("R" + std::to_string(refused)) +
                  "<TAIL>\r\nt_num_notices = " + std::to_string(refused) + "\r\n</TAIL>\r\n\r\n");
}

TEST_F(FullDisk, AHeadThatFindsTheDiskFullLeavesNoFile) {
    open(NoticeType::T12);
    fill({{"FicheroOut", path("out.txt").c_str()}});
    // With the tmpfs full, not even the head fits.
    fillWith("filler", 8192);
    typeWithdrawNotice("R1");
    click("Next");
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, "The output file " + path("out.txt") +
                                          " could not be written: No space left on device");
    EXPECT_EQ(disk_.kind(path("out.txt")), ui::PathKind::Missing);

    ASSERT_EQ(::unlink(path("filler").c_str()), 0);
    host.boxes.clear();
    // The second Next starts the file afresh: head and one block.
    click("Next");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(readFile(path("out.txt")), kHead + block("R1"));
}

TEST_F(FullDisk, AReplacementThatFindsTheDiskFullKeepsTheOldFileWhole) {
    const std::string earlier =
        kHead + block("EARLIER") + "<TAIL>\r\nt_num_notices = 1\r\n</TAIL>\r\n\r\n";
    std::ofstream(path("old.txt"), std::ios::binary) << earlier;
    open(NoticeType::T12);
    fill({{"FicheroOut", path("old.txt").c_str()}});
    fillWith("filler", 8192);
    typeWithdrawNotice("R1");
    // Yes answers the question whether to replace old.txt. The two boxes are that question and
    // then the write error.
    host.answers.push_back(ui::Answer::Yes);
    click("Next");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes.back().text, "The output file " + path("old.txt") +
                                          " could not be written: No space left on device");
    EXPECT_EQ(readFile(path("old.txt")), earlier);
    EXPECT_EQ(::access(path("filler").c_str(), F_OK), 0);
    // The file holds the old text and the filler is still there: nothing else was left in the
    // directory.
    EXPECT_EQ(entries(), 2) << "something was left beside the old file";

    // With room again the save asks once more, and Yes replaces the file.
    ASSERT_EQ(::unlink(path("filler").c_str()), 0);
    host.boxes.clear();
    host.answers.push_back(ui::Answer::Yes);
    // The save asks again before replacing, and the file then holds only the new head and block.
    click("Next");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "The file " + path("old.txt") + " already exists. Do you want to replace it?");
    EXPECT_EQ(readFile(path("old.txt")), kHead + block("R1"));
    EXPECT_EQ(entries(), 1);
}

} // namespace
