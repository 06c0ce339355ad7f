// The antenna itself: directivity, azimuth, beamwidth, elevation, the type and
// value of the maximum gain, T11's polarization, and the rotation mark with its
// sector. Numbers are tested as numbers only, with no range; T11's directivity,
// azimuth and beamwidth follow the language.
#include "common/value_checks.hpp"
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vek::fields {

namespace {

const Message kDirectivity{"Value can only be ND or D", "La valeur doit être ND ou D",
                           "El valor solo puede ser ND o D"};

bool isR(std::string_view text) {
    return text == "R";
}

bool isD(std::string_view text) {
    return text == "D";
}

} // namespace

void addAntennaRules(RuleBook& book, common::NoticeType type) {
    using common::NoticeType;
    if (type == NoticeType::T13) return;
    if (type == NoticeType::T14) {
        // T14 knows the gain type D alone and keeps a refused letter.
        book.push_back(letterRow("gainType", isD, inEnglish("Value can only be D")));
        book.push_back(row("gainMax", false, {numeric(kNumerical)}));
        return;
    }
    const bool t11 = type == NoticeType::T11;
    const std::optional<Style> inLanguage =
        t11 ? std::optional<Style>(Style::LanguageError) : std::nullopt;
    const Message& numerical = t11 ? kNumericalInLanguage : kNumerical;

    Rule directivity = letterRow("antDir", common::isValidAntDir,
                                 t11 ? kDirectivity : inEnglish(kDirectivity.english));
    directivity.style = inLanguage;
    book.push_back(directivity);
    for (const char* field : {"azmMax", "beamwdth"}) {
        Rule number = row(field, false, {numeric(numerical)});
        number.style = inLanguage;
        book.push_back(number);
    }
    for (const char* field : {"elev", "gainMax", "max_fr", "max_to"})
        book.push_back(row(field, false, {numeric(kNumerical)}));

    // A refused gain type is emptied: the operator starts the letter again.
    Rule gain =
        letterRow("gainType", common::isValidGainType, inEnglish("Value can only be I or D"));
    gain.clearOnRefusal = true;
    book.push_back(gain);
    book.push_back(letterRow("rot", isR, inEnglish("Value can only be R")));
    if (t11) book.push_back(row("polar", true, {}));
}

} // namespace vek::fields
