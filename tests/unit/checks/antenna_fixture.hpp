// Antenna sections of each form and area geometry as the antenna check judges
// them: complete ones to start from, and the fixture that fills them.
#pragma once

#include "check_fixture.hpp"
#include "checks/area_probes.hpp"

#include <string>
#include <vector>

// Their own namespace: other test headers of the program use the same short
// names for other things.
namespace vek::test::antenna {

// The antenna keys each form asks for when nothing else is said: a power type
// and, where the form has it, a non-directional antenna.
inline const PerType<Texts> kCompleteAntenna{{
    {{"pwrtype", "X"}, {"antDir", "ND"}},
    {{"pwrtype", "X"}, {"antDir", "ND"}},
    {{"pwrtype", "X"}},
    {{"pwrtype", "X"}},
}};

// A complete T11 station in row 1, and a complete point 1 (T11 and T12).
inline const Texts kStation1{
    {"Rsite1", "LYON"}, {"Rctry1", "F"},  {"RDeg1", "4"},   {"RMin1", "50"},  {"Rsec1", "10"},
    {"REW1", "E"},      {"RLdeg1", "45"}, {"RLMin1", "45"}, {"RLsec1", "30"}, {"RNS1", "N"}};
inline const Texts kPoint1{{"RDeg1", "4"},   {"RMin1", "50"},  {"Rsec1", "10"},  {"REW1", "E"},
                           {"RLdeg1", "45"}, {"RLMin1", "45"}, {"RLsec1", "30"}, {"RNS1", "N"}};
// A zone, and a circle with its radius and both centre coordinates (T12, T13).
inline const Texts kZone1{{"Rzone1", "F"}};
inline const Texts kCircle{{"Rradius", "50"}, {"RCDeg", "4"},   {"RCMin", "50"},
                           {"RCsec", "10"},   {"RCEW", "E"},    {"RCLdeg", "45"},
                           {"RCLMin", "45"},  {"RCLsec", "30"}, {"RCNS", "N"}};

// The longitude and latitude boxes of a point or station row, as names.
inline std::vector<std::string> longitudeBoxes(int row) {
    const std::string n = std::to_string(row);
    return {"RDeg" + n, "RMin" + n, "Rsec" + n, "REW" + n};
}
inline std::vector<std::string> latitudeBoxes(int row) {
    const std::string n = std::to_string(row);
    return {"RLdeg" + n, "RLMin" + n, "RLsec" + n, "RNS" + n};
}

// An area geometry as the operator leaves the options: the option chosen, ""
// for none.
struct Choice {
    NoticeType type;
    const char* option;
};

inline std::string describe(const Choice& choice) {
    return std::string(common::typeText(choice.type)) + " option \"" + choice.option + "\"";
}

class AntennaFixture : public CheckFixture {
public:
    forms::NoticeForm& open(const Choice& choice, const std::string& language = "E") {
        CheckFixture::open(choice.type, language);
        if (*choice.option != '\0') form->option(choice.option).setValue(true);
        host.take();
        return *form;
    }

    // The form's complete antenna keys and these area texts.
    void fill(const Texts& area) {
        set(kCompleteAntenna[column(form->type())]);
        set(area);
    }
    void blank(const std::vector<std::string>& names) {
        for (const auto& name : names)
            CheckFixture::blank(name);
    }
    // Adds an entry to each of T11's sixth-row lists named, in the order given.
    void addEntries(const Texts& entries) {
        for (const auto& [list, entry] : entries)
            form->combo(list).addItem(entry);
    }

    checks::KeyCheck check() { return checks::missingAntennaKeys(*form); }
};

// One case of a table of area findings: a section built from a complete one,
// tried under each option named, and the findings expected in their order.
struct AreaCase {
    const char* what;
    std::vector<const char*> options; // "" for none
    Texts base;                       // the complete area to start from
    std::vector<std::string> blank;   // then emptied
    Texts set;                        // then typed
    std::vector<std::string> lines;   // none: complete
    Texts entries = {};               // T11 sixth-row list entries
};

inline void expectFindings(NoticeType type, const std::vector<AreaCase>& cases) {
    for (const AreaCase& c : cases) {
        for (const char* option : c.options) {
            SCOPED_TRACE(describe(Choice{type, option}) + ": " + c.what);
            AntennaFixture f;
            f.open({type, option});
            f.fill(c.base);
            f.blank(c.blank);
            f.set(c.set);
            f.addEntries(c.entries);
            EXPECT_EQ(f.check(), judged(missing(c.lines)));
        }
    }
}

} // namespace vek::test::antenna
