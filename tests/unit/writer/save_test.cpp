// The save and finish commands where the disk says no, where a name is taken,
// where a letter is wrong, and where the program ends with the file open.
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace vek;
using common::NoticeType;

namespace {

// The head written for administration XYZ before any notice block; every file made in these tests
// starts with it.
const char* const kHeadT12 = "File captured on 09/12/2026-14:05:09\r\n"
                             "Processed by clerk7\r\n"
                             "<HEAD>\r\n"
                             "t_adm=XYZ\r\n"
                             "</HEAD>\r\n";

// Drives the Next and Finish commands through the fixture's clicks and reads the resulting file
// back from the in-memory host.
class Save : public test::WriterFixture, public ::testing::Test {
protected:
    // A T12 notice that the completeness check finds complete.
    void typeWithdrawNotice(const char* reference) {
        fill({{"nAdm", "XYZ"}, {"trgadmRefID", reference}});
        select({"Int_Wdraw", "Prov2"});
    }
    // The expected block for one T12 withdrawal. inside goes right after t_notice_type, where
    // remarks are written. after goes right before </NOTICE>, where pending antenna text is
    // written.
    std::string withdrawBlock(const char* reference, const std::string& inside = "",
                              const std::string& after = "") {
        return "<NOTICE>\r\nt_notice_type=T12\r\n" + inside +
               "t_action=WITHDRAW\r\nt_fragment=Req_agrt\r\nt_trg_adm_ref_id=" + reference +
               "\r\n" + after + "</NOTICE>\r\n";
    }
    const ui::MessageBoxRequest& lastBox() { return host.boxes.back(); }
};

// Uses a name in a folder that does not exist. The box carries the system's reason and no file is
// made. The typed notice stays, and the name box stays unlocked for another name.
TEST_F(Save, AFileThatCannotBeCreatedLeavesTheNameEditable) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    fill({{"FicheroOut", "nofolder/out.txt"}});
    click("Next");
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{"beep", "box The output file nofolder/out.txt could not be "
                                                "created: No such file or directory"}));
    EXPECT_EQ(lastBox().icon, ui::Icon::Exclamation);
    EXPECT_EQ(lastBox().title, "Error");
    EXPECT_TRUE(host.fs.files.empty());
    EXPECT_FALSE(form->state.outputFileOpen());
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(form->box("FicheroOut").locked());
    EXPECT_EQ(focused(), "FicheroOut");
    EXPECT_EQ(text("trgadmRefID"), "OLD1");

    // Finish does not close the form on it either.
    click("Finish");
    EXPECT_FALSE(window().isClosed());

    // A name that can be created: the same notice goes through.
    fill({{"FicheroOut", "out.txt"}});
    click("Next");
    EXPECT_EQ(host.fs.files.at("out.txt"), kHeadT12 + withdrawBlock("OLD1"));
    EXPECT_TRUE(form->box("FicheroOut").locked());
}

// The message is built with the name in place, so an empty name leaves two spaces. With language F
// the title is Erreur while the text stays as shown.
TEST_F(Save, AnEmptyNameCannotBeCreated) {
    open(NoticeType::T11, "F");
    fill({{"nAdm", "XYZ"}, {"FicheroOut", ""}});
    click("Next");
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(lastBox().text, "The output file  could not be created: No such file or directory");
    EXPECT_EQ(lastBox().title, "Erreur");
    EXPECT_EQ(focused(), "FicheroOut");
}

// A head write that fails leaves no file open and sends focus back to the name.
TEST_F(Save, AHeadThatCannotBeWrittenLeavesNoFileOpen) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    host.fs.failWrites = "No space left on device";
    click("Next");
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(lastBox().text, "The output file " + text("FicheroOut") +
                                  " could not be written: No space left on device");
    EXPECT_FALSE(form->state.outputFileOpen());
    EXPECT_FALSE(form->box("FicheroOut").locked());
    EXPECT_EQ(focused(), "FicheroOut");
    EXPECT_TRUE(stopped);
}

