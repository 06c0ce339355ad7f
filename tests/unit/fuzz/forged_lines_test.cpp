// The file checker against lines that read as the program's own tags and key
// lines: remarks that forge them are found, the program's own lines in every
// section it writes pass, and remarks that only hold "=" or "<" pass too.
#include "fuzz/file_check.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHead = "File captured on 09/12/2026-14:05:09\r\nProcessed by clerk7\r\n"
                          "<HEAD>\r\nt_adm=XYZ\r\n</HEAD>\r\n";

std::string lines(std::initializer_list<const char*> texts) {
    std::string out;
    for (const char* text : texts)
        out.append(text).append("\r\n");
    return out;
}

// A T11 notice as the writer lays it out: remarks, the date of notice and the
// action, the repeated keys, the coordination block, an antenna added before
// with its error block, the antenna on screen with its rotation and a
// multipoint, and the notice's error block.
std::string t11Notice(const std::string& remarks) {
    return "<NOTICE>\r\nt_notice_type=T11\r\n" + remarks +
           lines({"t_d_adm_ntc=2026-12-9",
                  "t_action=ADD",
                  "t_fragment=NTFD_RR",
                  "t_prov=RR11.2",
                  "t_is_resub=FALSE",
                  "t_freq_assgn=100",
                  "t_nat_srv=CP",
                  "t_nat_srv=CV",
                  "t_call_sign=ABC1",
                  "t_call_sign=ABC2",
                  "t_site_name=Paris",
                  "t_ctry=F",
                  "t_long=+0453015",
                  "t_lat=+301559.5",
                  "t_op_agcy=1",
                  "t_op_agcy=2",
                  "<COORD>",
                  "t_coord_prov=RR9.21",
                  "t_adm=F",
                  "t_adm=G",
                  "</COORD>",
                  "<ANTENNA>",
                  "t_pwr_xyz=X",
                  "<RX_STATION>",
                  "t_noise_temp=100",
                  "t_site_name=Site A",
                  "t_ctry=F",
                  "t_long=-1795959",
                  "t_lat=+900000",
                  "t_geo_type=POINT",
                  "</RX_STATION>",
                  "======= Notice: 1 Antenna section error messages ==============",
                  "The following mandatory keys are missing",
                  "   Beamwidth  9c",
                  "</ANTENNA>",
                  "<ANTENNA>",
                  "t_pwr_xyz=Y",
                  "t_ant_dir=D",
                  "<ROTATIONAL>",
                  "t_azm_fr=0",
                  "t_azm_to=180",
                  "</ROTATIONAL>",
                  "<RX_STATION>",
                  "t_noise_temp=100",
                  "t_geo_type=MULTIPOINT",
                  "<POINT>",
                  "t_long=+005-0.400",
                  "t_lat=+3015",
                  "</POINT>",
                  "<POINT>",
                  "t_long=+0053015",
                  "t_lat=+30159",
                  "</POINT>",
                  "</RX_STATION>",
                  "</ANTENNA>",
                  "############## Notice: #1 notice level error msgs ################",
                  "The following mandatory keys are missing",
                  "   Address code  12b",
                  "</NOTICE>"});
}

std::string tail(int count) {
    return "<TAIL>\r\nt_num_notices = " + std::to_string(count) + "\r\n</TAIL>\r\n\r\n";
}

std::string kindIn(const std::string& bytes) {
    auto finding = vek::fuzz::checkOutputFile(bytes);
    return finding ? finding->kind : "";
}

