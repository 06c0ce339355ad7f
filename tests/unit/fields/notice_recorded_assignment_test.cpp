// The leave rules of the recorded assignment's fields in the four forms, entered
// under a Mod intent: frequency and unit, classes, codes and T14's zone, hours
// with T11's plain range box, the position at its bounds and T11's
// language-following N/S.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

// The box prefix T11 uses for most of its refusals: an exclamation icon and the title "Error".
const std::string kT11Error = "exclamation|Error|";
// The box prefix with no icon and no title of its own; the other forms use it, and so do the hours
// in every form.
const std::string kPlain = "none|(app)|";

// Upper-cases byte by byte through unsigned char so that std::toupper stays defined for every char
// value.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Every field of the group admits the operator under a Mod intent only; the
// boxes of these cases are given whole.
void check(NoticeType type, const std::string& language, const std::vector<FieldCase>& cases) {
    // Passes the language and the Mod intent, so the group's fields are open to the operator
    // before each leave.
    checkFields({type}, cases, language, "Int_Mod");
}

TEST(RecordedAssignmentFields, FrequencyClassesAndCodes) {
    for (NoticeType type : kAllForms) {
        const bool t11 = type == NoticeType::T11;
        // boxOf puts the form's own icon and title in front of the message.
        const std::string numerical = boxOf(type, "Value must be numerical");
        // Used by the station class and T14's zone; digits are what it refuses.
        const std::string letters = boxOf(type, "Value must have only characters");
        // T11 writes the unit letter k in capitals in its message; T12 does not.
        const std::string unit =
            boxOf(type, t11 ? "Value can only be K, M or G " : "Value can only be k, M or G ");
        // T12 spells the emission field with a capital T.
        const std::string emission = type == NoticeType::T12 ? "TrgEmi" : "trgEmi";
        // The unit, class, bandwidth, emission and zone fields upper-case their text, and a
        // refusal keeps the upper-cased text.
        std::vector<FieldCase> cases = {
            // The reference has no leave rule: anything is kept as typed.
            {"trgadmRefID", "ref-a1 ", "ref-a1 ", ""},
            // Any number, negative or with an exponent; no range and no 16-bit limit.
            {"trgFreq", "100", "100", ""},
            {"trgFreq", "-3", "-3", ""},
            {"trgFreq", "1e5", "1e5", ""},
            {"trgFreq", "9e99", "9e99", ""},
            {"trgFreq", "abc", "abc", numerical},
            {"trgFreq", "1.2.3", "1.2.3", numerical},
            {"trgFreq", " ", " ", numerical},
            {"Unit", "k", "K", ""},
            {"Unit", "m", "M", ""},
            {"Unit", "G", "G", ""},
            {"Unit", "x", "X", unit},
            {"Unit", " ", " ", unit},
            {"trgStnCls", "fx", "FX", ""},
            {"trgStnCls", " -", " -", ""},
            {"trgStnCls", "f1", "F1", letters},
            {"trgBdwdth", "16k0", "16K0", ""},
            {"trgBdwdth", " ", " ", ""},
            {emission, "f3e", "F3E", ""},
            {emission, "9?z", "9?Z", ""},
        };
        // The zone takes letters, hyphens and blanks; a digit gets the letters message.
        if (type == NoticeType::T14) {
            cases.push_back({"trgZoneID", "ab", "AB", ""});
            cases.push_back({"trgZoneID", "a-b c", "A-B C", ""});
            cases.push_back({"trgZoneID", "ab1", "AB1", letters});
        }
        // Only T11 has an operating class; the check is on the letter after upper-casing, and a
        // blank fails.
        if (t11) {
            const std::string opClass = kT11Error + "Value can only be A B or C";
            cases.push_back({"trgOpCls", "b", "B", ""});
            cases.push_back({"trgOpCls", "d", "D", opClass});
            cases.push_back({"trgOpCls", " ", " ", opClass});
        }
        // The position and the hours are left to the tests below.
        check(type, "E", cases);
    }
}

// Even T11 gives the range box with the plain prefix, while its numeric refusal keeps the
// exclamation box.
TEST(RecordedAssignmentFields, HoursRangeIsAPlainBoxInEveryForm) {
    for (NoticeType type : kAllForms) {
        const std::string numerical = boxOf(type, "Value must be numerical");
        const std::string range = kPlain + "Value must be between 0000 and 2400";
        std::vector<FieldCase> cases;
        for (const char* field : {"trgOphhFr", "trgOphhTo"}) {
            // The minutes are not tested; the text stays as typed.
            for (const char* good : {"0000", "2400", "0800", "1260", "0075", "7"})
                cases.push_back({field, good, good, ""});
            // The range box covers more than the value: "1e3" (1000) and "12.5" lie within 0 to
            // 2400 yet are refused with it, and so is " 800".
            for (const char* bad : {"2401", "-1", "12.5", "1e3", " 800"})
                cases.push_back({field, bad, bad, range});
            // Readings too large for a number, "9e9", "1e10" and "9e99", get the numeric message
            // like any text that is no number.
            for (const char* bad : {"12ab", "ab", " ", "9e9", "1e10", "9e99"})
                cases.push_back({field, bad, bad, numerical});
        }
        check(type, "E", cases);
    }
}

