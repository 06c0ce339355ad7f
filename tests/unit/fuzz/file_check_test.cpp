// The randomized operator's judge of output files: what it lets pass and what it
// calls a fault.
#include "fuzz/file_check.hpp"

#include <gtest/gtest.h>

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

} // namespace
