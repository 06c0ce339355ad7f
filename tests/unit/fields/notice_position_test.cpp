// The station position of the four forms: degrees, minutes and seconds tested on
// their whole-number reading at the bounds, T11's three-character degrees and
// their language, the hemisphere letters, and T14's radius.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

// Number fields keep their text as typed, accepted or refused.

const std::string kNumerical = "Value must be numerical";
// Shared by the four minute and second fields, in both the longitude and the latitude group.
const std::string kMinSec = "Value must be between [0,59]";
const std::string kLat = "Value must be between [0,90]";
const std::string kLong = "Value must be between [0,180]";
// Only T11's longitude degrees give this message, and it stays in English in French too.
const std::string kDDD = "The longitude degrees must be entered as DDD";

// Each FieldCase reads as field, typed text, expected shown text and expected box, with "" for an
// accepted leave; the shown text always equals the typed one here, so no field reformats a number.
TEST(PositionFields, MinutesSecondsAndLatitudeDegreesAtTheirBounds) {
    // Two characters at most: the boxes take no more.
    std::vector<FieldCase> cases;
    // The four fields share one table because they keep the same rule and the same bounds.
    for (const char* field : {"min", "sec", "LMin", "Lsec"}) {
        // .5 reads as 0 (halves go to the even neighbour), -0 as 0.
        for (const char* good : {"0", "59", "00", "05", "5", "-0", ".4", ".5", " 7", "+5", "1."})
            cases.push_back({field, good, good, ""});
        // 60 is the first value above the bound and -1 the first below it; both pass the numeric
        // test, so the range message is the one given.
        for (const char* bad : {"60", "-1", "99"})
            cases.push_back({field, bad, bad, kMinSec});
        // A blank alone is no number, although " 7" passes; "-" lacks digits, "1," is grouping and
        // "&H" is a hex prefix, and none of these is accepted.
        for (const char* bad : {"ab", "1a", " ", "-", "1,", "&H"})
            cases.push_back({field, bad, bad, kNumerical});
    }
    // ".5" rounds to 0 by the even-neighbour rule, so it lies inside [0,90].
    for (const char* good : {"0", "90", "45", ".5"})
        cases.push_back({"Ldeg", good, good, ""});
    // "-5" is a number, so the sign gets past the numeric test and the range test refuses it.
    for (const char* bad : {"91", "-5", "99"})
        cases.push_back({"Ldeg", bad, bad, kLat});
    // A letter is refused with the numeric message before any range is looked at.
    cases.push_back({"Ldeg", "9x", "9x", kNumerical});
    // The same table runs on each form in turn, one form per checkFields call.
    for (NoticeType type : kAllForms)
        checkFields({type}, cases);
}

// T11 is left out because its degrees also carry the three-character rule tested below.
TEST(PositionFields, LongitudeDegreesAtTheirBoundsOutsideT11) {
    for (NoticeType type : {NoticeType::T12, NoticeType::T13, NoticeType::T14})
        checkFields({type}, {
                                {"deg", "0", "0", ""},
                                {"deg", "5", "5", ""},
                                {"deg", "12", "12", ""},
                                {"deg", "180", "180", ""},
                                {"deg", "1.5", "1.5", ""},
                                {"deg", "1e2", "1e2", ""},
                                {"deg", "181", "181", kLong},
                                {"deg", "200", "200", kLong},
                                {"deg", "-1", "-1", kLong},
                                {"deg", "2e2", "2e2", kLong},
                                {"deg", "ab", "ab", kNumerical},
                                {"deg", "1 2", "1 2", kNumerical},
                                // Past the 16-bit reading: no number, no crash.
                                {"deg", "9e9", "9e9", kNumerical},
                                {"deg", "1e5", "1e5", kNumerical},
                            });
}

// Only T14 has the radius field.
TEST(PositionFields, T14RadiusIsAnyNumberAsTyped) {
    // Nothing reads it as a whole number: no range, no sign, no 16-bit limit.
    std::vector<FieldCase> cases;
    // "1e300" and the thirty-digit text pass even though they lie far beyond the 16-bit limit that
    // the degree fields keep.
    for (const char* good : {"12.5", "-5", "0", "9e9", "1e300", "123456789012345678901234567890"})
        cases.push_back({"radius", good, good, ""});
    // "1e999" has the number format yet is refused as no number, unlike "1e300".
    for (const char* bad : {"abc", "12a", " ", "1,5", "1e999"})
        cases.push_back({"radius", bad, bad, kNumerical});
    checkFields({NoticeType::T14}, cases);
}

// A wrong length is only judged once the text is a number and lies inside [0,180]; "12" gets the
// DDD message, not a range one.
TEST(PositionFields, T11LongitudeDegreesAreThreeCharactersInRange) {
    checkFields({NoticeType::T11}, {
                                       {"deg", "012", "012", ""},
                                       {"deg", "000", "000", ""},
                                       {"deg", "180", "180", ""},
                                       // Three characters, read as 2 and 0.
                                       {"deg", "1.5", "1.5", ""},
                                       {"deg", "0.5", "0.5", ""},
                                       {"deg", " 12", " 12", ""},
                                       {"deg", "12", "12", kDDD},
                                       {"deg", "5", "5", kDDD},
                                       {"deg", "181", "181", kLong},
                                       {"deg", "-10", "-10", kLong},
                                       {"deg", "2e2", "2e2", kLong},
                                       // The numeric test comes before the length.
                                       {"deg", "ab", "ab", kNumerical},
                                       {"deg", "a", "a", kNumerical},
                                       {"deg", "9e9", "9e9", kNumerical},
                                       {"deg", "1e5", "1e5", kNumerical},
                                   });
}