TEST_F(Save, ANoticeThatCannotBeWrittenStaysOnScreen) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    // The first Next writes OLD1 and opens the file; the second notice is the one that then fails.
    click("Next");
    typeWithdrawNotice("OLD2");
    fill({{"TxtRemarks", "kept"}});
    const std::string pending = "<ANTENNA>\r\n</ANTENNA>\r\n";
    form->state.pendingAntennaText = pending;
    host.fs.failWrites = "No space left on device";
    // Clears the earlier boxes so that exactly one box is counted for the failed save.
    host.boxes.clear();
    click("Next");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text, "The output file " + text("FicheroOut") +
                                  " could not be written: No space left on device");
    EXPECT_EQ(lastBox().title, "Error");
    // Nothing of the failed notice is lost. Its boxes, its remarks, the antenna text and the
    // counter of 2 all stay as they were before the save.
    EXPECT_EQ(text("trgadmRefID"), "OLD2");
    EXPECT_EQ(text("TxtRemarks"), "kept");
    EXPECT_EQ(form->state.pendingAntennaText, pending);
    EXPECT_EQ(text("NtcCount"), "2");
    EXPECT_EQ(form->state.noticeCounter, 2);
    EXPECT_TRUE(stopped);

    // Finish stops on the same failure and keeps the form open.
    click("Finish");
    EXPECT_FALSE(window().isClosed());
    // The file stays open, so a later Finish can still write the tail.
    EXPECT_TRUE(form->state.outputFileOpen());

    // With writes working again, Finish writes the kept second notice and closes the window. Its
    // remarks go inside the block and its antenna text before the end tag, followed by a tail
    // counting 2 and a blank line.
    host.fs.failWrites.clear();
    click("Finish");
    EXPECT_TRUE(window().isClosed());
    EXPECT_EQ(file(), kHeadT12 + withdrawBlock("OLD1") +
                          withdrawBlock("OLD2", "kept\r\n", pending) +
                          "<TAIL>\r\nt_num_notices = 2\r\n</TAIL>\r\n\r\n");
}

// A tail that fails on Finish keeps both the form and the file open, so the run can be finished
// again.
TEST_F(Save, ATailThatCannotBeWrittenKeepsTheFormOpen) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    host.fs.failWrites = "Input/output error";
    click("Finish");
    EXPECT_FALSE(window().isClosed());
    EXPECT_TRUE(form->state.outputFileOpen());
    EXPECT_TRUE(stopped);
    EXPECT_EQ(lastBox().text, "The output file " + text("FicheroOut") +
                                  " could not be written: Input/output error");
}

// A file whose close fails after every byte was written and flushed.
class FailingClose : public ui::OutputFile {
public:
    // Takes ownership of the open file and passes every call through except close.
    explicit FailingClose(std::unique_ptr<ui::OutputFile> file) : file_(std::move(file)) {}
    bool write(const std::string& bytes, std::string& error) override {
        return file_->write(bytes, error);
    }
    bool truncate(std::uint64_t length, std::string& error) override {
        return file_->truncate(length, error);
    }
    bool putInPlace(std::string& error) override { return file_->putInPlace(error); }
    void discard() override { file_->discard(); }
    // Reports a failure without calling close on the wrapped file.
    bool close(std::string& error) override {
        error = "Input/output error";
        return false;
    }

private:
    std::unique_ptr<ui::OutputFile> file_;
};

// Unlike a failed tail, a failed close still closes the window and drops the file after the error
// box. The file holds the full text because every write succeeded.
TEST_F(Save, AFailedCloseIsToldAndTheRunEnds) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    // The wrapper takes the open file out of the form state and is stored back in its place.
    form->state.outputFile = std::make_unique<FailingClose>(std::move(form->state.outputFile));
    click("Finish");
    EXPECT_EQ(lastBox().text, "The output file " + text("FicheroOut") +
                                  " could not be written: Input/output error");
    EXPECT_TRUE(window().isClosed());
    EXPECT_FALSE(form->state.outputFileOpen());
    EXPECT_EQ(file(),
              kHeadT12 + withdrawBlock("OLD1") + "<TAIL>\r\nt_num_notices = 1\r\n</TAIL>\r\n\r\n");
}