TEST(FileCheckForgedLines, TheProgramsOwnLinesPassInEverySection) {
    const std::string t13 =
        "<NOTICE>\r\nt_notice_type=T13\r\n" +
        lines({"t_action=MODIFY", "t_trg_adm_ref_id=OLD1", "t_trg_long=+1800000",
               "t_trg_lat=-0900000", "<ANTENNA>", "t_pwr_xyz=Z", "<TX_STATION>", "t_geo_type=ZONE",
               "t_zone_id=XZONE", "</TX_STATION>", "<TX_STATION>", "t_geo_type=CIRCLE",
               "t_radius=5", "t_long=+00159", "t_lat=-000", "</TX_STATION>", "</ANTENNA>",
               "</NOTICE>"});
    const std::string t14 =
        "<NOTICE>\r\nt_notice_type=T14\r\n" +
        lines({"t_action=ADD", "t_prov=RR11.17", "t_fragment=NTFD_RR", "t_trg_geo_type=ZONE",
               "t_trg_zone_id=ZA", "t_geo_type=CIRCLE", "t_long=+1000", "t_lat=+1000",
               "t_radius=100", "<ANTENNA>", "t_pwr_xyz=X", "t_gain_type=I", "<RX_STATION>",
               "t_geo_type=ZONE", "t_zone_id=ZB", "</RX_STATION>", "</ANTENNA>", "</NOTICE>", ""});
    EXPECT_EQ(kindIn(kHead + t11Notice("") + t11Notice("") + tail(2)), "");
    EXPECT_EQ(kindIn(kHead + t13 + tail(1)), "");
    EXPECT_EQ(kindIn(kHead + t14 + t14 + tail(2)), "");
}

// A remark may hold "=" and "<" anywhere a reader takes no tag or key line from
// them: not the whole line a tag, not "t_", a name and blanks before "=".
TEST(FileCheckForgedLines, RemarksThatReadAsNoLineOfTheFilePass) {
    const char* const remarks[] = {
        "old=7.5 MHz, new <see t_x>",
        "<- as agreed",
        "x=y",
        "a<b",
        "t_x y=1",
        "tx_action=ADD",
        "= t_action=ADD",
        "note: t_action=ADD",
        "t_action",
        "t_",
        "<TAIL",
        "TAIL>",
        "< NOTICE >",
        "<see note>",
        "<>",
        "</>",
        "<a-b>",
        "<NOTICE> and more",
        "",
        "   ",
        "\xA0remark",
        "R\xE9sum\xE9: 5 < 7 > 3",
    };
    for (const char* remark : remarks) {
        EXPECT_EQ(kindIn(kHead + t11Notice(std::string(remark) + "\r\n") + tail(1)), "") << remark;
    }
    EXPECT_EQ(kindIn(kHead + t11Notice(lines({"x=y", "", "a<b"})) + tail(1)), "");
}

TEST(FileCheckForgedLines, RemarksThatReadAsTagsOrKeyLinesAreFound) {
    const char* const outside = "line outside a notice";
    const char* const tagForm = "tag not in the program's form";
    const char* const unknownTag = "unknown tag";
    const char* const keyForm = "key line not in the program's form";
    const char* const misplaced = "key outside its section";
    const char* const beforeAction = "notice key before its action";
    const std::pair<const char*, const char*> cases[] = {
        // The program's own lines as it writes them: what they break.
        {"</NOTICE>", outside},
        {"<NOTICE>", "tag opened inside a notice"},
        {"<TAIL>", "tag opened inside a notice"},
        {"</ANTENNA>", "tags closed out of order"},
        {"<RX_STATION>", "section opened out of its place"},
        // The notice's keys then stand in the opened section.
        {"<ANTENNA>", misplaced},
        {"<COORD>", misplaced},
        {"t_action=ADD", "t_action repeated in a notice"},
        {"t_notice_type=T11", "t_notice_type repeated in a notice"},
        {"t_freq_assgn=100", beforeAction},
        {"t_d_adm_ntc=2026-12-9", beforeAction},
        {"t_op_hh_fr=25:00", beforeAction},
        {"t_pwr_xyz=X", misplaced},
        {"t_adm=XYZ", misplaced},
        {"t_num_notices=1", misplaced},
        // Blanks at either end, another case.
        {" <tail> ", tagForm},
        {"<Notice>", tagForm},
        {"\xA0</head>\xA0", tagForm},
        {"\t<POINT>", tagForm},
        {"\v</NOTICE>\f", tagForm},
        {"T_NUM_NOTICES = 9", keyForm},
        {"t_num_notices = 1", keyForm},
        {"  t_forged =1", keyForm},
        {"T_Action=WITHDRAW", keyForm},
        {"t_action =ADD", keyForm},
        {"t_action\xA0=ADD", keyForm},
        // Tags and keys the program never writes.
        {"<x>", unknownTag},
        {"<FORGED>", unknownTag},
        {"</rx_station2>", unknownTag},
        {"t_forged=1", "unknown key"},
        {"t_=", "unknown key"},
    };
    for (const auto& [remark, kind] : cases) {
        const std::string bytes = kHead + t11Notice(std::string(remark) + "\r\n") + tail(1);
        EXPECT_EQ(kindIn(bytes), kind) << remark;
    }
    // Found among harmless lines too, on its own line.
    auto finding =
        vek::fuzz::checkOutputFile(kHead + t11Notice(lines({"As agreed", "<x>", "x=y"})) + tail(1));
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->detail, "line 9: \"<x>\"");
}

