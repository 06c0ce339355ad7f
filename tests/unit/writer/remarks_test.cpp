// Remarks that a reader of the file would take for its own tags or key lines are
// refused at save; every other remark is written as typed.
#include "writer/remarks.hpp"
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

using namespace vek;
using common::NoticeType;

namespace {

TEST(RemarksLines, TagsAndKeyLinesReadAsTheFilesOwnBlanksAndCaseAside) {
    const std::pair<const char*, bool> cases[] = {
        // Tags of the file, and any name in tag form.
        {"</NOTICE>", true},
        {"<NOTICE>", true},
        {"<tail>", true},
        {"  <TAIL>\t", true},
        {"\xC2\xA0</Antenna>\xC2\xA0", true},
        {"<RX_STATION>", true},
        {"<x>", true},
        {"<3>", true},
        {"\v<COORD>\f", true},
        // Key lines, with or without blanks before "=", whatever follows it.
        {"t_action=ADD", true},
        {"T_ACTION=ADD", true},
        {"  t_num_notices = 9", true},
        {"t_forged =1", true},
        {"t_=", true},
        {"t_a\t=", true},
        {"t_x=<see>", true},
        // Half a tag or half a key, or one inside a sentence.
        {"old=7.5 MHz, new <see t_x>", false},
        {"<- as agreed", false},
        {"a<b", false},
        {"x=y", false},
        {"<>", false},
        {"</>", false},
        {"<NOTICE", false},
        {"NOTICE>", false},
        {"< NOTICE>", false},
        {"</ NOTICE>", false},
        {"<RX STATION>", false},
        {"<NOTICE> as sent", false},
        {"<café>", false},
        {"t_action", false},
        {"t_action: ADD", false},
        {"t_ action=ADD", false},
        {"tx_action=ADD", false},
        {"see t_action=ADD", false},
        {"t-action=ADD", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& [line, reads] : cases)
        EXPECT_EQ(writer::readsAsFileLine(line), reads) << '"' << line << '"';
}

TEST(RemarksLines, TheFirstForgedLineIsNamedAsTypedWhateverTheLineEnds) {
    EXPECT_EQ(writer::forgedRemarksLine(""), std::nullopt);
    EXPECT_EQ(writer::forgedRemarksLine("As agreed\r\nold=7.5 <see t_x>\r\n"), std::nullopt);
    EXPECT_EQ(writer::forgedRemarksLine("As agreed\r\n t_action = MODIFY\r\n</NOTICE>"),
              " t_action = MODIFY");
    EXPECT_EQ(writer::forgedRemarksLine("a\rb\n<TAIL>\r\nc"), "<TAIL>");
    EXPECT_EQ(writer::forgedRemarksLine("\r\n\r\n<x>"), "<x>");
    // A line end inside a tag breaks it into lines that are no tags.
    EXPECT_EQ(writer::forgedRemarksLine("<NOT\r\nICE>"), std::nullopt);
}

class RemarksAtSave : public test::WriterFixture, public ::testing::Test {
protected:
    void withdrawal(NoticeType type, const char* remarks) {
        open(type);
        fill({{"nAdm", "XYZ"}, {"trgadmRefID", "OLD1"}, {"TxtRemarks", remarks}});
        host.take();
    }
};

TEST_F(RemarksAtSave, ARefusalComesOnlyForANoticeToBeWrittenAndBeforeTheMissingKeys) {
    const std::string refusal =
        "box A line of the remarks must not read as a tag or a key line: \"<TAIL>\"";
    for (NoticeType type : {NoticeType::T11, NoticeType::T12, NoticeType::T13, NoticeType::T14}) {
        SCOPED_TRACE(common::typeText(type));
        // No intent: only the intent's own box.
        withdrawal(type, "<TAIL>");
        click("Next");
        EXPECT_EQ(host.take(),
                  (std::vector<std::string>{"beep", "box An intent has to be selected"}));
        // A notice lacking keys: the remarks come first, and no question is asked.
        select({"Int_Add"});
        fill({{"freq", "100"}, {"Units1", "M"}});
        click("Next");
        EXPECT_EQ(host.take(), (std::vector<std::string>{"beep", refusal}));
        EXPECT_TRUE(stopped);
        EXPECT_EQ(focused(), "TxtRemarks");
        EXPECT_EQ(host.boxes.back().icon, ui::Icon::Exclamation);
        EXPECT_EQ(host.boxes.back().title, std::optional<std::string>("Error"));
        EXPECT_EQ(form->state.noticeCounter, 1);
        EXPECT_EQ(text("TxtRemarks"), "<TAIL>");
    }
}

TEST_F(RemarksAtSave, MendedRemarksAreWrittenAsTyped) {
    withdrawal(NoticeType::T12, "ok\r\n t_adm=ABC");
    select({"Int_Wdraw", "Prov2"});
    click("Finish");
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{
                  "beep", "box A line of the remarks must not read as a tag or a key line: \" "
                          "t_adm=ABC\""}));
    EXPECT_EQ(file().find("t_adm=ABC"), std::string::npos);
    form->setText("TxtRemarks", "ok\r\nsee t_adm=ABC <x");
    click("Finish");
    EXPECT_FALSE(stopped);
    EXPECT_NE(file().find("t_notice_type=T12\r\nok\r\nsee t_adm=ABC <x\r\nt_action=WITHDRAW"),
              std::string::npos);
}

} // namespace
