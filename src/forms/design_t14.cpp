// The T14 form (Form5): every control of its design with its place in the layout,
// the boxes each clearing empties and the group the intent options show and hide.
// The station's area (a zone, or a circle's centre and radius) is in the notice
// section; the antenna section has power and gain only, and no geometry.
#include "forms/design_rows.hpp"
#include "forms/designs.hpp"

namespace vek::forms {

using K = ui::Kind;

// Layout: Frame1 (notice section) over Frame2 (antenna section), the side column
// at the right of both. Each row of a section is a plain frame with its labels on
// grid row 0 and their boxes on grid row 1; column headers spread their parts over
// the boxes they name. Containers come before their children.
//
// A caption that the caption table sets is given here in the design's words; the
// table replaces it before the form is first shown. The remarks belong to the
// notice they are written with, so the notice clearing empties them.
const FormDesign& designT14() {
    // clang-format off
    static const FormDesign design{
        .type = NoticeType::T14,
        .designTitle = "T14 Terrestrial Typical Transmitting Station (TP)  (RR Appendix 4, Annexes 1A and 1B)",
        .differences = {.blankLineAfterNotice = true},
        .controls = join({
            sections(),
            // Notice section, one plain frame per row.
            notificationRow(),
            {
                {.kind = K::Frame, .name = "RowNotice2", .container = "Frame1", .flags = Plain, .place = {1, 0}},
                {.kind = K::Label, .name = "Label3", .container = "RowNotice2", .caption = "Provision", .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame4", .container = "RowNotice2", .place = {1, 0}},
                {.kind = K::OptionButton, .name = "Prov1", .container = "Frame4", .tab = 8, .caption = "RR11.17", .flags = Selected, .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame5", .container = "RowNotice2", .place = {0, 1, 2, 1}},
                {.kind = K::OptionButton, .name = "FirstNtf", .container = "Frame5", .tab = 9, .caption = "First Notification", .place = {0, 0}},
            },
            uniqueIds(10),
            {
                {.kind = K::Frame, .name = "RowNotice3", .container = "Frame1", .flags = Plain, .place = {2, 0}},
                {.kind = K::Label, .name = "Label6", .element = 0, .container = "RowNotice3", .caption = "0-1a                        k/M/G         0-6a                   0-7a                                       0-10b                            0-4e", .place = {0, 0, 1, 8}, .tokenColumns = {0, 1, 2, 3, 5, 7}},
                {.kind = K::Label, .name = "Label12", .container = "RowNotice3", .caption = "0-4c  longitude         E/W      latitude                       N/S", .place = {0, 8, 1, 8}, .tokenColumns = {8, 9, 11, 12, 15}},
            },
            recordedAssignment(12, "trgEmi"),
            {
                {.kind = K::TextBox, .name = "trgOphhFr", .element = 0, .container = "RowNotice3", .tab = 17, .maxLength = 4, .flags = Grey, .place = {1, 5}},
                {.kind = K::TextBox, .name = "trgOphhTo", .element = 1, .container = "RowNotice3", .tab = 18, .maxLength = 4, .flags = Grey, .place = {1, 6}},
                {.kind = K::TextBox, .name = "trgZoneID", .container = "RowNotice3", .tab = 19, .maxLength = 5, .flags = Grey, .place = {1, 7}},
            },
            recordedPosition({.tab = 20, .column = 8}),
            {
                {.kind = K::Frame, .name = "RowNotice4", .container = "Frame1", .flags = Plain, .place = {3, 0}},
                {.kind = K::Label, .name = "Label16", .container = "RowNotice4", .caption = "1a                            k/M/G     1b                               k/M/G           6a               6b                               7a                                                         10b  ", .place = {0, 0, 1, 11}, .tokenColumns = {0, 1, 2, 3, 4, 5, 7, 9}},
            },
            assignedFrequencies(28),
            {
                {.kind = K::TextBox, .name = "stnCls", .container = "RowNotice4", .tab = 32, .maxLength = 2, .place = {1, 4}},
            },
            assignedEmission(33),
            {
                {.kind = K::TextBox, .name = "ophhFr", .container = "RowNotice4", .tab = 37, .maxLength = 4, .place = {1, 9}},
                {.kind = K::TextBox, .name = "ophhTo", .container = "RowNotice4", .tab = 38, .maxLength = 4, .place = {1, 10}},
                {.kind = K::Frame, .name = "RowNotice5", .container = "Frame1", .flags = Plain, .place = {4, 0}},
                {.kind = K::Label, .name = "Label27", .container = "RowNotice5", .caption = "2c   ", .tooltip = "DAte de mise en service", .place = {0, 0, 1, 3}},
                {.kind = K::TextBox, .name = "dUseDD", .element = 0, .container = "RowNotice5", .tab = 39, .maxLength = 2, .place = {1, 0}},
                {.kind = K::TextBox, .name = "dUseMM", .element = 0, .container = "RowNotice5", .tab = 40, .maxLength = 2, .place = {1, 1}},
                {.kind = K::TextBox, .name = "dUseYY", .element = 0, .container = "RowNotice5", .tab = 41, .maxLength = 4, .place = {1, 2}},
                {.kind = K::Label, .name = "LblCentreRxArea", .container = "RowNotice5", .caption = "Centre of the Circular Rx Area", .place = {1, 3}},
                // The zone or else the circle: "or" and "and" stand over columns of their own.
                {.kind = K::Frame, .name = "RowNotice6", .container = "Frame1", .flags = Plain, .place = {5, 0}},
                {.kind = K::Label, .name = "Label31", .container = "RowNotice6", .caption = "4e                                              or", .place = {0, 0, 1, 2}, .tokenColumns = {0, 1}},
                {.kind = K::Label, .name = "Label33", .container = "RowNotice6", .caption = "4c  longitude              E/W    latitude                         N/S          and           4d", .place = {0, 2, 1, 10}, .tokenColumns = {2, 3, 5, 6, 9, 10, 11}},
                {.kind = K::TextBox, .name = "zoneID", .element = 0, .container = "RowNotice6", .tab = 42, .maxLength = 5, .place = {1, 0}},
            },
            stationPosition(43),
            {
                {.kind = K::TextBox, .name = "radius", .container = "RowNotice6", .tab = 51, .place = {1, 11}, .width = 6},
            },
            coordinationRow(52, "11"),
            // Antenna section: one row; the rest of the frame is empty.
            {
                {.kind = K::Frame, .name = "RowAntenna1", .container = "Frame2", .flags = Plain, .place = {0, 0}},
                {.kind = K::Label, .name = "Label43", .container = "RowAntenna1", .caption = "8                8a                   8b               E                 9g", .place = {0, 0, 1, 6}, .tokenColumns = {0, 1, 2, 3, 4}},
            },
            power(69, Centred),
            {
                {.kind = K::TextBox, .name = "gainType", .container = "RowAntenna1", .tab = 73, .flags = Centred, .place = {1, 4}, .width = 3},
                {.kind = K::TextBox, .name = "gainMax", .element = 1, .container = "RowAntenna1", .tab = 74, .maxLength = 5, .place = {1, 5}},
            },
            antennaCounter({.column = 6, .counterTab = 112, .addTab = 75, .addCaption = "&ADD"}),
            // Read by no operation: hidden with its row, so that Tab passes over it and
            // nothing typed is lost there. It keeps its tab position.
            {
                {.kind = K::Frame, .name = "RowAntenna2", .container = "Frame2", .flags = Plain | Hidden, .place = {1, 0}},
                {.kind = K::TextBox, .name = "pwrMax", .container = "RowAntenna2", .tab = 80, .maxLength = 4, .flags = Hidden, .place = {0, 0}},
            },
            // Side column: each label over its box or button.
            sideColumn({.fileTab = 107, .countTab = 101, .saveCaption = "Add notice to file", .nextTab = 76, .endCaption = "End the groupe", .finishTab = 77, .resetTab = 79, .remarksCaption = "Label7", .remarksTab = 109}),
        }),
        .noticeClear =
            {
                "dNtcDD", "dNtcMM", "dNtcYY", "admRefID", "trgadmRefID", "trgFreq",
                "Unit", "trgStnCls", "trgEmi", "trgBdwdth", "trgOphhFr", "trgOphhTo",
                "trgZoneID", "trgDeg", "trgMin", "trgsec", "EW", "trgLdeg", "trgLMin",
                "trgLsec", "NS", "freq", "Units1", "freqCarr", "Units2", "stnCls",
                "natSrv1", "natSrv2", "emi", "bdwdth", "ophhFr", "ophhTo", "dUseDD",
                "dUseMM", "dUseYY", "zoneID", "radius", "deg", "min", "sec", "EW1",
                "Ldeg", "LMin", "Lsec", "NS1", "coordProv", "cAdm1", "cAdm2", "cAdm3",
                "cAdm4", "cAdm5", "cAdm6", "cAdm7", "cAdm8", "cAdm9", "cAdm10",
                "cAdm11", "cAdm12", "cAdm13", "opAgcy1", "opAgcy2", "addr_cde",
                "TxtRemarks",
            },
        .antennaClear =
            {
                "pwrtype", "pwrant", "radiated", "pwr_eiv", "gainType", "gainMax",
            },
        .recordedGroup =
            {
                "trgadmRefID", "trgFreq", "Unit", "trgStnCls", "trgEmi", "trgBdwdth",
                "trgOphhFr", "trgOphhTo", "trgZoneID", "trgDeg", "trgMin", "trgsec",
                "EW", "trgLdeg", "trgLMin", "trgLsec", "NS",
            },
    };
    // clang-format on
    return design;
}

} // namespace vek::forms
