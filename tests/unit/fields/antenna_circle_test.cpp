// The circle of T12 and T13: its centre tested box by box, the latitude
// degrees as a latitude, and a radius of any number.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

const std::string kNumerical = "Value must be numerical";
const std::string kMinSec = "Value must be between [0,59]";

TEST(CircleFields, CentreAndRadiusGiveTheSameResultsInT12AndT13) {
    std::vector<FieldCase> cases{
        {"RCDeg", "180", "180", ""},
        {"RCDeg", "0", "0", ""},
        {"RCDeg", "181", "181", "Value must be between [0,180]"},
        {"RCDeg", "-1", "-1", "Value must be between [0,180]"},
        {"RCDeg", "9e9", "9e9", kNumerical},
        // A latitude: a centre at 95 degrees lies nowhere.
        {"RCLdeg", "90", "90", ""},
        {"RCLdeg", "95", "95", "Value must be between [0,90]"},
        {"RCLdeg", "-1", "-1", "Value must be between [0,90]"},
        {"RCLdeg", "x", "x", kNumerical},
        {"RCsec", ".5", ".5", ""},
        {"RCMin", "5a", "5a", kNumerical},
        {"RCEW", "e", "E", ""},
        {"RCEW", "x", "X", "Value can only be E or W"},
        {"RCNS", "s", "S", ""},
        {"RCNS", "e", "E", "Value can only be N or S"},
        // No range and no sign test.
        {"Rradius", "12.5", "12.5", ""},
        {"Rradius", "-5", "-5", ""},
        {"Rradius", "1e999", "1e999", kNumerical},
        {"Rradius", "abc", "abc", kNumerical},
    };
    for (const char* field : {"RCMin", "RCsec", "RCLMin", "RCLsec"}) {
        cases.push_back({field, "59", "59", ""});
        cases.push_back({field, "60", "60", kMinSec});
    }
    for (const char* field :
         {"RCDeg", "RCMin", "RCsec", "RCEW", "RCLdeg", "RCLMin", "RCLsec", "RCNS", "Rradius"})
        cases.push_back({field, "", "", ""});
    checkFields({NoticeType::T12, NoticeType::T13}, cases);
}

TEST(CircleFields, MessagesAreEnglishInEveryLanguage) {
    for (NoticeType type : {NoticeType::T12, NoticeType::T13}) {
        SCOPED_TRACE(common::typeText(type));
        EXPECT_EQ(leave(type, "F", "RCLdeg", "91"),
                  refused("RCLdeg", "none|(app)|Value must be between [0,90]", "91"));
    }
}

} // namespace
} // namespace vek::test
