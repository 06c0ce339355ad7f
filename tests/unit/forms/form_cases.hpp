// What tells the four notice forms apart, as one case a form for the tests that
// are the same shape for all of them: their data files, groups, clearings and
// counts. A field that a form lacks is left empty.
#pragma once

#include "common/captions.hpp"
#include "support/design_data.hpp"
#include "support/form_fixture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vek::test {

using common::NoticeType;

enum class Clearing { Notice, Antenna };

struct FormCase {
    NoticeType type;
    std::string code; // "T11": names the data files and starts the file name

    // The caption table: its rows by set and by kind of target, and the
    // table's own function besides captionTable(type).
    std::size_t captionRows;
    std::map<std::string, int> captionSets;
    std::map<std::string, int> captionTargets;
    const std::vector<common::CaptionRow>& (*table)();
    // Design names spelt otherwise than in the data files.
    std::map<std::string, std::string> spelling;
    // Captions and tooltips the table never touches, in every language.
    std::map<std::string, std::string> designCaptions;
    std::map<std::string, std::string> designTooltips;

    // The inventory and what the operator finds at opening.
    std::size_t inventoryRows;
    std::map<std::string, std::string> designTexts; // beside the counters and file name
    Names selectedAtStart;
    Names hiddenAtStart; // by their own setting
    Names fixedFont;
    std::vector<std::pair<std::string, std::string>> tabAfter; // focus first, Tab lands on second

    // Layout: controls with column headers' parts, the options of each frame,
    // and some controls of each section.
    Names headers;
    std::map<std::string, Names> optionGroups;
    Names inNotice;  // under Frame1
    Names inAntenna; // under Frame2

    // Clearings. Every box of Frame1 and the remarks is the notice section's,
    // every box of Frame2 but its counter the antenna section's, less what no
    // clearing touches.
    Names untouched;
    std::size_t noticeBoxes;
    std::size_t antennaBoxes;
    std::vector<Clearing> resetOrder;
    Names lists; // list boxes whose entries the antenna clearing empties

    // Hidden while Add is the intent.
    Names recorded;
    // Area geometry: each option of Frame6 with the boxes it hides (the others
    // show them), boxes whose texts the options must leave alone, and labels
    // that stay in sight.
    std::map<std::string, Names> geometry;
    Names geometryKept;
    Names geometryLabels;
};

// Names the case in test output.
inline void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.code;
}

inline std::string caseName(const ::testing::TestParamInfo<FormCase>& info) {
    return info.param.code;
}

// The design's spelling of a name the data files give.
inline std::string spelt(const FormCase& c, const std::string& name) {
    auto it = c.spelling.find(name);
    return it == c.spelling.end() ? name : it->second;
}

// The side column is the same in every form: labels, in red, each over its box
// or button.
inline const Names kSideLabels = {"Label13", "Label14", "Label8",
                                  "Label9",  "Label10", "LblRemarks"};
inline const Names kSideColumn =
    with(kSideLabels, {"FicheroOut", "NtcCount", "Next", "Finish", "New", "TxtRemarks"});
inline const Names kCounters = {"NtcCount", "TxtAntennaCnt", "LblAntennaCnt"};

inline const Names kIntents = {"Int_Add", "Int_Mod", "Int_Sup", "Int_Wdraw"};
inline const Names kRecorded = {"trgadmRefID", "trgFreq",   "Unit",      "trgStnCls",
                                "trgEmi",      "trgBdwdth", "trgOphhFr", "trgOphhTo",
                                "trgDeg",      "trgMin",    "trgsec",    "EW",
                                "trgLdeg",     "trgLMin",   "trgLsec",   "NS"};
inline const Names kPoints =
    numbered({"RDeg", "RMin", "Rsec", "REW", "RLdeg", "RLMin", "RLsec", "RNS"}, 1, 6);
inline const Names kStations = numbered({"Rsite", "Rctry", "noisTmp"}, 1, 6);
inline const Names kSixthRow = numbered(
    {"Rsite", "Rctry", "RDeg", "RMin", "Rsec", "REW", "RLdeg", "RLMin", "RLsec", "RNS", "noisTmp"},
    6, 6);
