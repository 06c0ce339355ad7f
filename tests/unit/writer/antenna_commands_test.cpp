// ADD and the antenna on screen at save: what each answer of the completeness
// check does, the dialogues of each form, the antenna error block, the counter,
// and what stays on screen when the operator goes back to edit.
#include "writer/add.hpp"
#include "writer/antenna.hpp"
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vek;
using common::NoticeType;

namespace {

// Opens both the dialogue text and the error block written into a kept section.
const std::string kHeading = "The following mandatory keys are missing\r\n";

// The fixture gives open, fill, select, click, text, file, form, host and stopped; answer queues
// the reply for the next box.
class AntennaCommands : public test::WriterFixture, public ::testing::Test {
protected:
    void answer(ui::Answer a) { host.answers.push_back(a); }
    const ui::MessageBoxRequest& lastBox() { return host.boxes.back(); }
    // The sections that ADD has kept but not yet written.
    std::string pending() { return form->state.pendingAntennaText; }
    // The beeps and boxes since the last call, by kind.
    std::vector<std::string> heard() {
        std::vector<std::string> kinds;
        for (const std::string& event : host.take())
            kinds.push_back(event.substr(0, event.find(' ')));
        return kinds;
    }

    // A notice the notice check finds complete, so only the antenna can ask.
    void withdrawNotice() {
        // stnCls is left blank, and the Prov option depends on the form: Prov1 for T14, Prov2
        // otherwise.
        fill({{"nAdm", "XYZ"}, {"trgadmRefID", "OLD1"}, {"stnCls", ""}});
        select({"Int_Wdraw", form->type() == NoticeType::T14 ? "Prov1" : "Prov2"});
    }
    // The notice block of that notice, with `antennas` in it.
    std::string withdrawBlock(NoticeType type, const std::string& antennas) {
        // T14 uses fragment NTFD_RR and ends the block with an extra blank line; the other forms
        // use Req_agrt and no blank line.
        std::string keys = std::string("t_action=WITHDRAW\r\nt_fragment=") +
                           (type == NoticeType::T14 ? "NTFD_RR" : "Req_agrt") + "\r\n";
        return "<NOTICE>\r\nt_notice_type=" + std::string(common::typeText(type)) + "\r\n" + keys +
               "t_trg_adm_ref_id=OLD1\r\n" + antennas + "</NOTICE>\r\n" +
               (type == NoticeType::T14 ? "\r\n" : "");
    }
    std::string body() {
        // Drops the file head, keeping everything from the first notice on.
        const std::string& f = file();
        return f.substr(f.find("<NOTICE>"));
    }
};

TEST_F(AntennaCommands, AddPassesOverAnEmptyAntenna) {
    open(NoticeType::T11);
    // A first ADD on an untouched screen adds nothing.
    click("ADD");
    // Values outside the boxes that decide emptiness stay where they are.
    fill({{"gainMax", "12"}, {"noisTmp1", "290"}});
    // gainMax and noisTmp1 do not count toward emptiness, so this ADD is also skipped: no box,
    // nothing kept, and the count stays at 1.
    click("ADD");
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(pending(), "");
    EXPECT_EQ(text("TxtAntennaCnt"), "1");
    EXPECT_EQ(text("gainMax"), "12");
}

TEST_F(AntennaCommands, AddTakesCompleteSectionsInOrderAndCountsThem) {
    open(NoticeType::T14);
    fill({{"pwrtype", "X"}, {"pwrant", "10"}, {"gainMax", "3"}, {"pwrMax", "9"}});
    // The counter starts at 1, and each kept section raises it: two ADDs give 3.
    click("ADD");
    fill({{"pwrtype", "Y"}});
    click("ADD");
    EXPECT_TRUE(heard().empty());
    // Only the first section holds t_pwr_ant and t_gain_max, because ADD cleared those boxes
    // before Y was typed; pwrMax is not written.
    EXPECT_EQ(pending(),
              "<ANTENNA>\r\nt_pwr_xyz=X\r\nt_pwr_ant=10\r\nt_gain_max=3\r\n</ANTENNA>\r\n"
              "<ANTENNA>\r\nt_pwr_xyz=Y\r\n</ANTENNA>\r\n");
    EXPECT_EQ(text("TxtAntennaCnt"), "3");
    EXPECT_EQ(text("pwrtype"), "");
    EXPECT_EQ(text("gainMax"), "");
    // No clearing touches pwrMax.
    EXPECT_EQ(text("pwrMax"), "9");

    // The count is read back from the box: 9 becomes 10.
    form->setText("TxtAntennaCnt", "9");
    fill({{"pwrtype", "Z"}});
    click("ADD");
    EXPECT_EQ(text("TxtAntennaCnt"), "10");
}

TEST_F(AntennaCommands, AddAsksAboutMissingKeysInEveryFormAndLanguage) {
    for (NoticeType type : common::kNoticeTypes) {
        for (const char* language : {"E", "F", "S"}) {
            SCOPED_TRACE(std::string(common::typeText(type)) + " " + language);
            open(type, language);
            fill({{"pwrant", "10"}});
            answer(ui::Answer::Yes);
            click("ADD");
            EXPECT_EQ(heard(), (std::vector<std::string>{"beep", "box"}));
            ASSERT_EQ(host.boxes.size(), 1u);
            const ui::MessageBoxRequest& box = lastBox();
            // The title and text are in English whichever language the form opened in.
            EXPECT_EQ(box.title, "Missing Keys - Antenna");
            EXPECT_EQ(box.icon, ui::Icon::Question);
            EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
            // The list, then the question on a line of its own.
            EXPECT_EQ(box.text.substr(0, kHeading.size()), kHeading);
            const std::string question = "\r\nDo you want to edit the antenna section?";
            EXPECT_EQ(box.text.substr(box.text.size() - question.size()), question);
            // Yes: nothing changes.
            EXPECT_EQ(pending(), "");
            EXPECT_EQ(text("TxtAntennaCnt"), "1");
            EXPECT_EQ(text("pwrant"), "10");
        }
    }
}

TEST_F(AntennaCommands, AddKeepsAnIncompleteSectionWithItsErrorBlock) {
    open(NoticeType::T14);
    form->state.noticeCounter = 3;
    fill({{"pwrant", "10"}});
    answer(ui::Answer::No);
    click("ADD");
    EXPECT_EQ(heard(), (std::vector<std::string>{"beep", "box"}));
    // The box lists the one missing key, with the question on the next line.
    EXPECT_EQ(lastBox().text, kHeading + "   Type of power 8\r\n"
                                         "Do you want to edit the antenna section?");
    // No keeps the section with an error block naming notice 3, the count rises to 2, and the
    // screen is cleared.
    EXPECT_EQ(pending(), "<ANTENNA>\r\nt_pwr_ant=10\r\n"
                         "======= Notice: 3 Antenna section error messages ==============\r\n" +
                             kHeading + "   Type of power 8\r\n</ANTENNA>\r\n");
    EXPECT_EQ(text("TxtAntennaCnt"), "2");
    EXPECT_EQ(text("pwrant"), "");
}

TEST_F(AntennaCommands, AKeptSectionWithNothingToWriteStillHasItsErrorBlock) {
    // ZONE chosen with no zone: the radius left from a circle is not written.
    open(NoticeType::T13);
    select({"zone"});
    fill({{"Rradius", "25"}});
    answer(ui::Answer::No);
    click("ADD");
    // Only the error block is written, listing all three missing keys.
    EXPECT_EQ(pending(), "<ANTENNA>\r\n"
                         "======= Notice: 1 Antenna section error messages ==============\r\n" +
                             kHeading +
                             "   Type of power 8\r\n"
                             "   Nominal radius 4d - ERROR\r\n"
                             "   Area of the Transmitting station(s) 4e\r\n"
                             "</ANTENNA>\r\n");
    EXPECT_EQ(text("Rradius"), "");
}

TEST_F(AntennaCommands, AddEmptiesTheSixthRowLists) {
    open(NoticeType::T11);
    fill({{"pwrtype", "X"}, {"antDir", "ND"}});
    form->combo("Rsite6").addItem("SIX");
    form->combo("Rctry6").addItem("ABC");
    form->combo("REW6").addItem("E");
    form->combo("RNS6").addItem("N");
    click("ADD");
    // The sixth row's list items give an RX_STATION with zero coordinates as a POINT.
    EXPECT_EQ(pending(), "<ANTENNA>\r\nt_pwr_xyz=X\r\nt_ant_dir=ND\r\n<RX_STATION>\r\n"
                         "t_site_name=SIX\r\nt_ctry=ABC\r\nt_long=+000\r\nt_lat=+000\r\n"
                         "t_geo_type=POINT\r\n</RX_STATION>\r\n</ANTENNA>\r\n");
    // After the ADD, all four lists are empty.
    for (const char* list : {"Rsite6", "Rctry6", "REW6", "RNS6"})
        EXPECT_EQ(form->combo(list).count(), 0) << list;
}

TEST_F(AntennaCommands, TheAntennaOnScreenIsWrittenLast) {
    open(NoticeType::T14);
    withdrawNotice();
    fill({{"pwrtype", "X"}});
    click("ADD");
    fill({{"pwrtype", "Y"}});
    click("ADD");
    fill({{"pwrtype", "Z"}, {"gainType", "I"}});
    click("Next");
    EXPECT_TRUE(heard().empty());
    // Two kept sections come first, then the screen's section as the third.
    EXPECT_EQ(body(), withdrawBlock(NoticeType::T14, "<ANTENNA>\r\nt_pwr_xyz=X\r\n</ANTENNA>\r\n"
                                                     "<ANTENNA>\r\nt_pwr_xyz=Y\r\n</ANTENNA>\r\n"
                                                     "<ANTENNA>\r\nt_pwr_xyz=Z\r\nt_gain_type=I\r\n"
                                                     "</ANTENNA>\r\n"));
    // Both sections are cleared once the notice is in the file.
    EXPECT_EQ(text("pwrtype"), "");
    // After the write the count returns to 1 and nothing is pending.
    EXPECT_EQ(text("TxtAntennaCnt"), "1");
    EXPECT_EQ(pending(), "");
}

TEST_F(AntennaCommands, AnEmptyAntennaOnScreenAddsNoSection) {
    // MULTIPOINT gives an area block without data; the check finds nothing.
    open(NoticeType::T11);
    withdrawNotice();
    select({"multipt"});
    fill({{"gainMax", "12"}});
    click("Next");
    EXPECT_TRUE(heard().empty());
    // No box appears, and the notice has no antenna part.
    EXPECT_EQ(body(), withdrawBlock(NoticeType::T11, ""));
    EXPECT_EQ(text("gainMax"), "");
}

TEST_F(AntennaCommands, ReceivingCoordinatesWithoutAStationAreAskedAboutNotDropped) {
    // Row 1 under POINT gives no station without a site or country, so the
    // antenna would give no text; the check still sees the coordinates.
    open(NoticeType::T11);
    withdrawNotice();
    fill({{"RDeg1", "005"}, {"RMin1", "30"}, {"Rsec1", "12"}, {"REW1", "E"}});
    answer(ui::Answer::Yes);
    click("Next");
    EXPECT_EQ(heard(), (std::vector<std::string>{"beep", "box"}));
    EXPECT_EQ(lastBox().title, "Missing Keys - Antenna");
    // Yes stops the save: the coordinates stay on screen, and the notice counter is still 1.
    EXPECT_TRUE(stopped);
    EXPECT_EQ(text("RDeg1"), "005");
    EXPECT_EQ(form->state.noticeCounter, 1);
}

TEST_F(AntennaCommands, MissingKeysAtSaveByForm) {
    struct Case {
        NoticeType type;
        const char* title;
        const char* question;
        std::string missing;
        bool errorBlock;
    };
    // T12 and T13 under ZONE without a zone, T11 with no option chosen.
    const std::vector<Case> cases{
        {NoticeType::T11, "Missing Keys - Antenna", "Do you want to edit the antenna section?",
         "   Type of power  8\r\n   Directivity of the antenna  9\r\n"
         "   Receiving station(s)  5a\r\n   Geographic area  5b\r\n   Coordinates  5c\r\n",
         true},
        {NoticeType::T12, "Missing Keys", "Do you want to edit the antenna?",
         "   Type of power 8\r\n   Directivity of the antenna 9\r\n"
         "   Area of the Receiving station(s) 5d\r\n",
         false},
        {NoticeType::T13, "Missing Keys", "Do you want to edit the antenna?",
         "   Type of power 8\r\n   Area of the Transmitting station(s) 4e\r\n", false},
        {NoticeType::T14, "Missing Keys", "Do you want to edit the antenna?",
         "   Type of power 8\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(common::typeText(c.type));
        open(c.type, "F");
        form->state.noticeCounter = 2;
        withdrawNotice();
        if (c.type == NoticeType::T12 || c.type == NoticeType::T13) select({"zone"});
        fill({{"pwrant", "10"}});
        const std::string& missing = c.missing;
        answer(ui::Answer::No);
        click("Next");
        EXPECT_EQ(heard(), (std::vector<std::string>{"beep", "box"}));
        EXPECT_EQ(lastBox().title, c.title);
        EXPECT_EQ(lastBox().icon, ui::Icon::Question);
        // Each missing line ends in "\r\n", so the question starts on a line of its own.
        EXPECT_EQ(lastBox().text, kHeading + missing + c.question);
        const std::string errorBlock =
            c.errorBlock ? "======= Notice: 2 Antenna section error messages ==============\r\n" +
                               kHeading + missing
                         : "";
        EXPECT_EQ(body(), withdrawBlock(c.type, "<ANTENNA>\r\nt_pwr_ant=10\r\n" + errorBlock +
                                                    "</ANTENNA>\r\n"));
    }
}

TEST_F(AntennaCommands, YesAtSaveStopsTheWholeSave) {
    open(NoticeType::T12);
    withdrawNotice();
    fill({{"pwrtype", "X"}, {"antDir", "ND"}, {"Rradius", "5"}, {"RCEW", "E"}, {"RCNS", "N"}});
    click("ADD");
    // The complete section is kept, and the count goes from 1 to 2.
    EXPECT_EQ(text("TxtAntennaCnt"), "2");
    const std::string added = pending();
    fill({{"pwrant", "10"}, {"Rzone2", "ZB"}});
    select({"zone"});

    answer(ui::Answer::Yes);
    click("Next");
    EXPECT_EQ(heard(), (std::vector<std::string>{"beep", "box"}));
    // After Yes, every count, pending section and screen value is left as before the click.
    EXPECT_TRUE(stopped);
    // The head only: no notice reached the file.
    EXPECT_EQ(file().find("<NOTICE>"), std::string::npos);
    EXPECT_EQ(form->state.noticeCounter, 1);
    EXPECT_EQ(text("NtcCount"), "1");
    EXPECT_EQ(pending(), added);
    EXPECT_EQ(text("TxtAntennaCnt"), "2");
    EXPECT_EQ(text("pwrant"), "10");
    EXPECT_EQ(text("Rzone2"), "ZB");
    EXPECT_EQ(text("trgadmRefID"), "OLD1");

    // Finish asks again; Yes keeps the form and its file open.
    answer(ui::Answer::Yes);
    click("Finish");
    // The Yes at Finish keeps both the window and its output file open, so the notice can still be
    // saved.
    EXPECT_FALSE(window().isClosed());
    EXPECT_TRUE(form->state.outputFileOpen());

    // Completed, the notice goes out with the added section first.
    fill({{"pwrtype", "Y"}, {"antDir", "ND"}});
    click("Next");
    EXPECT_FALSE(stopped);
    // The section kept by ADD comes before the screen's section.
    EXPECT_EQ(body(), withdrawBlock(NoticeType::T12,
                                    added + "<ANTENNA>\r\nt_pwr_xyz=Y\r\nt_pwr_ant=10\r\n"
                                            "t_ant_dir=ND\r\n<RX_STATION>\r\nt_geo_type=ZONE\r\n"
                                            "t_zone_id=ZB\r\n</RX_STATION>\r\n</ANTENNA>\r\n"));
}

} // namespace
