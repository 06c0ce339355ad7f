// The randomized operator's judge of output files: what it lets pass and what it
// calls a fault.
#include "fuzz/file_check.hpp"

#include "common/coordinates.hpp"
#include "common/numbers.hpp"
#include "writer/format.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::string kHead = "File captured on 09/12/2026-14:05:09\r\nProcessed by clerk7\r\n"
                          "<HEAD>\r\nt_adm=XYZ\r\n</HEAD>\r\n";
const std::string kT12 = "<NOTICE>\r\nt_notice_type=T12\r\nt_action=WITHDRAW\r\n"
                         "<ANTENNA>\r\nt_pwr_xyz=X\r\n<RX_STATION>\r\nt_geo_type=ZONE\r\n"
                         "</RX_STATION>\r\n</ANTENNA>\r\n</NOTICE>\r\n";
const std::string kT14 = "<NOTICE>\r\nt_notice_type=T14\r\nt_action=ADD\r\n</NOTICE>\r\n\r\n";

std::string tail(int count) {
    return "<TAIL>\r\nt_num_notices = " + std::to_string(count) + "\r\n</TAIL>\r\n\r\n";
}

TEST(FileCheck, WellFormedFilesPassAndCountTheirNotices) {
    struct Case {
        std::string bytes;
        int notices;
    };
    const Case cases[] = {
        {kHead, 0},
        {kHead + kT12 + kT12, 2},
        {kHead + kT12 + tail(1), 1},
        {kHead + kT14 + kT14 + tail(2), 2},
        // Remarks and error blocks are free lines inside a notice.
        {kHead +
             "<NOTICE>\r\nt_notice_type=T11\r\nsome remark\r\n   ANTENNA section\r\n</NOTICE>\r\n",
         1},
    };
    for (const Case& c : cases) {
        int notices = -1;
        auto finding = vek::fuzz::checkOutputFile(c.bytes, &notices);
        EXPECT_FALSE(finding) << finding->kind << " in\n" << c.bytes;
        EXPECT_EQ(notices == -1 ? 0 : notices, c.notices) << c.bytes;
    }
}

TEST(FileCheck, EveryFaultIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty file"},
        {kHead.substr(0, 30), "last line without its line end"},
        {kHead.substr(0, 59), "head not whole"},
        {kHead + "<NOTICE>\r\nt_notice_type=T12\r\nt_action=WITHDRAW\r\n",
         "torn notice at the end"},
        {kHead + kT12 + kT12.substr(0, 10) + kT12, "notice without its type"},
        {kHead + kT12 + "<TAIL>\r\n", "tail not whole or not last"},
        {kHead + kT12 + tail(2), "tail does not count the notices"},
        {kHead + tail(0), "tail after no notice"},
        {kHead + kT12 + tail(1) + kT12, "tail not whole or not last"},
        {kHead + "t_freq=1\r\n", "line outside a notice"},
        {kHead + "<NOTICE>\r\nt_notice_type=T12\r\n<ANTENNA>\r\n</ANTENNA>\r\n</NOTICE>\r\n",
         "empty antenna section"},
        {kHead + "<NOTICE>\r\nt_notice_type=T12\r\n<ANTENNA>\r\n<POINT>\r\n</ANTENNA>\r\n",
         "tags closed out of order"},
        {kHead + kT12 + kT14, "notices of two types"},
        {kHead + kT14.substr(0, kT14.size() - 2), "T14 notice without its empty line"},
        {kHead + "t_x=a\nb\r\n", "line end other than CR LF"},
        {kHead + "t_x=\x81\r\n", "byte outside Windows-1252"},
    };
    for (const auto& [bytes, kind] : cases) {
        auto finding = vek::fuzz::checkOutputFile(bytes);
        ASSERT_TRUE(finding) << kind;
        EXPECT_EQ(finding->kind, kind) << bytes;
    }
}