// The notice's keys start at its date of notice, written just before its
// action, or at its action; remarks come before them.
TEST(FileCheckForgedLines, TheNoticeKeysStartAtTheDateOfNoticeOrTheAction) {
    const std::string start = kHead + "<NOTICE>\r\nt_notice_type=T12\r\nsome remark\r\n";
    const std::string end = "</NOTICE>\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {lines({"t_d_adm_ntc=2026-12-9", "t_action=ADD"}), ""},
        {lines({"t_action=ADD"}), ""},
        {lines({"t_d_adm_ntc=2026-12-9", "more remarks", "t_action=ADD"}),
         "notice key before its action"},
        {lines({"t_d_adm_ntc=2026-12-9", "t_d_adm_ntc=2026-12-9", "t_action=ADD"}),
         "notice key before its action"},
        {lines({"t_action=ADD", "t_action=ADD"}), "t_action repeated in a notice"},
        // The values of the notice's keys keep their shapes.
        {lines({"t_d_adm_ntc=2026-12-9a", "t_action=ADD"}), "date value out of shape"},
        {lines({"t_action=ADD", "t_long=east"}), "coordinate value out of shape"},
        // Without an action no key line can be told from a remark: each is taken
        // for the program's.
        {lines({"t_op_hh_fr=25:00"}), "hours value out of shape"},
    };
    for (const auto& [own, kind] : cases)
        EXPECT_EQ(kindIn(start + own + end), kind) << own;
}

// Sections and keys only where the writer puts them, whatever wrote them.
TEST(FileCheckForgedLines, SectionsAndKeysOutOfTheirPlaceAreFound) {
    const std::string start = kHead + "<NOTICE>\r\nt_notice_type=T12\r\nt_action=ADD\r\n";
    const std::string end = "</NOTICE>\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {lines({"<ANTENNA>", "t_pwr_xyz=X", "<POINT>", "t_long=+0000", "</POINT>", "</ANTENNA>"}),
         "section opened out of its place"},
        {lines({"<ROTATIONAL>", "t_azm_fr=0", "</ROTATIONAL>"}), "section opened out of its place"},
        {lines({"<ANTENNA>", "<COORD>", "t_adm=F", "</COORD>", "</ANTENNA>"}),
         "section opened out of its place"},
        {lines({"<COORD>", "<ANTENNA>", "t_pwr_xyz=X", "</ANTENNA>", "</COORD>"}),
         "antenna section outside a notice's level"},
        {lines({"<ANTENNA>", "t_azm_fr=0", "</ANTENNA>"}), "key outside its section"},
        {lines({"<ANTENNA>", "t_pwr_xyz=X", "<RX_STATION>", "t_pwr_ant=1", "</RX_STATION>",
                "</ANTENNA>"}),
         "key outside its section"},
        {lines({"<COORD>", "t_nat_srv=CP", "</COORD>"}), "key outside its section"},
        {lines({"<ANTENNA>", "t_pwr_xyz=X", "   t_pwr_ant =1", "</ANTENNA>"}),
         "key line not in the program's form"},
        {lines({"<ANTENNA>", "t_pwr_xyz=X", "<rotational>", "</ROTATIONAL>", "</ANTENNA>"}),
         "tag not in the program's form"},
    };
    for (const auto& [own, kind] : cases)
        EXPECT_EQ(kindIn(start + own + end), kind) << own;
}

} // namespace
