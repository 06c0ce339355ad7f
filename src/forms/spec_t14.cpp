// The T14 form (Form5): every control of its design with its place in the layout,
// the boxes each clearing empties and the group the intent options show and hide.
// The station's area (a zone, or a circle's centre and radius) is in the notice
// section; the antenna section has power and gain only, and no geometry.
#include "forms/specs.hpp"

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
const FormSpec& specT14() {
    // clang-format off
    static const FormSpec spec{
        .type = NoticeType::T14,
        .designTitle = "T14 Terrestrial Typical Transmitting Station (TP)  (RR Appendix 4, Annexes 1A and 1B)",
        .controls =
            {
                {.kind = K::Frame, .name = "Frame1", .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame2", .place = {1, 0}},
                {.kind = K::Frame, .name = "SideColumn", .flags = Plain, .place = {0, 1, 2, 1}},
                // Notice section, one plain frame per row.
                {.kind = K::Frame, .name = "RowNotice1", .container = "Frame1", .flags = Plain, .place = {0, 0}},
                {.kind = K::Label, .name = "Label2", .container = "RowNotice1", .caption = "Date of notification", .place = {0, 0, 1, 3}},
                {.kind = K::TextBox, .name = "dNtcDD", .element = 1, .container = "RowNotice1", .tab = 0, .maxLength = 2, .place = {1, 0}},
                {.kind = K::TextBox, .name = "dNtcMM", .element = 1, .container = "RowNotice1", .tab = 1, .maxLength = 2, .place = {1, 1}},
                {.kind = K::TextBox, .name = "dNtcYY", .element = 1, .container = "RowNotice1", .tab = 2, .maxLength = 4, .place = {1, 2}},
                {.kind = K::Label, .name = "Label1", .container = "RowNotice1", .caption = "Notifying adminstration", .place = {0, 3}},
                {.kind = K::TextBox, .name = "nAdm", .element = 1, .container = "RowNotice1", .tab = 3, .maxLength = 3, .place = {1, 3}},
                {.kind = K::Frame, .name = "Frame3", .container = "RowNotice1", .place = {0, 4, 2, 1}},
                {.kind = K::OptionButton, .name = "Int_Add", .container = "Frame3", .tab = 4, .caption = "Add", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Int_Mod", .container = "Frame3", .tab = 5, .caption = "Mod", .place = {0, 1}},
                {.kind = K::OptionButton, .name = "Int_Sup", .container = "Frame3", .tab = 6, .caption = "Sup", .place = {0, 2}},
                {.kind = K::OptionButton, .name = "Int_Wdraw", .container = "Frame3", .tab = 7, .caption = "Withdraw", .place = {0, 3}},
                {.kind = K::Frame, .name = "RowNotice2", .container = "Frame1", .flags = Plain, .place = {1, 0}},
                {.kind = K::Label, .name = "Label3", .container = "RowNotice2", .caption = "Provision", .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame4", .container = "RowNotice2", .place = {1, 0}},
                {.kind = K::OptionButton, .name = "Prov1", .container = "Frame4", .tab = 8, .caption = "RR11.17", .flags = Selected, .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame5", .container = "RowNotice2", .place = {0, 1, 2, 1}},
                {.kind = K::OptionButton, .name = "FirstNtf", .container = "Frame5", .tab = 9, .caption = "First Notification", .place = {0, 0}},
                {.kind = K::Label, .name = "Label4", .container = "RowNotice2", .caption = "Administration Unique ID", .place = {0, 2}},
                {.kind = K::TextBox, .name = "admRefID", .element = 0, .container = "RowNotice2", .tab = 10, .maxLength = 20, .place = {1, 2}},
                {.kind = K::Label, .name = "Label5", .container = "RowNotice2", .caption = "Previously recorded Administration Unique ID", .place = {0, 3}},
                {.kind = K::TextBox, .name = "trgadmRefID", .element = 1, .container = "RowNotice2", .tab = 11, .maxLength = 20, .flags = Grey, .place = {1, 3}},
                {.kind = K::Frame, .name = "RowNotice3", .container = "Frame1", .flags = Plain, .place = {2, 0}},
                {.kind = K::Label, .name = "Label6", .element = 0, .container = "RowNotice3", .caption = "0-1a                        k/M/G         0-6a                   0-7a                                       0-10b                            0-4e", .place = {0, 0, 1, 8}, .tokenColumns = {0, 1, 2, 3, 5, 7}},
                {.kind = K::Label, .name = "Label12", .container = "RowNotice3", .caption = "0-4c  longitude         E/W      latitude                       N/S", .place = {0, 8, 1, 8}, .tokenColumns = {8, 9, 11, 12, 15}},
                {.kind = K::TextBox, .name = "trgFreq", .container = "RowNotice3", .tab = 12, .maxLength = 10, .flags = Grey, .place = {1, 0}},
                {.kind = K::TextBox, .name = "Unit", .container = "RowNotice3", .tab = 13, .maxLength = 1, .flags = Grey, .place = {1, 1}},
                {.kind = K::TextBox, .name = "trgStnCls", .container = "RowNotice3", .tab = 14, .maxLength = 2, .flags = Grey, .place = {1, 2}},
                {.kind = K::TextBox, .name = "trgBdwdth", .container = "RowNotice3", .tab = 15, .maxLength = 4, .flags = Grey, .place = {1, 3}},
                {.kind = K::TextBox, .name = "trgEmi", .container = "RowNotice3", .tab = 16, .maxLength = 5, .flags = Grey, .place = {1, 4}},
                {.kind = K::TextBox, .name = "trgOphhFr", .element = 0, .container = "RowNotice3", .tab = 17, .maxLength = 4, .flags = Grey, .place = {1, 5}},
                {.kind = K::TextBox, .name = "trgOphhTo", .element = 1, .container = "RowNotice3", .tab = 18, .maxLength = 4, .flags = Grey, .place = {1, 6}},
                {.kind = K::TextBox, .name = "trgZoneID", .container = "RowNotice3", .tab = 19, .maxLength = 5, .flags = Grey, .place = {1, 7}},
                {.kind = K::TextBox, .name = "trgDeg", .element = 0, .container = "RowNotice3", .tab = 20, .maxLength = 3, .flags = Grey, .place = {1, 8}},
                {.kind = K::TextBox, .name = "trgMin", .element = 0, .container = "RowNotice3", .tab = 21, .maxLength = 2, .flags = Grey, .place = {1, 9}},
                {.kind = K::TextBox, .name = "trgsec", .element = 0, .container = "RowNotice3", .tab = 22, .maxLength = 2, .flags = Grey, .place = {1, 10}},
                {.kind = K::TextBox, .name = "EW", .element = 0, .container = "RowNotice3", .tab = 23, .maxLength = 1, .flags = Grey, .place = {1, 11}},
                {.kind = K::TextBox, .name = "trgLdeg", .element = 0, .container = "RowNotice3", .tab = 24, .maxLength = 2, .flags = Grey, .place = {1, 12}},
                {.kind = K::TextBox, .name = "trgLMin", .element = 0, .container = "RowNotice3", .tab = 25, .maxLength = 2, .flags = Grey, .place = {1, 13}},
                {.kind = K::TextBox, .name = "trgLsec", .element = 0, .container = "RowNotice3", .tab = 26, .maxLength = 2, .flags = Grey, .place = {1, 14}},
                {.kind = K::TextBox, .name = "NS", .element = 0, .container = "RowNotice3", .tab = 27, .maxLength = 1, .flags = Grey, .place = {1, 15}},
                {.kind = K::Frame, .name = "RowNotice4", .container = "Frame1", .flags = Plain, .place = {3, 0}},
                {.kind = K::Label, .name = "Label16", .container = "RowNotice4", .caption = "1a                            k/M/G     1b                               k/M/G           6a               6b                               7a                                                         10b  ", .place = {0, 0, 1, 11}, .tokenColumns = {0, 1, 2, 3, 4, 5, 7, 9}},
                {.kind = K::TextBox, .name = "freq", .element = 0, .container = "RowNotice4", .tab = 28, .maxLength = 10, .place = {1, 0}},
                {.kind = K::TextBox, .name = "Units1", .element = 0, .container = "RowNotice4", .tab = 29, .maxLength = 1, .place = {1, 1}},
                {.kind = K::TextBox, .name = "freqCarr", .container = "RowNotice4", .tab = 30, .maxLength = 10, .flags = Grey, .place = {1, 2}},
                {.kind = K::TextBox, .name = "Units2", .element = 1, .container = "RowNotice4", .tab = 31, .maxLength = 1, .flags = Grey, .place = {1, 3}},
                {.kind = K::TextBox, .name = "stnCls", .container = "RowNotice4", .tab = 32, .maxLength = 2, .place = {1, 4}},
                {.kind = K::TextBox, .name = "natSrv1", .container = "RowNotice4", .tab = 33, .maxLength = 2, .place = {1, 5}},
                {.kind = K::TextBox, .name = "natSrv2", .container = "RowNotice4", .tab = 34, .maxLength = 2, .place = {1, 6}},
                {.kind = K::TextBox, .name = "bdwdth", .container = "RowNotice4", .tab = 35, .maxLength = 4, .place = {1, 7}},
                {.kind = K::TextBox, .name = "emi", .container = "RowNotice4", .tab = 36, .maxLength = 5, .place = {1, 8}},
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
                {.kind = K::TextBox, .name = "deg", .element = 1, .container = "RowNotice6", .tab = 43, .maxLength = 3, .place = {1, 2}},
                {.kind = K::TextBox, .name = "min", .element = 1, .container = "RowNotice6", .tab = 44, .maxLength = 2, .place = {1, 3}},
                {.kind = K::TextBox, .name = "sec", .element = 1, .container = "RowNotice6", .tab = 45, .maxLength = 2, .place = {1, 4}},
                {.kind = K::TextBox, .name = "EW1", .element = 1, .container = "RowNotice6", .tab = 46, .maxLength = 1, .place = {1, 5}},
                {.kind = K::TextBox, .name = "Ldeg", .element = 1, .container = "RowNotice6", .tab = 47, .maxLength = 2, .place = {1, 6}},
                {.kind = K::TextBox, .name = "LMin", .element = 1, .container = "RowNotice6", .tab = 48, .maxLength = 2, .place = {1, 7}},
                {.kind = K::TextBox, .name = "Lsec", .element = 1, .container = "RowNotice6", .tab = 49, .maxLength = 2, .place = {1, 8}},
                {.kind = K::TextBox, .name = "NS1", .element = 1, .container = "RowNotice6", .tab = 50, .maxLength = 1, .place = {1, 9}},
                {.kind = K::TextBox, .name = "radius", .container = "RowNotice6", .tab = 51, .place = {1, 11}, .width = 6},
                {.kind = K::Frame, .name = "RowNotice7", .container = "Frame1", .flags = Plain, .place = {6, 0}},
                {.kind = K::Label, .name = "Label39", .container = "RowNotice7", .caption = "11", .flags = Hidden, .place = {0, 0}},
                {.kind = K::Label, .name = "Label40", .container = "RowNotice7", .caption = "Symbols designating the Adminstration", .place = {0, 1, 1, 13}},
                {.kind = K::Label, .name = "Label41", .container = "RowNotice7", .caption = "12a", .place = {0, 14, 1, 2}},
                {.kind = K::Label, .name = "Label42", .container = "RowNotice7", .caption = "12b", .place = {0, 16}},
                {.kind = K::TextBox, .name = "coordProv", .container = "RowNotice7", .tab = 52, .maxLength = 6, .flags = Hidden | Grey, .place = {1, 0}},
                {.kind = K::TextBox, .name = "cAdm1", .element = 0, .container = "RowNotice7", .tab = 53, .maxLength = 3, .flags = Grey, .place = {1, 1}},
                {.kind = K::TextBox, .name = "cAdm2", .element = 1, .container = "RowNotice7", .tab = 54, .maxLength = 3, .flags = Grey, .place = {1, 2}},
                {.kind = K::TextBox, .name = "cAdm3", .element = 0, .container = "RowNotice7", .tab = 55, .maxLength = 3, .flags = Grey, .place = {1, 3}},
                {.kind = K::TextBox, .name = "cAdm4", .element = 1, .container = "RowNotice7", .tab = 56, .maxLength = 3, .flags = Grey, .place = {1, 4}},
                {.kind = K::TextBox, .name = "cAdm5", .element = 0, .container = "RowNotice7", .tab = 57, .maxLength = 3, .flags = Grey, .place = {1, 5}},
                {.kind = K::TextBox, .name = "cAdm6", .element = 1, .container = "RowNotice7", .tab = 58, .maxLength = 3, .flags = Grey, .place = {1, 6}},
                {.kind = K::TextBox, .name = "cAdm7", .element = 1, .container = "RowNotice7", .tab = 59, .maxLength = 3, .flags = Grey, .place = {1, 7}},
                {.kind = K::TextBox, .name = "cAdm8", .element = 0, .container = "RowNotice7", .tab = 60, .maxLength = 3, .flags = Grey, .place = {1, 8}},
                {.kind = K::TextBox, .name = "cAdm9", .element = 1, .container = "RowNotice7", .tab = 61, .maxLength = 3, .flags = Grey, .place = {1, 9}},
                {.kind = K::TextBox, .name = "cAdm10", .element = 0, .container = "RowNotice7", .tab = 62, .maxLength = 3, .flags = Grey, .place = {1, 10}},
                {.kind = K::TextBox, .name = "cAdm11", .element = 1, .container = "RowNotice7", .tab = 63, .maxLength = 3, .flags = Grey, .place = {1, 11}},
                {.kind = K::TextBox, .name = "cAdm12", .element = 0, .container = "RowNotice7", .tab = 64, .maxLength = 3, .flags = Grey, .place = {1, 12}},
                {.kind = K::TextBox, .name = "cAdm13", .element = 0, .container = "RowNotice7", .tab = 65, .maxLength = 3, .flags = Grey, .place = {1, 13}},
                {.kind = K::TextBox, .name = "opAgcy1", .element = 0, .container = "RowNotice7", .tab = 66, .maxLength = 3, .place = {1, 14}},
                {.kind = K::TextBox, .name = "opAgcy2", .element = 1, .container = "RowNotice7", .tab = 67, .maxLength = 3, .place = {1, 15}},
                {.kind = K::TextBox, .name = "addr_cde", .container = "RowNotice7", .tab = 68, .maxLength = 2, .place = {1, 16}},
                // Antenna section: one row; the rest of the frame is empty.
                {.kind = K::Frame, .name = "RowAntenna1", .container = "Frame2", .flags = Plain, .place = {0, 0}},
                {.kind = K::Label, .name = "Label43", .container = "RowAntenna1", .caption = "8                8a                   8b               E                 9g", .place = {0, 0, 1, 6}, .tokenColumns = {0, 1, 2, 3, 4}},
                {.kind = K::TextBox, .name = "pwrtype", .element = 0, .container = "RowAntenna1", .tab = 69, .maxLength = 1, .place = {1, 0}},
                {.kind = K::TextBox, .name = "pwrant", .element = 0, .container = "RowAntenna1", .tab = 70, .maxLength = 5, .place = {1, 1}},
                {.kind = K::TextBox, .name = "radiated", .container = "RowAntenna1", .tab = 71, .maxLength = 5, .place = {1, 2}},
                {.kind = K::TextBox, .name = "pwr_eiv", .container = "RowAntenna1", .tab = 72, .maxLength = 1, .flags = Centred, .place = {1, 3}},
                {.kind = K::TextBox, .name = "gainType", .container = "RowAntenna1", .tab = 73, .flags = Centred, .place = {1, 4}, .width = 3},
                {.kind = K::TextBox, .name = "gainMax", .element = 1, .container = "RowAntenna1", .tab = 74, .maxLength = 5, .place = {1, 5}},
                {.kind = K::Label, .name = "LblAntennaCnt", .container = "RowAntenna1", .caption = "Antenna section number", .flags = Centred | Blue, .place = {0, 6}},
                {.kind = K::TextBox, .name = "TxtAntennaCnt", .container = "RowAntenna1", .tab = 112, .flags = Disabled | Blue, .place = {1, 6}, .width = 4},
                {.kind = K::CommandButton, .name = "ADD", .container = "RowAntenna1", .tab = 75, .caption = "&ADD", .place = {1, 7}},
                // Read by no operation, yet in the tab order right after Reset.
                {.kind = K::Frame, .name = "RowAntenna2", .container = "Frame2", .flags = Plain, .place = {1, 0}},
                {.kind = K::TextBox, .name = "pwrMax", .container = "RowAntenna2", .tab = 80, .maxLength = 4, .place = {0, 0}},
                // Side column: each label over its box or button.
                {.kind = K::Label, .name = "Label13", .container = "SideColumn", .caption = "Output Filename", .flags = Red, .place = {0, 0}},
                {.kind = K::TextBox, .name = "FicheroOut", .container = "SideColumn", .tab = 107, .place = {1, 0}, .width = 24},
                {.kind = K::Label, .name = "Label14", .container = "SideColumn", .caption = "Notice number", .flags = Red, .place = {2, 0}},
                {.kind = K::TextBox, .name = "NtcCount", .container = "SideColumn", .tab = 101, .flags = Disabled | Blue, .place = {3, 0}, .width = 4},
                {.kind = K::Label, .name = "Label8", .container = "SideColumn", .caption = "Add notice to file", .flags = Red, .place = {4, 0}},
                {.kind = K::CommandButton, .name = "Next", .container = "SideColumn", .tab = 76, .caption = "&Next >>", .place = {5, 0}},
                {.kind = K::Label, .name = "Label9", .container = "SideColumn", .caption = "End the groupe", .flags = Red, .place = {6, 0}},
                {.kind = K::CommandButton, .name = "Finish", .container = "SideColumn", .tab = 77, .caption = "&Finish", .place = {7, 0}},
                {.kind = K::Label, .name = "Label10", .container = "SideColumn", .caption = "Clear screen", .flags = Red, .place = {8, 0}},
                {.kind = K::CommandButton, .name = "New", .container = "SideColumn", .tab = 79, .caption = "&Reset", .place = {9, 0}},
                {.kind = K::Label, .name = "LblRemarks", .container = "SideColumn", .caption = "Label7", .flags = Red, .place = {10, 0}},
                {.kind = K::TextBox, .name = "TxtRemarks", .container = "SideColumn", .tab = 109, .flags = MultiLine, .place = {11, 0}, .width = 24},
            },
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
    return spec;
}

} // namespace vek::forms
