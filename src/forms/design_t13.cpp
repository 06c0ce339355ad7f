// The T13 form (Form4): every control of its design with its place in the layout,
// the boxes each clearing empties and the groups the intent and geometry options
// show and hide.
#include "forms/design_rows.hpp"
#include "forms/designs.hpp"

namespace vek::forms {

using K = ui::Kind;

// Layout: Frame1 (notice section) over Frame2 (antenna section), the side column
// at the right of both. Each row of a section is a plain frame with its labels on
// grid row 0 and their boxes on grid row 1; column headers spread their parts over
// the boxes they name. Containers come before their children.
//
// A caption that the caption table sets is given here as the design has it; the
// table replaces it before the form is first shown.
const FormDesign& designT13() {
    // clang-format off
    static const FormDesign design{
        .type = NoticeType::T13,
        .designTitle = "T13 Terrestrial Receiving Land Station (RX)  (RR Appendix 4, Annexes 1A and 1B)",
        .differences = {.areaZonesAndCircle = true, .areaTag = "TX_STATION"},
        .controls = join({
            sections(),
            // Notice section, one plain frame per row.
            notificationRow(),
            {
                {.kind = K::Frame, .name = "RowNotice2", .container = "Frame1", .flags = Plain, .place = {1, 0}},
                {.kind = K::Label, .name = "Label3", .container = "RowNotice2", .caption = "Provision", .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame4", .container = "RowNotice2", .place = {1, 0}},
                {.kind = K::OptionButton, .name = "Prov1", .container = "Frame4", .tab = 8, .caption = "RR11.9", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Prov2", .container = "Frame4", .tab = 9, .caption = "RR9.21", .place = {0, 1}},
                {.kind = K::Frame, .name = "Frame5", .container = "RowNotice2", .place = {0, 1, 2, 1}},
                {.kind = K::OptionButton, .name = "FirstNtf", .container = "Frame5", .tab = 10, .caption = "First Notification", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Re_Sub", .container = "Frame5", .tab = 11, .caption = "Resubmission", .place = {1, 0}},
            },
            uniqueIds(12),
            {
                {.kind = K::Frame, .name = "RowNotice3", .container = "Frame1", .flags = Plain, .place = {2, 0}},
                {.kind = K::Label, .name = "Label6", .element = 0, .container = "RowNotice3", .caption = "0-1a                        k/M/G         0-6a                   0-7a                                                          0-10b", .place = {0, 0, 1, 7}, .tokenColumns = {0, 1, 2, 3, 5}},
                {.kind = K::Label, .name = "Label12", .container = "RowNotice3", .caption = "0-5c  longitude          E/W               latitude                           N/S", .place = {0, 7, 1, 8}, .tokenColumns = {7, 8, 10, 11, 14}},
            },
            recordedAssignment(14, "trgEmi"),
            {
                {.kind = K::TextBox, .name = "trgOphhFr", .element = 0, .container = "RowNotice3", .tab = 19, .maxLength = 4, .flags = Grey, .place = {1, 5}},
                {.kind = K::TextBox, .name = "trgOphhTo", .element = 1, .container = "RowNotice3", .tab = 20, .maxLength = 4, .flags = Grey, .place = {1, 6}},
            },
            recordedPosition({.tab = 21, .column = 7}),
            {
                {.kind = K::Frame, .name = "RowNotice4", .container = "Frame1", .flags = Plain, .place = {3, 0}},
                {.kind = K::Label, .name = "Label16", .container = "RowNotice4", .caption = "1a                            k/M/G     1b                               k/M/G           6a               6b                               7a                                                         10b  ", .place = {0, 0, 1, 11}, .tokenColumns = {0, 1, 2, 3, 4, 5, 7, 9}},
            },
            assignedFrequencies(29),
            {
                {.kind = K::TextBox, .name = "stnCls", .container = "RowNotice4", .tab = 33, .maxLength = 2, .place = {1, 4}},
            },
            assignedEmission(34),
            {
                {.kind = K::TextBox, .name = "ophhFr", .container = "RowNotice4", .tab = 38, .maxLength = 4, .place = {1, 9}},
                {.kind = K::TextBox, .name = "ophhTo", .container = "RowNotice4", .tab = 39, .maxLength = 4, .place = {1, 10}},
                {.kind = K::Frame, .name = "RowNotice5", .container = "Frame1", .flags = Plain, .place = {4, 0}},
                {.kind = K::Label, .name = "Label27", .container = "RowNotice5", .caption = "2c   ", .place = {0, 0, 1, 3}},
                {.kind = K::TextBox, .name = "dUseDD", .element = 0, .container = "RowNotice5", .tab = 40, .maxLength = 2, .place = {1, 0}},
                {.kind = K::TextBox, .name = "dUseMM", .element = 0, .container = "RowNotice5", .tab = 41, .maxLength = 2, .place = {1, 1}},
                {.kind = K::TextBox, .name = "dUseYY", .element = 0, .container = "RowNotice5", .tab = 42, .maxLength = 4, .place = {1, 2}},
                {.kind = K::Frame, .name = "RowNotice6", .container = "Frame1", .flags = Plain, .place = {5, 0}},
                {.kind = K::Label, .name = "Label31", .container = "RowNotice6", .caption = "5a", .place = {0, 0}},
                {.kind = K::Label, .name = "Label32", .container = "RowNotice6", .caption = "5b", .place = {0, 1}},
                {.kind = K::Label, .name = "Label33", .container = "RowNotice6", .caption = "5c  longitude              E/W    latitude                         N/S", .place = {0, 2, 1, 8}, .tokenColumns = {2, 3, 5, 6, 9}},
                {.kind = K::TextBox, .name = "siteName", .element = 0, .container = "RowNotice6", .tab = 43, .maxLength = 30, .place = {1, 0}, .width = 18},
                {.kind = K::TextBox, .name = "ctry", .element = 0, .container = "RowNotice6", .tab = 44, .maxLength = 3, .place = {1, 1}},
            },
            stationPosition(45),
            coordinationRow(53, "11"),
            // Antenna section.
            {
                {.kind = K::Frame, .name = "RowAntenna1", .container = "Frame2", .flags = Plain, .place = {0, 0}},
                {.kind = K::Label, .name = "Label43", .container = "RowAntenna1", .caption = "8                 8a                        8b                   EIV", .place = {0, 0, 1, 4}, .tokenColumns = {0, 1, 2, 3}},
            },
            power(70),
            antennaCounter({.column = 4, .counterTab = 151, .addTab = 109, .addCaption = "&ADD"}),
            // The light-grey line under the power row.
            {
                {.kind = K::Line, .name = "LineAntenna", .container = "Frame2", .flags = Grey, .place = {1, 0}},
                {.kind = K::Frame, .name = "RowAntenna2", .container = "Frame2", .flags = Plain, .place = {2, 0}},
                {.kind = K::Frame, .name = "Frame6", .container = "RowAntenna2", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Tcircle", .container = "Frame6", .tab = 74, .caption = "CIRCLE", .flags = Red, .place = {0, 0}},
                {.kind = K::OptionButton, .name = "zone", .container = "Frame6", .tab = 75, .caption = "ZONE", .flags = Red, .place = {0, 1}},
                {.kind = K::Frame, .name = "RowAntenna3", .container = "Frame2", .flags = Plain, .place = {3, 0}},
            },
            zoneArea({.container = "RowAntenna3", .header = "4e Geographical Area(s) or Standard Area(s) in which the mobile transmitting station is operating", .firstTab = 76}),
            {
                {.kind = K::Frame, .name = "RowAntenna4", .container = "Frame2", .flags = Plain, .place = {4, 0}},
            },
            circleArea({.container = "RowAntenna4", .title = "Circular receiving area", .header = "4c  longitude               E/W    latitude                        N/S                          et                      4d Nominal Radius", .firstTab = 100}),
            // Read by no operation: hidden with its row, so that Tab passes over it and
            // nothing typed is lost there. It keeps its tab position.
            {
                {.kind = K::Frame, .name = "RowAntenna5", .container = "Frame2", .flags = Plain | Hidden, .place = {5, 0}},
                {.kind = K::TextBox, .name = "pwrMax", .container = "RowAntenna5", .tab = 114, .maxLength = 4, .flags = Hidden, .place = {0, 0}},
            },
            // Side column: each label over its box or button.
            sideColumn({.fileTab = 149, .countTab = 138, .saveCaption = "Add notice to file", .nextTab = 110, .endCaption = "End the group", .finishTab = 111, .resetTab = 112, .remarksCaption = "Remarks", .remarksTab = 146}),
            // A label that lies on the window behind the notice frame and is never seen.
            {
                {.kind = K::Frame, .name = "RowBehind", .flags = Plain | Hidden, .place = {2, 0}},
                {.kind = K::Label, .name = "Addition", .element = 1, .container = "RowBehind", .caption = "ADD", .place = {0, 0}},
            },
        }),
        .noticeClear =
            {
                "dNtcDD", "dNtcMM", "dNtcYY", "admRefID", "trgadmRefID", "trgFreq",
                "Unit", "trgStnCls", "trgEmi", "trgBdwdth", "trgOphhFr", "trgOphhTo",
                "trgDeg", "trgMin", "trgsec", "EW", "trgLdeg", "trgLMin", "trgLsec",
                "NS", "freq", "Units1", "freqCarr", "Units2", "stnCls", "natSrv1",
                "natSrv2", "emi", "bdwdth", "ophhFr", "ophhTo", "dUseDD", "dUseMM",
                "dUseYY", "siteName", "ctry", "deg", "min", "sec", "EW1", "Ldeg",
                "LMin", "Lsec", "NS1", "coordProv", "cAdm1", "cAdm2", "cAdm3", "cAdm4",
                "cAdm5", "cAdm6", "cAdm7", "cAdm8", "cAdm9", "cAdm10", "cAdm11",
                "cAdm12", "cAdm13", "opAgcy1", "opAgcy2", "addr_cde", "TxtRemarks",
            },
        .antennaClear =
            {
                "pwrtype", "pwrant", "radiated", "pwr_eiv", "Rzone1", "Rzone2",
                "Rzone3", "Rzone4", "Rzone5", "Rzone6", "Rzone7", "Rzone8", "Rzone9",
                "Rzone10", "Rzone11", "Rzone12", "Rzone13", "Rzone14", "Rzone15",
                "Rzone16", "Rzone17", "Rzone18", "Rzone19", "Rzone20", "Rzone21",
                "Rzone22", "Rzone23", "Rzone24", "RCDeg", "RCMin", "RCsec", "RCEW",
                "RCLdeg", "RCLMin", "RCLsec", "RCNS", "Rradius",
            },
        .recordedGroup =
            {
                "trgadmRefID", "trgFreq", "Unit", "trgStnCls", "trgEmi", "trgBdwdth",
                "trgOphhFr", "trgOphhTo", "trgDeg", "trgMin", "trgsec", "EW", "trgLdeg",
                "trgLMin", "trgLsec", "NS",
            },
        .zoneGroup =
            {
                "Rzone1", "Rzone2", "Rzone3", "Rzone4", "Rzone5", "Rzone6", "Rzone7",
                "Rzone8", "Rzone9", "Rzone10", "Rzone11", "Rzone12", "Rzone13",
                "Rzone14", "Rzone15", "Rzone16", "Rzone17", "Rzone18", "Rzone19",
                "Rzone20", "Rzone21", "Rzone22", "Rzone23", "Rzone24",
            },
        .circleGroup =
            {
                "RCDeg", "RCMin", "RCsec", "RCEW", "RCLdeg", "RCLMin", "RCLsec", "RCNS",
                "Rradius",
            },
    };
    // clang-format on
    return design;
}

} // namespace vek::forms