inline const Names kZones = numbered({"Rzone"}, 1, 24);
inline const Names kCircle = {"RCDeg",  "RCMin",  "RCsec", "RCEW",   "RCLdeg",
                              "RCLMin", "RCLsec", "RCNS",  "Rradius"};

// Controls that every form has in its notice section and in its antenna section.
inline const Names kNoticeCommon = {"Label2", "nAdm", "Frame3",    "Frame5", "trgFreq",
                                    "freq",   "NS1",  "coordProv", "cAdm13", "addr_cde"};
inline const Names kAntennaCommon = {"pwrtype", "TxtAntennaCnt", "ADD", "pwrMax"};

// Design captions no caption table touches, the same in every form, and T13's
// and T14's header over the antenna rows.
inline const std::map<std::string, std::string> kDesignCaptions = {
    {"Next", "&Next >>"}, {"New", "&Reset"},  {"Int_Add", "Add"}, {"Int_Mod", "Mod"},
    {"Int_Sup", "Sup"},   {"Label41", "12a"}, {"Label42", "12b"}};
inline const std::string kReceivingHeader =
    "1a                            k/M/G     1b                               k/M/G           6a"
    "               6b                               7a                                          "
    "               10b  ";

inline std::map<std::string, std::string> with(std::map<std::string, std::string> captions,
                                               const std::map<std::string, std::string>& more) {
    captions.insert(more.begin(), more.end());
    return captions;
}

// clang-format off
inline const FormCase kT11{
    .type = NoticeType::T11,
    .code = "T11",
    .captionRows = 77,
    .captionSets = {{"title", 1}, {"caption", 25}, {"tooltip", 51}},
    .captionTargets = {{"window", 1}, {"label", 19}, {"option", 5}, {"button", 1}, {"text", 51}},
    .table = &common::captionTableT11,
    .spelling = {},
    .designCaptions = with(kDesignCaptions, {
        {"ADD", "&Add"}, {"Prov1", "RR11.2"}, {"Prov2", "RR9.21"},
        {"Label6", "0-1a                     k/M/G         0-6a                         0-7a       "
                   "                0-7b                  0-10b"},
        {"Label7", "7f"},
        {"Label16", "1a                        k/M/G     1b                          k/M/G        "
                    "    6a                   6b                               7a                 "
                    "         7b                   10b                                 7e   "},
        {"Label31", "4a"}, {"Label32", "4b"}, {"Label38", "9ea"}, {"Label39", "11 "},
        {"Label43", "8                 8a                        8b         E/I            8ab"},
        {"Label64", "9d           9e                                   5g"},
        {"Label73", "9k"},
    }),
    .designTooltips = {},
    .inventoryRows = 173,
    .designTexts = {{"stnCls", "FX"}},
    .selectedAtStart = {},
    .hiddenAtStart = {"coordProv", "Label39", "RowAntenna5", "pwrMax"},
    .fixedFont = {"emi"},
    // Tab passes over the unseen power box: the file name comes after the remarks.
    .tabAfter = {{"TxtRemarks", "FicheroOut"}},
    .headers = {"Label6", "Label12", "Label16", "Label27", "Label33", "Label43", "Label51",
                "Label64", "Label67", "Label69"},
    .optionGroups = {{"Frame3", kIntents}, {"Frame4", {"Prov1", "Prov2"}},
                     {"Frame5", {"FirstNtf", "Re_Sub"}}, {"Frame6", {"Rpoint", "multipt"}}},
    .inNotice = with(kNoticeCommon, {"stnCls", "engDisp", "stateID"}),
    .inAntenna = with(kAntennaCommon, {"pwrDens", "distMax", "Frame6", "Rsite1", "noisTmp6",
                                       "LineAntenna"}),
    .untouched = {"nAdm", "FicheroOut", "pwrMax", "dNtcYY"},
    .noticeBoxes = 69,
    .antennaBoxes = 73 + 11,
    .resetOrder = {Clearing::Antenna, Clearing::Notice},
    .lists = kSixthRow,
    .recorded = with(kRecorded, {"trgOpCls"}),
    .geometry = {{"Rpoint", {}}, {"multipt", kStations}},
    .geometryKept = kPoints,
    .geometryLabels = {"Frame6"},
};