// In French the numeric and range texts are translated and the title is "Erreur", but the DDD text
// stays English.
TEST(PositionFields, T11LongitudeDegreesFollowTheLanguage) {
    // box is the whole expected box, written as icon|title|text.
    struct LanguageCase {
        std::string language;
        std::string typed;
        std::string box;
    };
    const LanguageCase cases[] = {
        {"F", "ab", "exclamation|Erreur|La valeur doit être numerique"},
        {"F", "12", "exclamation|Erreur|" + kDDD},
        {"F", "181", "exclamation|Erreur|La valeur doit être entre [0,180]"},
        // Spanish has no texts of its own: English rather than an empty box.
        {"S", "ab", "exclamation|Error|" + kNumerical},
        {"S", "12", "exclamation|Error|" + kDDD},
        {"S", "181", "exclamation|Error|" + kLong},
    };
    for (const LanguageCase& c : cases) {
        // Tags any failure with the form, language, field and typed text.
        SCOPED_TRACE(trace(NoticeType::T11, c.language, "deg", c.typed));
        // The refused outcome keeps the typed text in the field together with the expected box.
        EXPECT_EQ(leave(NoticeType::T11, c.language, "deg", c.typed),
                  refused("deg", c.box, c.typed));
    }
}

// Apart from T11's degrees, a refusal keeps its English text under F and S in every form.
TEST(PositionFields, OtherRefusalsSpeakEnglishInEveryLanguage) {
    for (NoticeType type : kAllForms) {
        for (const char* language : {"F", "S"}) {
            SCOPED_TRACE(trace(type, language, "", ""));
            EXPECT_EQ(leave(type, language, "min", "60"),
                      refused("min", boxOf(type, kMinSec), "60"));
            EXPECT_EQ(leave(type, language, "Ldeg", "x"),
                      refused("Ldeg", boxOf(type, kNumerical), "x"));
            // The letter is upper-cased before it is refused, so the kept text is "X".
            EXPECT_EQ(leave(type, language, "EW1", "x"),
                      refused("EW1", boxOf(type, "Value can only be E or W"), "X"));
        }
    }
    // Only T11's degrees follow the language.
    for (NoticeType type : {NoticeType::T12, NoticeType::T13, NoticeType::T14})
        EXPECT_EQ(leave(type, "F", "deg", "181"), refused("deg", boxOf(type, kLong), "181"));
    EXPECT_EQ(leave(NoticeType::T14, "S", "radius", "x"),
              refused("radius", boxOf(NoticeType::T14, kNumerical), "x"));
}

// Runs only in English; the language of these refusals is covered above.
TEST(PositionFields, HemisphereLettersAreUpperCasedAndChecked) {
    struct Letter {
        std::string field;
        std::string message;
        std::vector<std::string> good;
        std::vector<std::string> bad;
    };
    // Each bad list holds a letter that the other hemisphere field accepts, such as "n" for EW1,
    // so each field is shown to check its own pair.
    const Letter letters[] = {
        {"EW1", "Value can only be E or W", {"e", "w", "E", "W"}, {"x", " ", "n", "-"}},
        {"NS1", "Value can only be N or S", {"n", "s", "N", "S"}, {"x", " ", "e", "1"}},
    };
    // Mirrors the field's upper-casing; the cast to unsigned char keeps std::toupper defined for
    // every char value.
    const auto upper = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    for (NoticeType type : kAllForms) {
        for (const Letter& l : letters) {
            for (const std::string& good : l.good) {
                SCOPED_TRACE(trace(type, "E", l.field, good));
                // An accepted letter is shown upper-cased: "e" becomes "E".
                EXPECT_EQ(leave(type, "E", l.field, good), accepted(upper(good)));
            }
            for (const std::string& bad : l.bad) {
                SCOPED_TRACE(trace(type, "E", l.field, bad));
                // A refused letter is also upper-cased before the box, so " " stays " " and "x"
                // becomes "X".
                EXPECT_EQ(leave(type, "E", l.field, bad),
                          refused(l.field, boxOf(type, l.message), upper(bad)));
            }
        }
    }
}

// An empty text passes with neither beep nor box in every field, form and language.
TEST(PositionFields, EveryFieldAcceptsAnEmptyTextSilently) {
    for (NoticeType type : kAllForms) {
        std::vector<std::string> fields = {"deg",  "min",  "sec",  "EW1",
                                           "Ldeg", "LMin", "Lsec", "NS1"};
        // Only T14 has the radius field.
        if (type == NoticeType::T14) fields.push_back("radius");
        for (const char* language : {"E", "F", "S"})
            for (const std::string& field : fields) {
                SCOPED_TRACE(trace(type, language, field, ""));
                EXPECT_EQ(leave(type, language, field, ""), accepted(""));
            }
    }
}

} // namespace
} // namespace vek::test