// No keeps the earlier file and stops with the name box focused. Yes on the next Next replaces it.
TEST_F(Save, AnExistingFileIsReplacedOnlyOnRequest) {
    open(NoticeType::T12);
    const std::string name = text("FicheroOut");
    host.fs.files[name] = "earlier run";
    typeWithdrawNotice("OLD1");

    host.answers.push_back(ui::Answer::No);
    click("Next");
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{
                  "beep", "box The file " + name + " already exists. Do you want to replace it?"}));
    // The question box offers Yes and No, defaults to No and has no title.
    EXPECT_EQ(lastBox().icon, ui::Icon::Question);
    EXPECT_EQ(lastBox().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(lastBox().defaultAnswer, ui::Answer::No);
    EXPECT_FALSE(lastBox().title.has_value());
    EXPECT_EQ(host.fs.files.at(name), "earlier run");
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(form->state.outputFileOpen());
    EXPECT_EQ(focused(), "FicheroOut");

    host.answers.push_back(ui::Answer::Yes);
    click("Next");
    EXPECT_EQ(host.fs.files.at(name), kHeadT12 + withdrawBlock("OLD1"));
}

// The check finds no intent; the save tells the operator, with the same box in
// every form and language, and keeps the notice on screen.
TEST_F(Save, ANoticeWithoutIntentTellsTheOperatorAndKeepsItOnScreen) {
    // Every form and language shows the same box, titled Error even for F. The create-failure box
    // for an empty name, by contrast, is titled Erreur for F.
    for (NoticeType type : {NoticeType::T11, NoticeType::T12, NoticeType::T13, NoticeType::T14}) {
        for (const char* language : {"E", "F", "S"}) {
            SCOPED_TRACE(std::string(common::typeText(type)) + " " + language);
            open(type, language);
            fill({{"nAdm", "XYZ"}, {"trgadmRefID", "OLD1"}});
            click("Next");
            EXPECT_EQ(host.take(),
                      (std::vector<std::string>{"beep", "box An intent has to be selected"}));
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(lastBox().title, std::optional<std::string>("Error"));
            EXPECT_EQ(lastBox().icon, ui::Icon::Exclamation);
            EXPECT_EQ(lastBox().buttons, ui::Buttons::Ok);
            EXPECT_TRUE(stopped);
            EXPECT_EQ(text("trgadmRefID"), "OLD1");
            EXPECT_EQ(form->state.noticeCounter, 1);
            // Removes the head file this round created, so the next open does not meet an existing
            // name and get asked to replace it.
            host.fs.files.clear();
        }
    }
}

// A number needs a valid unit or direction letter, and a frequency must be a number the writer can
// use. Each case names the box that gets the focus.
TEST_F(Save, UnitsHemispheresAndFrequenciesMustBeWritable) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> texts;
        const char* message;
        const char* focus;
    };
    const char* unit = "The units for the frequency must be selected";
    const char* eastWest = "The direction (E or W) must be selected";
    const char* northSouth = "The direction (N or S) must be selected";
    // A letter must come from its own set, so N in an east-west box or E in a north-south box is
    // refused like a missing letter. abc is no number, 1e999 lies past the largest double, and
    // 1e308 with G is refused as well.
    const Case cases[] = {
        {{{"freq", "100"}}, unit, "Units1"},
        {{{"freq", "100"}, {"Units1", "X"}}, unit, "Units1"},
        {{{"freqCarr", "100"}, {"Units2", "Q"}}, unit, "Units2"},
        {{{"trgFreq", "100"}, {"Unit", "H"}}, unit, "Unit"},
        {{{"sec", "5"}}, eastWest, "EW1"},
        {{{"deg", "5"}, {"EW1", "N"}}, eastWest, "EW1"},
        {{{"LMin", "5"}, {"NS1", "E"}}, northSouth, "NS1"},
        {{{"trgDeg", "5"}, {"EW", "X"}}, eastWest, "EW"},
        {{{"trgLsec", "5"}, {"NS", "W"}}, northSouth, "NS"},
        // A frequency the writer could only write as 0 goes back to its box.
        {{{"freq", "abc"}, {"Units1", "M"}}, "Value must be numerical", "freq"},
        {{{"freqCarr", "1e308"}, {"Units2", "G"}}, "Value must be numerical", "freqCarr"},
        {{{"trgFreq", "1e999"}, {"Unit", "k"}}, "Value must be numerical", "trgFreq"},
    };
    for (const Case& c : cases) {
        // Each case opens the form again with only the administration filled, so the check meets
        // that case's boxes alone.
        open(NoticeType::T12);
        fill({{"nAdm", "XYZ"}});
        for (const auto& [name, value] : c.texts)
            form->setText(name, value);
        click("Next");
        ASSERT_FALSE(host.boxes.empty()) << c.message;
        EXPECT_EQ(lastBox().text, c.message);
        EXPECT_EQ(lastBox().title, "Error");
        EXPECT_EQ(focused(), c.focus);
        EXPECT_TRUE(stopped);
        // The file was created with its head before the check refused.
        EXPECT_EQ(file(), kHeadT12);
        // Removes that head file so that the next case creates its own.
        host.fs.files.clear();
    }
}