inline const FormCase kT12{
    .type = NoticeType::T12,
    .code = "T12",
    .captionRows = 72,
    .captionSets = {{"title", 1}, {"caption", 28}, {"tooltip", 43}},
    .captionTargets = {{"window", 1}, {"label", 21}, {"option", 6}, {"button", 1}, {"text", 42},
                       {"list", 1}},
    .table = &common::captionTableT12,
    // The layout spells the recorded emission box TrgEmi where the texts say trgEmi.
    .spelling = {{"trgEmi", "TrgEmi"}},
    .designCaptions = with(kDesignCaptions, {
        {"ADD", "&ADD"}, {"Prov1", "RR11.2"}, {"Prov2", "RR9.21"}, {"prov4", "GE85N"},
        {"Label6", "0-1a                        k/M/G         0-6a                   0-7a        "
                   "                                                  0-10b"},
        {"Label16", "1a                            k/M/G     1b                              k/M/G "
                    "          6a               6b                               7a              "
                    "                                           10b                              "
                    "       1c"},
        {"Label17", "k/M/G"}, {"Label31", "4a"}, {"Label32", "4b"}, {"Label38", "9ea"},
        {"Label39", "11"},
        {"Label43", "8                 8a                        8b                   EIV"},
        {"Label64", "9e                                                   5g"},
        {"Label52", "Label52"}, {"Label58", "Label58"}, {"Label15", ""},
    }),
    .designTooltips = {},
    .inventoryRows = 184,
    .designTexts = {},
    .selectedAtStart = {},
    .hiddenAtStart = {"coordProv", "Label39", "RowBehind", "RowAntenna6", "pwrMax"},
    .fixedFont = {},
    .tabAfter = {},
    .headers = {},
    .optionGroups = {{"Frame3", kIntents}, {"Frame4", {"Prov1", "Prov2", "prov4"}},
                     {"Frame5", {"FirstNtf", "Re_Sub"}}, {"Frame6", {"Rcircle", "zone", "multipt"}}},
    .inNotice = with(kNoticeCommon, {"stnCls", "stateID"}),
    .inAntenna = with(kAntennaCommon, {"distMax", "Frame6", "Rzone24", "RNS6", "Rradius",
                                       "LineAntenna"}),
    .untouched = {"nAdm", "FicheroOut", "pwrMax"},
    .noticeBoxes = 66,
    .antennaBoxes = 97,
    .resetOrder = {Clearing::Notice, Clearing::Antenna},
    .lists = {},
    .recorded = with(without(kRecorded, "trgEmi"), {"TrgEmi"}),
    .geometry = {{"zone", with(kPoints, kCircle)},
                 {"multipt", with(kZones, kCircle)},
                 {"Rcircle", with(kZones, kPoints)}},
    .geometryKept = {},
    .geometryLabels = {"Label67", "Label69", "Label7", "CircRxArea"},
};

inline const FormCase kT13{
    .type = NoticeType::T13,
    .code = "T13",
    .captionRows = 25,
    .captionSets = {{"title", 1}, {"caption", 24}},
    .captionTargets = {{"window", 1}, {"label", 18}, {"option", 5}, {"button", 1}},
    .table = &common::captionTableT13,
    .spelling = {},
    .designCaptions = with(kDesignCaptions, {
        {"ADD", "&ADD"}, {"Prov1", "RR11.9"}, {"Prov2", "RR9.21"},
        {"Label6", "0-1a                        k/M/G         0-6a                   0-7a          "
                   "                                                0-10b"},
        {"Label16", kReceivingHeader},
        {"Label27", "2c   "}, {"Label31", "5a"}, {"Label32", "5b"}, {"Label39", "11"},
        {"Label43", "8                 8a                        8b                   EIV"},
        {"Addition", "ADD"},
    }),
    .designTooltips = {},
    .inventoryRows = 118,
    .designTexts = {},
    .selectedAtStart = {},
    .hiddenAtStart = {"coordProv", "Label39", "RowBehind", "RowAntenna5", "pwrMax"},
    .fixedFont = {},
    .tabAfter = {},
    .headers = {},
    .optionGroups = {{"Frame3", kIntents}, {"Frame4", {"Prov1", "Prov2"}},
                     {"Frame5", {"FirstNtf", "Re_Sub"}}, {"Frame6", {"Tcircle", "zone"}}},
    .inNotice = kNoticeCommon,
    .inAntenna = with(kAntennaCommon, {"pwr_eiv"}),
    .untouched = {"nAdm", "FicheroOut", "pwrMax"},
    .noticeBoxes = 62,
    .antennaBoxes = 37,
    .resetOrder = {Clearing::Notice, Clearing::Antenna},
    .lists = {},
    .recorded = kRecorded,
    .geometry = {{"Tcircle", kZones}, {"zone", kCircle}},
    .geometryKept = {},
    .geometryLabels = {"Label67", "Label7", "CircRxArea", "Frame6"},
};

