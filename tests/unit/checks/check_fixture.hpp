// A notice form without field rules, filled directly as a table case needs it,
// and the texts the completeness checks are expected to give.
#pragma once

#include "checks/notice_checks.hpp"
#include "support/form_fixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace vek::checks {

inline void PrintTo(const KeyCheck& check, std::ostream* out) {
    switch (check.verdict) {
    case KeyCheck::Verdict::NothingEntered:
        *out << "nothing entered";
        return;
    case KeyCheck::Verdict::NoIntent:
        *out << "no intent";
        return;
    case KeyCheck::Verdict::Judged:
        *out << "judged, missing " << ::testing::PrintToString(check.missing);
        return;
    }
}

} // namespace vek::checks

namespace vek::test {

using common::NoticeType;
using Texts = std::vector<std::pair<std::string, std::string>>;

// A column per notice type, in the order T11, T12, T13, T14.
template <class T> using PerType = std::array<T, 4>;
inline std::size_t column(NoticeType type) {
    return static_cast<std::size_t>(type);
}

// A notice that every rule of its type accepts, whatever its intent: each
// characteristic in the notice's own box, the recorded assignment left empty,
// a sideband emission with its reference frequency, and an antenna on screen.
inline const Texts kCompleteNotice{
    {"freq", "145.5"}, {"Units1", "M"},       {"stnCls", "FX"},   {"bdwdth", "12K5"},
    {"emi", "J3E"},    {"freqCarr", "145.4"}, {"Units2", "M"},    {"natSrv1", "CV"},
    {"natSrv2", "CO"}, {"addr_cde", "AB"},    {"ophhFr", "0000"}, {"ophhTo", "2400"},
    {"dUseDD", "01"},  {"dUseMM", "06"},      {"dUseYY", "2026"}, {"deg", "12"},
    {"min", "30"},     {"sec", "15"},         {"EW1", "E"},       {"Ldeg", "45"},
    {"LMin", "10"},    {"Lsec", "05"},        {"NS1", "N"},       {"pwrtype", "X"},
};
// The station's site and country; T14 has none.
inline const Texts kCompleteSite{{"ctry", "F"}, {"siteName", "PARIS"}};

inline const char* const kIntents[] = {"Int_Add", "Int_Mod", "Int_Sup", "Int_Wdraw"};

class CheckFixture : public FormFixture {
public:
    forms::NoticeForm& open(NoticeType type, const std::string& language = "E") {
        return FormFixture::open(type, language, {});
    }

    bool has(const std::string& name) { return window().find(name) != nullptr; }

    // Empties a box, or clears an option.
    void blank(const std::string& name) {
        if (auto* option = dynamic_cast<ui::OptionButton*>(&control(name)))
            option->setValue(false);
        else
            form->setText(name, "");
    }
    void set(const Texts& texts) {
        for (const auto& [name, text] : texts)
            form->setText(name, text);
    }

    // The complete notice of the form's type with the provision option given
    // ("" for none).
    void fillComplete(const std::string& provision = "Prov1") {
        set(kCompleteNotice);
        if (form->type() != NoticeType::T14) set(kCompleteSite);
        if (!provision.empty()) form->option(provision).setValue(true);
    }

    void choose(const std::string& intent) { form->option(intent).setValue(true); }
};

inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The missing-keys text of these finding lines; "" for none.
inline std::string missing(const std::vector<std::string>& lines) {
    if (lines.empty()) return "";
    std::vector<std::string> all{checks::kMissingHeading};
    all.insert(all.end(), lines.begin(), lines.end());
    return crlfLines(all);
}

// What a check found, as the tests expect it: a judged section with these
// missing keys ("" when complete), nothing entered, or no intent chosen.
inline checks::KeyCheck judged(std::string missingKeys) {
    return {.missing = std::move(missingKeys)};
}
inline const checks::KeyCheck kNothingEntered{.verdict = checks::KeyCheck::Verdict::NothingEntered};
inline const checks::KeyCheck kNoIntent{.verdict = checks::KeyCheck::Verdict::NoIntent};

inline const std::string kAntennaLine = "   ANTENNA section";
inline const std::string kProvisionLine = "   One of the Provisions must be selected";

// The type has no box a key case needs: the case does not apply.
inline const char* const kNoBox = nullptr;

// The finding line of a key on each notice type.
using Line = PerType<const char*>;

// One mandatory key taken away from a complete notice.
struct KeyCase {
    std::vector<std::string> blank; // boxes emptied after the complete notice
    Texts set;                      // then these texts
    Line line;                      // the one finding expected; "" for none
    std::string provision = "Prov1";
};

inline std::string describe(const KeyCase& c) {
    std::string text = "provision \"" + c.provision + "\", emptied";
    for (const auto& name : c.blank)
        text += " " + name;
    text += ", set";
    for (const auto& [name, value] : c.set)
        text += " " + name + "=\"" + value + "\"";
    return text;
}

inline std::string typeName(const ::testing::TestParamInfo<NoticeType>& param) {
    return std::string(common::typeText(param.param));
}

inline const auto kAllTypes =
    ::testing::Values(NoticeType::T11, NoticeType::T12, NoticeType::T13, NoticeType::T14);

} // namespace vek::test