TEST(RecordedAssignmentFields, PositionAtItsBounds) {
    for (NoticeType type : kAllForms) {
        const std::string numerical = boxOf(type, "Value must be numerical");
        const std::string longitude = boxOf(type, "Value must be between [0,180]");
        const std::string latitude = boxOf(type, "Value must be between [0,90]");
        const std::string minSec = boxOf(type, "Value must be between [0,59]");
        // trgDeg keeps the [0,180] range with no three-character rule, and that holds in T11 as
        // well.
        std::vector<FieldCase> cases = {
            {"trgDeg", "0", "0", ""},
            {"trgDeg", "180", "180", ""},
            // Read as 2; the box keeps what was typed.
            {"trgDeg", "1.5", "1.5", ""},
            {"trgDeg", "1e2", "1e2", ""},
            {"trgDeg", "181", "181", longitude},
            {"trgDeg", "-1", "-1", longitude},
            {"trgDeg", "2e2", "2e2", longitude},
            {"trgDeg", "1x2", "1x2", numerical},
            {"trgDeg", "ab", "ab", numerical},
            // Beyond the 16-bit reading: refused as no number, never a crash.
            {"trgDeg", "9e9", "9e9", numerical},
            {"trgDeg", "1e5", "1e5", numerical},
            {"trgLdeg", "0", "0", ""},
            {"trgLdeg", "90", "90", ""},
            {"trgLdeg", "91", "91", latitude},
            {"trgLdeg", "-1", "-1", latitude},
            {"trgLdeg", "x", "x", numerical},
        };
        for (const char* field : {"trgMin", "trgsec", "trgLMin", "trgLsec"}) {
            // A leading zero in "07" and a half in ".5" pass; ".5" reads as 0.
            for (const char* good : {"0", "59", ".5", "07"})
                cases.push_back({field, good, good, ""});
            for (const char* bad : {"60", "-1"})
                cases.push_back({field, bad, bad, minSec});
            cases.push_back({field, "5a", "5a", numerical});
        }
        for (const char* good : {"e", "w", "E"})
            cases.push_back({"EW", good, upper(good), ""});
        for (const char* good : {"n", "s", "N"})
            cases.push_back({"NS", good, upper(good), ""});
        // "n" is a valid NS letter but is refused on EW; the bad letters are upper-cased before
        // the box.
        for (const char* bad : {"x", " ", "n"})
            cases.push_back({"EW", bad, upper(bad), boxOf(type, "Value can only be E or W")});
        for (const char* bad : {"x", " ", "e"})
            cases.push_back({"NS", bad, upper(bad), boxOf(type, "Value can only be N or S")});
        check(type, "E", cases);
    }
}

// In T11 under French only NS is translated; EW, degrees, hours and the numeric test stay English,
// and the hours keep their plain box.
TEST(RecordedAssignmentFields, OnlyT11LatitudeHemisphereFollowsTheLanguage) {
    check(NoticeType::T11, "F",
          {
              {"NS", "x", "X", "exclamation|Erreur|La valeur doit être N ou S"},
              {"EW", "x", "X", kT11Error + "Value can only be E or W"},
              {"trgDeg", "181", "181", kT11Error + "Value must be between [0,180]"},
              {"trgOphhFr", "2401", "2401", kPlain + "Value must be between 0000 and 2400"},
              {"trgOphhFr", "ab", "ab", kT11Error + "Value must be numerical"},
          });
    // No Spanish text of its own: English rather than an empty box.
    check(NoticeType::T11, "S", {{"NS", "x", "X", kT11Error + "Value can only be N or S"}});
    // The other forms give plain English boxes under French and Spanish.
    for (NoticeType type : {NoticeType::T12, NoticeType::T13, NoticeType::T14})
        for (const char* language : {"F", "S"}) {
            check(type, language,
                  {
                      {"NS", "x", "X", kPlain + "Value can only be N or S"},
                      {"Unit", "x", "X", kPlain + "Value can only be k, M or G "},
                      {"trgsec", "60", "60", kPlain + "Value must be between [0,59]"},
                      {"trgStnCls", "1", "1", kPlain + "Value must have only characters"},
                  });
        }
}

TEST(RecordedAssignmentFields, EveryFieldAcceptsAnEmptyTextSilently) {
    for (NoticeType type : kAllForms) {
        std::vector<FieldCase> cases;
        std::vector<std::string> fields = {"trgadmRefID", "trgFreq",   "Unit",      "trgStnCls",
                                           "trgBdwdth",   "trgOphhFr", "trgOphhTo", "trgDeg",
                                           "trgMin",      "trgsec",    "EW",        "trgLdeg",
                                           "trgLMin",     "trgLsec",   "NS"};
        // The emission field goes by T12's spelling.
        fields.push_back(type == NoticeType::T12 ? "TrgEmi" : "trgEmi");
        if (type == NoticeType::T11) fields.push_back("trgOpCls");
        if (type == NoticeType::T14) fields.push_back("trgZoneID");
        for (const std::string& field : fields)
            cases.push_back({field, "", "", ""});
        // French is used to show that an empty text is silent whatever the language.
        check(type, "F", cases);
    }
}

} // namespace
} // namespace vek::test