inline const FormCase kT14{
    .type = NoticeType::T14,
    .code = "T14",
    .captionRows = 21,
    .captionSets = {{"title", 1}, {"caption", 20}},
    .captionTargets = {{"window", 1}, {"label", 17}, {"option", 2}, {"button", 1}},
    .table = &common::captionTableT14,
    .spelling = {},
    .designCaptions = with(kDesignCaptions, {
        {"ADD", "&ADD"}, {"Prov1", "RR11.17"},
        {"Label6", "0-1a                        k/M/G         0-6a                   0-7a          "
                   "                             0-10b                            0-4e"},
        {"Label16", kReceivingHeader},
        {"Label27", "2c   "}, {"Label39", "11"},
        {"Label43", "8                8a                   8b               E                 9g"},
    }),
    .designTooltips = {{"Label27", "DAte de mise en service"}},
    .inventoryRows = 84,
    .designTexts = {},
    .selectedAtStart = {"Prov1"},
    .hiddenAtStart = {"coordProv", "Label39", "RowAntenna2", "pwrMax"},
    .fixedFont = {},
    .tabAfter = {},
    .headers = {},
    .optionGroups = {{"Frame3", kIntents}, {"Frame4", {"Prov1"}}, {"Frame5", {"FirstNtf"}}},
    .inNotice = kNoticeCommon,
    .inAntenna = with(kAntennaCommon, {"pwr_eiv"}),
    // The remarks are written first and cleared with the notice section, as in
    // the other forms.
    .untouched = {"nAdm", "FicheroOut", "pwrMax"},
    .noticeBoxes = 63,
    .antennaBoxes = 6,
    .resetOrder = {Clearing::Notice, Clearing::Antenna},
    .lists = {},
    .recorded = with(kRecorded, {"trgZoneID"}),
    .geometry = {},
    .geometryKept = {},
    .geometryLabels = {},
};
// clang-format on

inline const FormCase kFormCases[] = {kT11, kT12, kT13, kT14};

// The default file name of a form opened at the scripted host's clock.
inline std::string defaultFileName(const FormCase& c) {
    return c.code + "-2026129-145.txt";
}

// A form opened in English, with the helpers the tests of one case share.
class FormCaseTest : public ::testing::TestWithParam<FormCase> {
protected:
    FormFixture f;

    const FormCase& c() const { return GetParam(); }
    forms::NoticeForm& open(FormFixture& fixture, const std::string& language = "E") {
        return fixture.open(c().type, language, {});
    }
    forms::NoticeForm& open() { return open(f); }

    // Puts a text in every box, hidden and disabled ones included, and an entry
    // in every list the antenna clearing empties.
    void fillEveryBox(FormFixture& fixture) {
        for (ui::TextBox* box : boxes(fixture.window()))
            box->setText("7" + box->name().substr(0, 2));
        for (const auto& name : c().lists)
            fixture.form->combo(name).addItem("entry");
    }

    // The boxes each clearing empties.
    Names noticeSection(const ui::Window& window) const {
        Names names{"TxtRemarks"};
        for (ui::TextBox* box : boxes(window))
            if (under(*box, "Frame1")) names.insert(box->name());
        for (const auto& name : c().untouched)
            names.erase(name);
        return names;
    }
    Names antennaSection(const ui::Window& window) const {
        Names names;
        for (ui::TextBox* box : boxes(window))
            if (under(*box, "Frame2") && box->name() != "TxtAntennaCnt") names.insert(box->name());
        for (const auto& name : c().untouched)
            names.erase(name);
        return names;
    }
};

} // namespace vek::test
