// The randomized operator's judge of output files: what it lets pass and what it
// calls a fault.
#include "fuzz/file_check.hpp"
#include "fuzz/value_shapes.hpp"

#include "common/coordinates.hpp"
#include "common/numbers.hpp"
#include "writer/format.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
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
        {kHead + "<NOTICE>\r\nt_notice_type=T12\r\n<ANTENNA>\r\n<ROTATIONAL>\r\n</ANTENNA>\r\n",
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
// antenna holding `antenna` whose receiving station holds `station`.
std::string noticeWith(const std::string& own, const std::string& station = "",
                       const std::string& antenna = "") {
    return kHead + "<NOTICE>\r\nt_notice_type=T12\r\nt_action=MODIFY\r\n" + own +
           "<ANTENNA>\r\nt_pwr_xyz=X\r\n" + antenna + "<RX_STATION>\r\n" + station +
           "t_geo_type=CIRCLE\r\n</RX_STATION>\r\n</ANTENNA>\r\n</NOTICE>\r\n";
}

std::string line(const std::string& key, const std::string& value) {
    return key + "=" + value + "\r\n";
}

// The kind found in a notice holding the lines, or "" for none.
std::string kindOf(const std::string& own, const std::string& station = "",
                   const std::string& antenna = "") {
    auto finding = vek::fuzz::checkOutputFile(noticeWith(own, station, antenna));
    return finding ? finding->kind : "";
}

// The kind found in a notice holding the key line where the program writes that
// key: the antenna's keys in the antenna, the rotation's in its block, the noise
// temperature in a station, the others at the notice's level.
std::string kindOfLine(const std::string& key, const std::string& value) {
    const std::set<std::string> antenna = {"t_pwr_ant", "t_pwr_dbw", "t_pwr_dens", "t_azm_max_e",
                                           "t_bmwdth",  "t_elev",    "t_gain_max", "t_hgt_agl"};
    const std::string text = line(key, value);
    if (antenna.count(key) != 0) return kindOf("", "", text);
    if (key == "t_azm_fr" || key == "t_azm_to")
        return kindOf("", "", "<ROTATIONAL>\r\n" + text + "</ROTATIONAL>\r\n");
    if (key == "t_noise_temp") return kindOf("", text);
    return kindOf(text);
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
        {"t_trg_long", "+00-0.400"},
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
        EXPECT_EQ(kindOfLine(key, value), "") << key << "=" << value;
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
        EXPECT_EQ(kindOfLine(c.key, c.value), c.kind) << c.key << "=" << c.value;
    // Inside a section as at the notice's level, with the line and its text.
    EXPECT_EQ(kindOf("", line("t_lat", "+45")), coordinate);
    auto finding = vek::fuzz::checkOutputFile(noticeWith(line("t_op_hh_to", "25:00")));
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->detail, "line 9: \"t_op_hh_to=25:00\"");
}

// What the program's own writers make of any text keeps the shape of formatted
// values, and of the parts of a coordinate that its boxes' rules took, their
// ranges: a judge stricter than the writer would call every file of a run faulty.
TEST(FileCheck, FormattedValuesAlwaysPass) {
    // clang-format off
    const std::vector<std::string> typed = {
        "", "0", "00", "000", "0000", "5", "05", "005", "59", "180", "5.4", "-0.4", "-0.5",
        "+12", " 5", " 100 ", "5a", "1e1", "1E3", "2e-2", ".5", "5.", "-0", "abc", "1e309",
        "0.0001", "-181", "00-5", "1,5", "\u00e95", std::string(20, '9'),
        // Taken or refused by a rounding half to even, and written to 15 digits.
        "59.4999999999999", "59.49999999999999", "59.5", "58.5", "-0.49999999999999999",
        "-0.5000001", "90.49", "90.5", "180.5", "179.5", "5.9e1", " 59 ", "0059", "00059", "0.0",
        "  0.5", "1e-20", "60", "-1"};
    // clang-format on
    // A part its box's rule takes: none, or a number whose whole-number reading
    // is 0 to `high`.
    auto takes = [](const std::string& text, int high) {
        const auto value = vek::common::readWholeNumber(text);
        return text.empty() ||
               (vek::common::isNumeric(text) && value && *value >= 0 && *value <= high);
    };
    auto taken = [&](int high) {
        std::vector<std::string> parts;
        for (const std::string& text : typed)
            if (takes(text, high)) parts.push_back(text);
        return parts;
    };
    // The value alone, as the file check judges it on any line of that key: tens
    // of thousands of values.
    auto shapeFault = [](const std::string& key, const std::string& value) {
        return vek::fuzz::valueShapeFault(key + "=" + value);
    };
    const std::vector<std::string> minutes = taken(59);
    ASSERT_GT(minutes.size(), 25U);
    for (const auto& [key, high, hemisphere] :
         {std::tuple{"t_long", 180, "w"}, std::tuple{"t_lat", 90, "N"}}) {
        for (const std::string& degrees : taken(high))
            for (const std::string& minute : minutes)
                for (const std::string& second : minutes) {
                    const std::string value =
                        vek::common::formatCoordinate(degrees, minute, second, hemisphere);
                    ASSERT_FALSE(shapeFault(key, value)) << value;
                }
    }
    // Out of shape whatever the boxes hold: any text, refused or not.
    for (const std::string& degrees : typed)
        for (const std::string& minute : typed)
            for (const std::string& second : typed) {
                const std::string value =
                    vek::common::formatCoordinate(degrees, minute, second, "S");
                ASSERT_NE(shapeFault("t_lat", value), "coordinate value out of shape") << value;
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

// A part past its box's range: degrees past 180 or 90, minutes or seconds below
// 0 or past 59, once rounded half to even. The parts run together, so a value
// that some other split puts within the ranges passes.
TEST(FileCheck, CoordinatePartsOutOfTheirRangeAreFound) {
    using vek::common::formatCoordinate;
    const char* const range = "coordinate part out of its range";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        // Seconds and minutes past 59, as a box whose rule did not run leaves them.
        {"t_lat", formatCoordinate("30", "15", "75", "N"), range},
        {"t_lat", formatCoordinate("30", "15", "100000", "N"), range},
        {"t_long", formatCoordinate("045", "30", "75", "E"), range},
        {"t_trg_lat", formatCoordinate("90", "75", "00", "S"), range},
        {"t_lat", "+301559.6", range},
        {"t_lat", "+301559.5", ""},
        // Below 0: the number read rounds to 0 from -0.5 on.
        {"t_trg_long", "+00-300", range},
        {"t_lat", "+30-1.515", range},
        {"t_lat", "+3015-0.6", range},
        {"t_lat", "+3015-0.5", ""},
        // Degrees past their range.
        {"t_long", formatCoordinate("181", "59", "59", "W"), range},
        {"t_lat", formatCoordinate("99", "99", "00", "N"), range},
        {"t_long", "+1800000", ""},
        {"t_lat", "+90059", ""},
        // 18 degrees 06 minutes 000 seconds: taken for what the boxes could give.
        {"t_long", formatCoordinate("180", "60", "00", "E"), ""},
    };
    for (const auto& [key, value, kind] : cases)
        EXPECT_EQ(kindOfLine(key, value), kind) << key << "=" << value;
    // In every block that holds coordinates: the notice, above, a circle, a point.
    const std::string late = line("t_lat", "+301575");
    EXPECT_EQ(kindOf("", late), range);
    EXPECT_EQ(kindOf("", "<POINT>\r\n" + late + "</POINT>\r\n"), range);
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
