// Output names that are no plain file, links, a replacement that cannot be
// written, a file another window of the program is writing, and the usage log:
// nothing but a file of the program's own making is ever opened, written or
// removed, and an old file stays whole until its replacement is.
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

using namespace vek;
using common::NoticeType;

namespace {

// The head the writer produces for administration XYZ, using the capture time and operator line
// that the fixture supplies.
const std::string kHead = "File captured on 09/12/2026-14:05:09\r\nProcessed by clerk7\r\n"
                          "<HEAD>\r\nt_adm=XYZ\r\n</HEAD>\r\n";
// The one withdrawal block that typeNotice yields. Head plus block is the whole file after one
// successful save.
const std::string kBlock = "<NOTICE>\r\nt_notice_type=T12\r\nt_action=WITHDRAW\r\n"
                           "t_fragment=Req_agrt\r\nt_trg_adm_ref_id=OLD1\r\n</NOTICE>\r\n";
// Contents of a file already on disk. They are compared byte for byte afterwards to show the file
// was left untouched.
const std::string kEarlier = "an earlier run's file\r\n";

// Runs on the fixture's in-memory host. Its fs maps hold files, links and other path kinds, and
// its switches make writes or the final placement fail.
class OutputNames : public test::WriterFixture, public ::testing::Test {
protected:
    // Types a complete T12 withdrawal aimed at the given name, then drains the recorded events so
    // that the next take() holds only what the save did.
    void typeNotice(const char* fileName) {
        open(NoticeType::T12);
        fill({{"nAdm", "XYZ"}, {"trgadmRefID", "OLD1"}, {"FicheroOut", fileName}});
        select({"Int_Wdraw", "Prov2"});
        host.take();
    }
    // The question text as the host records it, with the "box " prefix that take() puts before
    // each message box.
    std::string replaceQuestion(const std::string& name) {
        return "box The file " + name + " already exists. Do you want to replace it?";
    }
    // The state after any refused save: stopped, focus back in the name box, no output file held,
    // and the name box unlocked so that another name can be typed.
    void expectRefusedAndFree() {
        EXPECT_TRUE(stopped);
        EXPECT_EQ(focused(), "FicheroOut");
        EXPECT_FALSE(form->state.outputFileOpen());
        EXPECT_FALSE(form->box("FicheroOut").locked());
    }
    // Refused at once with an exclamation box, before any question.
    void expectRefused(const std::string& box) {
        // Exactly a beep and then the box, which shows no replace question came first.
        EXPECT_EQ(host.take(), (std::vector<std::string>{"beep", box}));
        EXPECT_EQ(host.boxes.back().icon, ui::Icon::Exclamation);
        expectRefusedAndFree();
    }
};

// The refusal for a file that another window holds; the name shown is the one typed.
const std::string kInUse = "box The output file old.txt could not be created: another window of "
                           "the program is writing it";

// Each non-file kind is tried by its own name and through a link. After the refusal, the path
// kind, the link and the empty file map are checked, so nothing was created, replaced or removed.
TEST_F(OutputNames, ANameThatIsNoPlainFileIsRefusedAtOnceAndLeftAlone) {
    struct Case {
        ui::PathKind kind;
        const char* reason;
    };
    const Case cases[] = {{ui::PathKind::Pipe, "a named pipe has this name"},
                          {ui::PathKind::Device, "a device has this name"},
                          {ui::PathKind::Socket, "a socket has this name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The file system is reset for each case so that one kind does not carry into the next.
        host.fs = {};
        host.fs.others["thing"] = c.kind;
        // Through a link too: what counts is what the link leads to.
        host.fs.links["link.txt"] = "thing";
        for (const char* name : {"thing", "link.txt"}) {
            typeNotice(name);
            click("Next");
            // The reason names what lies at the path. The name shown is the one typed, which is
            // the link's own name when the save goes through the link.
            EXPECT_EQ(host.take(),
                      (std::vector<std::string>{"beep", "box The output file " + std::string(name) +
                                                            " could not be created: " + c.reason}));
            EXPECT_EQ(host.boxes.back().icon, ui::Icon::Exclamation);
            expectRefusedAndFree();
            EXPECT_EQ(host.fs.others.at("thing"), c.kind);
            EXPECT_EQ(host.fs.links.at("link.txt"), "thing");
            EXPECT_TRUE(host.fs.files.empty());
        }
    }
}

// Tests three failure points of a replacement. In each, the old file survives, and the refused
// save does not count as a Yes for the next attempt.
TEST_F(OutputNames, AFailedReplacementKeepsTheOldFileAndTheNextSaveAsksAgain) {
    struct Case {
        const char* what;
        std::size_t tornBytes; // head bytes that reach the new file before the disk fills
        const char* failPutInPlace;
    };
    const Case cases[] = {{"disk full at once", 0, ""},
                          {"disk full inside the head", 40, ""},
                          {"new file cannot take the old one's place", 0, "Permission denied"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.fs = {};
        host.fs.files["old.txt"] = kEarlier;
        typeNotice("old.txt");
        // Write failures are set only for the disk-full cases, so the third case fails only when
        // the new file is put in place.
        if (*c.failPutInPlace == '\0') {
            host.fs.failWrites = "No space left on device";
            host.fs.tornBytes = c.tornBytes;
        }
        host.fs.failPutInPlace = c.failPutInPlace;
        host.answers.push_back(ui::Answer::Yes);
        click("Next");
        // The box shows whichever system error stopped the save.
        const std::string reason =
            *c.failPutInPlace != '\0' ? c.failPutInPlace : "No space left on device";
        // The question comes first, then a second beep with the failure, because the new file is
        // written only after Yes.
        EXPECT_EQ(host.take(), (std::vector<std::string>{
                                   "beep", replaceQuestion("old.txt"), "beep",
                                   "box The output file old.txt could not be written: " + reason}));
        expectRefusedAndFree();
        // Byte for byte, and nothing left beside it.
        EXPECT_EQ(host.fs.files, (std::map<std::string, std::string>{{"old.txt", kEarlier}}));

        // With the failures cleared, the same name is asked about again. The save then goes
        // through, replacing the old contents with head and block.
        host.fs.failWrites.clear();
        host.fs.failPutInPlace.clear();
        host.answers.push_back(ui::Answer::Yes);
        click("Next");
        EXPECT_EQ(host.take(), (std::vector<std::string>{"beep", replaceQuestion("old.txt")}));
        EXPECT_FALSE(stopped);
        EXPECT_EQ(host.fs.files, (std::map<std::string, std::string>{{"old.txt", kHead + kBlock}}));
    }
}

// The head fails after 20 bytes have reached the new file. That new file is removed, while the
// unrelated other.txt keeps its contents.
TEST_F(OutputNames, AHeadThatFailsRemovesOnlyTheNewFileItWasWrittenTo) {
    host.fs.files["other.txt"] = kEarlier;
    typeNotice("new.txt");
    host.fs.failWrites = "No space left on device";
    host.fs.tornBytes = 20;
    click("Next");
    expectRefusedAndFree();
    EXPECT_EQ(host.fs.files, (std::map<std::string, std::string>{{"other.txt", kEarlier}}));
}

// For a link to an existing file, the question names the link. No keeps the target as it was. Yes
// replaces the target's contents while the link itself stays.
TEST_F(OutputNames, ALinkLeadsToTheFileItNamesWhichIsAskedAboutAndReplaced) {
    host.fs.files["target.txt"] = kEarlier;
    host.fs.links["link.txt"] = "target.txt";
    typeNotice("link.txt");
    host.answers.push_back(ui::Answer::No);
    click("Next");
    EXPECT_EQ(host.take(), (std::vector<std::string>{"beep", replaceQuestion("link.txt")}));
    EXPECT_EQ(host.fs.files.at("target.txt"), kEarlier);

    host.answers.push_back(ui::Answer::Yes);
    click("Next");
    EXPECT_EQ(host.fs.files, (std::map<std::string, std::string>{{"target.txt", kHead + kBlock}}));
    EXPECT_EQ(host.fs.links.at("link.txt"), "target.txt");

    // A link to a name that is free makes the file there, with no question.
    host.fs = {};
    // With the link's target free, the file is made at the target without a beep or a question.
    host.fs.links["link.txt"] = "made.txt";
    typeNotice("link.txt");
    click("Next");
    EXPECT_TRUE(host.take().empty());
    EXPECT_EQ(host.fs.files, (std::map<std::string, std::string>{{"made.txt", kHead + kBlock}}));
}

// A file held by another window is refused without a question, on Next and on Finish alike.
// Through a link it is refused under the link's name.
TEST_F(OutputNames, AFileAnotherWindowIsWritingIsRefusedWithoutAQuestionUntilItIsFree) {
    host.fs.files["old.txt"] = kEarlier;
    host.fs.heldElsewhere.insert("old.txt");
    host.fs.links["link.txt"] = "old.txt";
    typeNotice("old.txt");
    click("Next");
    expectRefused(kInUse);
    click("Finish");
    expectRefused(kInUse);
    form->setText("FicheroOut", "link.txt");
    click("Next");
    expectRefused("box The output file link.txt could not be created: another window of the "
                  "program is writing it");
    EXPECT_EQ(host.fs.files, (std::map<std::string, std::string>{{"old.txt", kEarlier}}));

    // Once that window has finished, the file is an earlier run's like any other.
    host.fs.heldElsewhere.clear();
    // Once the file is free the same name gets the usual replace question, and with Yes it is
    // opened and written.
    form->setText("FicheroOut", "old.txt");
    host.answers.push_back(ui::Answer::Yes);
    click("Next");
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(form->state.outputFileOpen());
    EXPECT_NE(host.fs.files.at("old.txt"), kEarlier);
    // And this run now holds it in turn.
    EXPECT_TRUE(host.fs.inUse("old.txt"));
}

// A file free when the operator is asked may be taken before the answer.
class TakenWhileAsked : public test::MemoryFileSystem {
public:
    // The first call answers as the base class does. Every later call reports the file as in use,
    // so the check before the question passes and the check after the answer fails.
    bool inUse(const std::string& path) override {
        return ++asked > 1 || MemoryFileSystem::inUse(path);
    }
    // Counts the inUse calls across the whole save.
    int asked = 0;
};

// A Yes given after the file was taken is not acted on. The second check refuses with the in-use
// box, and old.txt keeps its earlier contents.
TEST_F(OutputNames, AFileTakenWhileTheOperatorWasAskedIsNotReplaced) {
    TakenWhileAsked files;
    files.files["old.txt"] = kEarlier;
    // Points the host at this file system instead of its own fs, so that every check goes through
    // the override.
    host.fileSystem = &files;
    typeNotice("old.txt");
    host.answers.push_back(ui::Answer::Yes);
    click("Next");
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{
                  "beep", "box The file old.txt already exists. Do you want to replace it?", "beep",
                  kInUse}));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(files.files, (std::map<std::string, std::string>{{"old.txt", kEarlier}}));
}

// Each spelling that reaches the usage log is refused. These are the drive letter in either case
// with backslashes, the mounted path, and a link.
TEST_F(OutputNames, TheUsageLogIsNoOutputFileUnderAnyName) {
    const std::string log = "/mnt/m/kelmo/zan/orvath/VEK_test/VEK_testLog.txt";
    // Maps drive letter m to the mount point, so the drive-letter names resolve to the same file
    // as the mounted path.
    host.drives['m'] = "/mnt/m";
    host.fs.folders.push_back("/mnt/m/kelmo/zan/orvath/VEK_test");
    host.fs.links["log.txt"] = log;
    // Before the log has its first line, and after.
    for (const char* lines : {"", "a line\r\n"}) {
        // The first pass runs before the log exists, and the second after it has a line.
        if (*lines != '\0') host.fs.files[log] = lines;
        for (const char* name : {"m:\\kelmo\\zan\\orvath\\VEK_test\\VEK_testLog.txt",
                                 "M:\\kelmo\\zan\\orvath\\"
                                 "VEK_test\\VEK_testLog.txt",
                                 "/mnt/m/kelmo/zan/orvath/VEK_test/VEK_testLog.txt", "log.txt"}) {
            SCOPED_TRACE(name);
            typeNotice(name);
            click("Next");
            expectRefused("box The output file " + std::string(name) +
                          " could not be created: it is the usage log");
        }
        // Refusals never create the log. It exists only on the pass that put it there.
        EXPECT_EQ(host.fs.files.count(log) != 0, *lines != '\0');
    }
    // Without the log's drive every line is lost anyway, and the name is free.
    host.drives.clear();
    host.fs.files.clear();
    // With no drive mapped, the log's path is an ordinary name and the save goes through.
    typeNotice("/mnt/m/kelmo/zan/orvath/VEK_test/VEK_testLog.txt");
    click("Next");
    EXPECT_FALSE(stopped);
}

} // namespace