// Letters are checked only alongside their number. A bad unit letter and a bad direction letter on
// their own let the save pass, and the counter moves to 2.
TEST_F(Save, ALetterWithoutItsNumberPasses) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    fill({{"Units1", "X"}, {"EW1", "Q"}});
    click("Next");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(form->state.noticeCounter, 2);
}

// The counter is set to 32767, the largest 16-bit value. The next notice shows 32768, and the tail
// counts 32767 notices, one less than the counter, just as a counter of 2 gives a tail of 1
// elsewhere.
TEST_F(Save, TheCounterGoesPastSixteenBits) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    form->state.noticeCounter = std::numeric_limits<std::int16_t>::max();
    typeWithdrawNotice("OLD2");
    click("Next");
    EXPECT_EQ(text("NtcCount"), "32768");
    click("Finish");
    EXPECT_NE(file().find("t_num_notices = 32767\r\n"), std::string::npos);
}

// Closing the window runs the save first. With freq lacking units the close is refused and every
// box stays. Once the unit is set, the close writes the second notice and a tail counting 2.
TEST_F(Save, ClosingTheWindowDuringARefusedSaveKeepsTheForm) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    fill({{"freq", "100"}, {"trgadmRefID", "OLD2"}});
    EXPECT_FALSE(window().operatorClose());
    EXPECT_FALSE(window().isClosed());
    EXPECT_EQ(lastBox().text, "The units for the frequency must be selected");
    EXPECT_EQ(text("freq"), "100");
    EXPECT_EQ(text("trgadmRefID"), "OLD2");
    EXPECT_TRUE(form->state.outputFileOpen());

    fill({{"Units1", "M"}});
    EXPECT_TRUE(window().operatorClose());
    EXPECT_FALSE(form->state.outputFileOpen());
    EXPECT_NE(file().find("t_num_notices = 2\r\n"), std::string::npos);
}

TEST_F(Save, TheProgramEndClosesAFileLeftOpen) {
    open(NoticeType::T12);
    typeWithdrawNotice("OLD1");
    click("Next");
    // Ending the program closes the open file and writes its tail.
    app.endProgram();
    EXPECT_FALSE(form->state.outputFileOpen());
    EXPECT_EQ(file(),
              kHeadT12 + withdrawBlock("OLD1") + "<TAIL>\r\nt_num_notices = 1\r\n</TAIL>\r\n\r\n");
}

// Next with no intent creates the file and writes only its head. Ending the program then closes it
// without adding a tail.
TEST_F(Save, TheProgramEndClosesAHeadOnlyFileWithoutTail) {
    open(NoticeType::T12);
    fill({{"nAdm", "XYZ"}});
    click("Next");
    app.endProgram();
    EXPECT_FALSE(form->state.outputFileOpen());
    EXPECT_EQ(file(), kHeadT12);
}

} // namespace