// A file of one T12 notice: its action, then these lines of its own, then an
// antenna whose receiving station holds `station`.
std::string noticeWith(const std::string& own, const std::string& station = "") {
    return kHead + "<NOTICE>\r\nt_notice_type=T12\r\nt_action=MODIFY\r\n" + own +
           "<ANTENNA>\r\nt_pwr_xyz=X\r\n<RX_STATION>\r\n" + station +
           "t_geo_type=CIRCLE\r\n</RX_STATION>\r\n</ANTENNA>\r\n</NOTICE>\r\n";
}

std::string line(const std::string& key, const std::string& value) {
    return key + "=" + value + "\r\n";
}

// The kind found in a notice holding the key line, or "" for none.
std::string kindOf(const std::string& own, const std::string& station = "") {
    auto finding = vek::fuzz::checkOutputFile(noticeWith(own, station));
    return finding ? finding->kind : "";
}

TEST(FileCheck, ValuesInTheirShapePass) {
    const std::pair<const char*, const char*> cases[] = {
        // The hours rule reads hhmm as one number up to 2400, minutes past 59 included.
        {"t_op_hh_fr", "00:00"},
        {"t_op_hh_to", "24:00"},
        {"t_trg_op_hh_fr", "23:99"},
        // Dates as typed: digits alone, leading zeros kept.
        {"t_d_inuse", "2026-12-9"},
        {"t_d_inuse", "1999-01-31"},
        // Coordinates: three parts run together, as typed or as read with the
        // zeros the reading dropped; a part may be a negative fraction.
        {"t_long", "+0053015"},
        {"t_trg_lat", "-90000"},
        {"t_lat", "+5.4-0.40"},
        {"t_trg_long", "+00-300"},
        {"t_freq_assgn", "100"},
        {"t_freq_carr", "0.0015"},
        {"t_trg_freq_assgn", "-1000000000000000000000"},
        // Numbers as typed where the rule takes only a number.
        {"t_op_agcy", " 7 "},
        {"t_radius", "-1.5E+3"},
        {"t_pwr_ant", ".5"},
        {"t_gain_max", "5."},
        // Keys without a shape are free.
        {"t_noise_temp", "abc"},
        {"t_hgt_agl", "25:00"},
    };
    for (const auto& [key, value] : cases)
        EXPECT_EQ(kindOf(line(key, value)), "") << key << "=" << value;
    EXPECT_EQ(kindOf("", line("t_long", "-1795959") + line("t_lat", "+000")), "");
}

TEST(FileCheck, ValuesOutOfShapeAreFound) {
    struct Case {
        const char* key;
        const char* value;
        const char* kind;
    };
    const char* const hours = "hours value out of shape";
    const char* const date = "date value out of shape";
    const char* const coordinate = "coordinate value out of shape";
    const char* const frequency = "frequency value out of shape";
    const char* const number = "number value out of shape";
    // clang-format off
    const Case cases[] = {
        // What a skipped hours rule lets through: 2500, "ab", "1a", 2401, "8:0".
        {"t_op_hh_to", "25:00", hours}, {"t_op_hh_fr", "ab:", hours}, {"t_trg_op_hh_to", "1a:", hours},
        {"t_trg_op_hh_fr", "24:01", hours}, {"t_op_hh_fr", "8:0", hours}, {"t_op_hh_fr", "", hours},
        {"t_d_inuse", "2026-13-1", date}, {"t_d_inuse", "2026-12-00", date},
        {"t_d_adm_ntc", "2026-1a-9", date}, {"t_d_inuse", "26-12-9", date}, {"t_d_inuse", "2026-12", date},
        // No hemisphere sign, blanks, too few parts, an exponent, a lone point.
        {"t_long", "0453015", coordinate}, {"t_lat", "+45 30 15", coordinate},
        {"t_trg_long", "+45", coordinate}, {"t_trg_lat", "+1e3015", coordinate},
        {"t_long", "+45..3015", coordinate},
        {"t_freq_assgn", "1E3", frequency}, {"t_freq_carr", "1,5", frequency},
        {"t_trg_freq_assgn", "-0", frequency}, {"t_freq_assgn", "0100", frequency},
        {"t_freq_assgn", "1.50", frequency},
        {"t_op_agcy", "1a", number}, {"t_pwr_dbw", "1e", number}, {"t_elev", "  ", number},
        {"t_azm_fr", "1 2", number}, {"t_bmwdth", "+", number},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(kindOf(line(c.key, c.value)), c.kind) << c.key << "=" << c.value;
    // Inside a section as at the notice's level, with the line and its text.
    EXPECT_EQ(kindOf("", line("t_lat", "+45")), coordinate);
    auto finding = vek::fuzz::checkOutputFile(noticeWith(line("t_op_hh_to", "25:00")));
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->detail, "line 9: \"t_op_hh_to=25:00\"");
}

