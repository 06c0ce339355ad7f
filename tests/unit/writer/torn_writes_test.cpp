// The output file under a disk that fills in the middle of a write: it keeps whole
// notices only, and a repeated save writes the notice once.
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

using namespace vek;
using common::NoticeType;

namespace {

// The head the form writes when it creates the output file; every expected file content starts
// with it, followed only by whole notice blocks.
const char* const kHead = "File captured on 09/12/2026-14:05:09\r\n"
                          "Processed by clerk7\r\n"
                          "<HEAD>\r\n"
                          "t_adm=XYZ\r\n"
                          "</HEAD>\r\n";
// The failure the in-memory file system reports for a failing write; the error box is expected to
// quote it word for word through cannotWrite.
const char* const kFull = "No space left on device";

class TornWrites : public test::WriterFixture, public ::testing::Test {
protected:
    // Fills the notifying administration and the target reference and picks the withdrawal
    // options, so a successful save appends exactly block(reference).
    void typeWithdrawNotice(const char* reference) {
        fill({{"nAdm", "XYZ"}, {"trgadmRefID", reference}});
        select({"Int_Wdraw", "Prov2"});
    }
    // The exact bytes one saved withdrawal adds to the file, CRLF line ends included; a test takes
    // a prefix of it with substr to stand for a fragment left by a torn write.
    static std::string block(const char* reference) {
        return std::string("<NOTICE>\r\nt_notice_type=T12\r\nt_action=WITHDRAW\r\n"
                           "t_fragment=Req_agrt\r\nt_trg_adm_ref_id=") +
               reference + "\r\n</NOTICE>\r\n";
    }
    // From here on each write fails with kFull after leaving its first tornBytes bytes on the
    // file; with 0 nothing of it lands.
    void diskFills(std::size_t tornBytes) {
        host.fs.failWrites = kFull;
        host.fs.tornBytes = tornBytes;
    }
    // Returns an empty string when no box was shown, so a comparison fails instead of calling
    // back() on an empty list.
    std::string lastBox() { return host.boxes.empty() ? "" : host.boxes.back().text; }
    // The name is read from the FicheroOut box, so the expected text follows whatever name the
    // form holds.
    std::string cannotWrite(const std::string& reason) {
        return "The output file " + text("FicheroOut") + " could not be written: " + reason;
    }
};

// The first Next writes the head and OLD1 and leaves the counter at 2; failed saves must keep the
// typed OLD2 and the counter, and the save after room returns appends OLD2 once and shows 3.
TEST_F(TornWrites, ANoticeCutShortLeavesTheFileAsBeforeAndIsWrittenOnceOnTheNextSave) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    typeWithdrawNotice("OLD2");
    // A 1-byte and a 30-byte fragment, both shorter than a block, must each be cut back to the end
    // of OLD1.
    for (std::size_t torn : {1u, 30u}) {
        diskFills(torn);
        click("Next");
        EXPECT_EQ(lastBox(), cannotWrite(kFull));
        EXPECT_EQ(file(), kHead + block("OLD1")) << torn;
        EXPECT_EQ(text("trgadmRefID"), "OLD2");
        EXPECT_EQ(form->state.noticeCounter, 2);
    }
    // failTruncates was never set here, so each cut succeeded and only the write failed.
    host.fs.failWrites.clear();
    click("Next");
    EXPECT_EQ(file(), kHead + block("OLD1") + block("OLD2"));
    EXPECT_EQ(text("NtcCount"), "3");
}

// Nine bytes of the tail land and are cut off; the window stays open, and the next Finish appends
// the whole tail counting one notice and closes it.
TEST_F(TornWrites, ATailCutShortIsCutOffAndWrittenWholeByTheNextFinish) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    diskFills(9);
    click("Finish");
    EXPECT_EQ(lastBox(), cannotWrite(kFull));
    EXPECT_FALSE(window().isClosed());
    EXPECT_EQ(file(), kHead + block("OLD1"));

    host.fs.failWrites.clear();
    click("Finish");
    EXPECT_TRUE(window().isClosed());
    EXPECT_EQ(file(), kHead + block("OLD1") + "<TAIL>\r\nt_num_notices = 1\r\n</TAIL>\r\n\r\n");
}

TEST_F(TornWrites, AtTheProgramEndATailThatDoesNotFitLeavesTheNoticesWhole) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    diskFills(12);
    app.endProgram();
    EXPECT_EQ(file(), kHead + block("OLD1"));
}

// With the cut failing, the 25-byte fragment stays; while it stays, a save that has room reports
// the cut's error, writes nothing and keeps the counter at 2.
TEST_F(TornWrites, ACutThatFailsIsTriedAgainBeforeTheNextWrite) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    typeWithdrawNotice("OLD2");
    diskFills(25);
    host.fs.failTruncates = "Input/output error";
    click("Next");
    EXPECT_EQ(lastBox(), cannotWrite(kFull));
    // Kept so the next save can be checked to leave the file byte for byte unchanged.
    const std::string withFragment = file();
    EXPECT_EQ(withFragment, kHead + block("OLD1") + block("OLD2").substr(0, 25));

    // Room again, but the fragment cannot go yet: nothing is written after it.
    host.fs.failWrites.clear();
    click("Next");
    EXPECT_EQ(lastBox(), cannotWrite("Input/output error"));
    EXPECT_EQ(file(), withFragment);
    EXPECT_EQ(form->state.noticeCounter, 2);

    host.fs.failTruncates.clear();
    click("Next");
    EXPECT_EQ(file(), kHead + block("OLD1") + block("OLD2"));
}

// Whether no byte or 40 bytes of the head land, the file is removed and FicheroOut stays unlocked
// for a new name.
TEST_F(TornWrites, AHeadThatCannotBeWrittenLeavesNoFileAndNoQuestionBehind) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    for (std::size_t torn : {0u, 40u}) {
        diskFills(torn);
        click("Next");
        EXPECT_EQ(lastBox(), cannotWrite(kFull));
        EXPECT_FALSE(hasFile()) << torn;
        EXPECT_FALSE(form->box("FicheroOut").locked());
    }
    // The next save creates the file without asking about replacing it (a
    // question would find no answer queued).
    host.fs.failWrites.clear();
    // Emptied so the check below sees only boxes raised by this save.
    host.boxes.clear();
    click("Next");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(file(), kHead + block("OLD1"));
}

// A name that is a folder gives a beep and an exclamation box, puts the focus back on FicheroOut,
// stops the save and creates no file.
TEST_F(TornWrites, AFolderAsTheNameIsRefusedAtOnce) {
    host.fs.folders.push_back("reports");
    open(NoticeType::T11);
    fill({{"nAdm", "XYZ"}, {"FicheroOut", "reports"}});
    click("Next");
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{"beep", "box The output file reports could "
                                                "not be created: a folder has this name"}));
    EXPECT_EQ(host.boxes.back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(focused(), "FicheroOut");
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(form->state.outputFileOpen());
    EXPECT_FALSE(form->box("FicheroOut").locked());
    EXPECT_EQ(host.fs.files.size(), 0u);
}

} // namespace
