// The value forms of the notice file, as tables of typed text and written value.
#include "writer/format.hpp"
#include "writer/notice_text.hpp"
#include "writer/output_file.hpp"

#include <gtest/gtest.h>

using namespace vek::writer;

namespace {

// The key is not trimmed: the tail's "t_num_notices " keeps its blank, which gives "t_num_notices
// = 3".
TEST(FormatKeyLine, WritesKeyValueAndCrLfOrNothing) {
    EXPECT_EQ(formatKeyLine("t_adm", "XYZ"), "t_adm=XYZ\r\n");
    EXPECT_EQ(formatKeyLine("t_adm", ""), "");
    // Blanks are a value: only an exactly empty text is dropped.
    EXPECT_EQ(formatKeyLine("t_elev", "  "), "t_elev=  \r\n");
    EXPECT_EQ(formatKeyLine("t_num_notices ", " 3"), "t_num_notices = 3\r\n");
}

TEST(FormatDate, JoinsThePartsAsTypedOrGivesNothing) {
    struct Case {
        const char *year, *month, *day, *expected;
    };
    // The parts are joined with '-' and never padded. If any part is empty, the whole date is
    // empty.
    const Case cases[] = {
        {"2002", "4", "6", "2002-4-6"}, {"2002", "04", "26", "2002-04-26"},
        {"2002", "4", "", ""},          {"", "4", "26", ""},
        {"2002", "", "26", ""},         {"", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(c.year, c.month, c.day), c.expected)
            << c.year << "|" << c.month << "|" << c.day;
}

TEST(FormatOpHours, SplitsHhmmAndPadsShortNumbers) {
    struct Case {
        const char *hours, *expected;
    };
    // Texts shorter than four get leading zeros first, so "800" becomes "0800", which gives
    // "08:00". The split always falls after the first two characters, with no range check, so
    // "0975" gives "09:75".
    const Case cases[] = {
        {"0800", "08:00"},
        {"2400", "24:00"},
        {"0000", "00:00"},
        {"0975", "09:75"},
        // A number typed without its leading zeros still means hhmm.
        {"800", "08:00"},
        {"30", "00:30"},
        {"5", "00:05"},
        {"0", "00:00"},
        // Other texts the hours rule lets through keep the plain split.
        {"12.5", "12:.5"},
        {"1e3", "1e:3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatOpHours(c.hours), c.expected) << c.hours;
}

TEST(ConvertToMHz, ScalesByTheUnitLetterInAnyCase) {
    // k divides by 1000, G multiplies by 1000 and M leaves the value as it is, in either case. Any
    // other unit, an empty one, or a longer one gives 0.
    EXPECT_DOUBLE_EQ(convertToMHz(150, "k"), 0.15);
    EXPECT_DOUBLE_EQ(convertToMHz(150, "K"), 0.15);
    EXPECT_DOUBLE_EQ(convertToMHz(100.5, "M"), 100.5);
    EXPECT_DOUBLE_EQ(convertToMHz(100.5, "m"), 100.5);
    EXPECT_DOUBLE_EQ(convertToMHz(2, "g"), 2000);
    EXPECT_DOUBLE_EQ(convertToMHz(2, "G"), 2000);
    EXPECT_EQ(convertToMHz(2, "X"), 0);
    EXPECT_EQ(convertToMHz(2, ""), 0);
    EXPECT_EQ(convertToMHz(2, "kk"), 0);
}

TEST(FrequencyText, ShortestTextInMHzWithoutExponentOrMinusZero) {
    struct Case {
        const char *frequency, *unit, *expected;
    };
    // The reading skips blanks and stops at the first character that is not part of a number
    // ("12abc" gives 12, "abc" gives 0). The result is written in plain decimal without an
    // exponent, and -0 comes out as "0". 1.005 G is expected as 1005 rather than the raw product's
    // digits.
    const Case cases[] = {
        {"150", "k", "0.15"},
        {"1.005", "G", "1005"}, // the product has more than 15 significant digits
        {"100.5", "M", "100.5"},
        {"100", "M", "100"},
        {"100.50", "m", "100.5"},
        {"0.001", "k", "0.000001"},
        {"1e-7", "k", "0.0000000001"},
        {"9999999999", "G", "9999999999000"},
        {"1e20", "M", "100000000000000000000"},
        {"-0", "M", "0"},
        {"-0", "k", "0"},
        {"-1e-7", "k", "-0.0000000001"},
        {"-5", "k", "-0.005"},
        {" 1 2 5", "k", "0.125"}, // blanks do not stop the reading
        {"12abc", "M", "12"},
        {"abc", "M", "0"},
        {"100", "Q", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frequencyText(c.frequency, c.unit), c.expected) << c.frequency << " " << c.unit;
}

TEST(WithCrLf, EveryLineEndBecomesCrLf) {
    // An existing CRLF stays one line end. A lone LF or CR becomes CRLF, so "\n\r\n" gives two
    // CRLFs.
    EXPECT_EQ(withCrLf("a\r\nb"), "a\r\nb");
    EXPECT_EQ(withCrLf("a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(withCrLf("a\rb"), "a\r\nb");
    EXPECT_EQ(withCrLf("a\n\r\nb"), "a\r\n\r\nb");
    EXPECT_EQ(withCrLf("plain"), "plain");
}

TEST(HeadAndTail, HoldTheirFixedLines) {
    // The time parts arrive as year, month, day, hour, minute, second and are written
    // day/month/year-hh:mm:ss with zero padding.
    EXPECT_EQ(headText({2002, 4, 26, 14, 5, 9}, "clerk7", "XYZ"),
              "File captured on 26/04/2002-14:05:09\r\n"
              "Processed by clerk7\r\n"
              "<HEAD>\r\n"
              "t_adm=XYZ\r\n"
              "</HEAD>\r\n");
    // No notices means no tail. Otherwise the tail ends with an empty line.
    EXPECT_EQ(tailText(0), "");
    EXPECT_EQ(tailText(1), "<TAIL>\r\nt_num_notices = 1\r\n</TAIL>\r\n\r\n");
    EXPECT_EQ(tailText(40000), "<TAIL>\r\nt_num_notices = 40000\r\n</TAIL>\r\n\r\n");
}

TEST(NoticeErrorHeader, CarriesTheNoticeNumber) {
    EXPECT_EQ(noticeErrorHeader(3),
              "############## Notice: #3 notice level error msgs ################\r\n");
}

} // namespace