// The remarks open a notice as free lines; the notice's keys start at its date
// of notice or its action.
TEST(FileCheck, RemarksBeforeTheActionAreFree) {
    const std::string remarks = "t_op_hh_fr=25:00\r\nt_action=ADD\r\nt_long=east\r\n";
    const std::string start = kHead + "<NOTICE>\r\nt_notice_type=T12\r\n" + remarks;
    const std::string end = "</NOTICE>\r\n";
    auto kind = [](const std::string& bytes) {
        auto finding = vek::fuzz::checkOutputFile(bytes);
        return finding ? finding->kind : "";
    };
    EXPECT_EQ(kind(start + "t_d_adm_ntc=2026-12-9\r\nt_action=ADD\r\n" + end), "");
    EXPECT_EQ(kind(start + "t_d_adm_ntc=2026-12-9a\r\nt_action=ADD\r\n" + end),
              "date value out of shape");
    EXPECT_EQ(kind(start + "t_action=ADD\r\nt_long=east\r\n" + end),
              "coordinate value out of shape");
}

// What the program's own writers make of any text, refused or not, keeps the
// shape of formatted values: a judge stricter than the writer would call every
// file of a run faulty.
TEST(FileCheck, FormattedValuesAlwaysPass) {
    // clang-format off
    const std::vector<std::string> typed = {
        "", "0", "00", "000", "0000", "5", "05", "005", "59", "180", "5.4", "-0.4", "-0.5",
        "+12", " 5", " 100 ", "5a", "1e1", "1E3", "2e-2", ".5", "5.", "-0", "abc", "1e309",
        "0.0001", "-181", "00-5", "1,5", "\u00e95", std::string(20, '9')};
    // clang-format on
    for (const std::string& degrees : typed)
        for (const std::string& minutes : typed)
            for (const std::string& seconds : typed)
                for (const char* hemisphere : {"N", "w"}) {
                    const std::string value =
                        vek::common::formatCoordinate(degrees, minutes, seconds, hemisphere);
                    ASSERT_EQ(kindOf(line("t_lat", value)), "") << value;
                }
    for (const std::string& text : typed)
        for (const char* unit : {"k", "M", "G", "x"}) {
            const std::string value = vek::writer::frequencyText(text, unit);
            EXPECT_EQ(kindOf(line("t_freq_assgn", value)), "") << text << " " << unit;
        }
    // A number kept as typed is in shape exactly when the numeric test takes it;
    // only a number too large to be finite is left to the rule.
    for (const std::string& text : typed) {
        const bool fits = vek::common::isNumeric(text) || text == "1e309";
        EXPECT_EQ(kindOf(line("t_op_agcy", text)), fits ? "" : "number value out of shape") << text;
    }
}

// The hours the rule takes pass once written, with or without their leading
// zeros; the numbers past 2400 it refuses are found.
TEST(FileCheck, WrittenHoursPassUpTo2400) {
    for (int hhmm = 0; hhmm <= 9999; ++hhmm) {
        std::string digits = std::to_string(hhmm);
        const std::string padded = std::string(4 - digits.size(), '0') + digits;
        for (const std::string& typed : {digits, padded}) {
            const std::string kind = kindOf(line("t_op_hh_fr", vek::writer::formatOpHours(typed)));
            ASSERT_EQ(kind, hhmm <= 2400 ? "" : "hours value out of shape") << typed;
        }
    }
}

} // namespace
