// The T12 form (Form2): every control of its design with its place in the layout,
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
// table replaces it before the form is first shown. The recorded assignment's
// emission box is spelt TrgEmi, as in the design.
const FormDesign& designT12() {
    // clang-format off
    static const FormDesign design{
        .type = NoticeType::T12,
        .designTitle = "T12 Terrestrial Transmitting Station (TX) (except FX, LF/MF/VHF/UHF BC and Typical stations)",
        .differences = {.hasRotation = true, .areaRows = 6, .areaZonesAndCircle = true},
        .controls = join({
            sections(),
            // Notice section, one plain frame per row.
            notificationRow(),
            {
                {.kind = K::Frame, .name = "RowNotice2", .container = "Frame1", .flags = Plain, .place = {1, 0}},
                {.kind = K::Label, .name = "Label3", .container = "RowNotice2", .caption = "Provision", .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame4", .container = "RowNotice2", .place = {1, 0}},
                {.kind = K::OptionButton, .name = "Prov1", .container = "Frame4", .tab = 8, .caption = "RR11.2", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Prov2", .container = "Frame4", .tab = 9, .caption = "RR9.21", .place = {0, 1}},
                {.kind = K::OptionButton, .name = "prov4", .container = "Frame4", .tab = 10, .caption = "GE85N", .place = {0, 2}},
                {.kind = K::Frame, .name = "Frame5", .container = "RowNotice2", .place = {0, 1, 2, 1}},
                {.kind = K::OptionButton, .name = "FirstNtf", .container = "Frame5", .tab = 11, .caption = "First Notification", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Re_Sub", .container = "Frame5", .tab = 12, .caption = "Resubmission", .place = {1, 0}},
            },
            uniqueIds(13),
            {
                {.kind = K::Frame, .name = "RowNotice3", .container = "Frame1", .flags = Plain, .place = {2, 0}},
                {.kind = K::Label, .name = "Label6", .element = 0, .container = "RowNotice3", .caption = "0-1a                        k/M/G         0-6a                   0-7a                                                          0-10b", .place = {0, 0, 1, 7}, .tokenColumns = {0, 1, 2, 3, 5}},
                {.kind = K::Label, .name = "Label12", .container = "RowNotice3", .caption = "0-4c  longitude          E/W               latitude                          N/S", .place = {0, 7, 1, 8}, .tokenColumns = {7, 8, 10, 11, 14}},
            },
            recordedAssignment(15, "TrgEmi"),
            {
                {.kind = K::TextBox, .name = "trgOphhFr", .element = 0, .container = "RowNotice3", .tab = 20, .maxLength = 4, .flags = Grey, .place = {1, 5}},
                {.kind = K::TextBox, .name = "trgOphhTo", .element = 1, .container = "RowNotice3", .tab = 21, .maxLength = 4, .flags = Grey, .place = {1, 6}},
            },
            recordedPosition({.tab = 22, .column = 7}),
            {
                {.kind = K::Frame, .name = "RowNotice4", .container = "Frame1", .flags = Plain, .place = {3, 0}},
                {.kind = K::Label, .name = "Label16", .container = "RowNotice4", .caption = "1a                            k/M/G     1b                              k/M/G           6a               6b                               7a                                                         10b                                     1c", .place = {0, 0, 1, 12}, .tokenColumns = {0, 1, 2, 3, 4, 5, 7, 9, 11}},
            },
            assignedFrequencies(30),
            {
                {.kind = K::ComboBox, .name = "stnCls", .container = "RowNotice4", .tab = 34, .place = {1, 4}, .width = 5, .items = {"AL", "BC", "FA", "FB", "FC", "FD", "FG", "FL", "FP", "LR", "NL", "OE", "RN", "SM", "SS"}},
            },
            assignedEmission(35),
            {
                {.kind = K::TextBox, .name = "ophhFr", .container = "RowNotice4", .tab = 39, .maxLength = 4, .place = {1, 9}},
                {.kind = K::TextBox, .name = "ophhTo", .container = "RowNotice4", .tab = 40, .maxLength = 4, .place = {1, 10}},
                {.kind = K::Frame, .name = "RowNotice5", .container = "Frame1", .flags = Plain, .place = {4, 0}},
                {.kind = K::Label, .name = "Label27", .container = "RowNotice5", .caption = "2c                                       3a                                                                                                                  or    Station identification (RR S19)", .place = {0, 0, 1, 7}, .tokenColumns = {0, 3, 5, 6}},
                {.kind = K::TextBox, .name = "dUseDD", .element = 0, .container = "RowNotice5", .tab = 41, .maxLength = 2, .place = {1, 0}},
                {.kind = K::TextBox, .name = "dUseMM", .element = 0, .container = "RowNotice5", .tab = 42, .maxLength = 2, .place = {1, 1}},
                {.kind = K::TextBox, .name = "dUseYY", .element = 0, .container = "RowNotice5", .tab = 43, .maxLength = 4, .flags = Centred, .place = {1, 2}},
                {.kind = K::TextBox, .name = "callSign1", .element = 0, .container = "RowNotice5", .tab = 44, .maxLength = 10, .place = {1, 3}},
                {.kind = K::TextBox, .name = "callSign2", .element = 1, .container = "RowNotice5", .tab = 45, .maxLength = 10, .place = {1, 4}},
                {.kind = K::TextBox, .name = "stateID", .container = "RowNotice5", .tab = 46, .maxLength = 20, .flags = Grey, .place = {1, 6}},
                {.kind = K::Frame, .name = "RowNotice6", .container = "Frame1", .flags = Plain, .place = {5, 0}},
                {.kind = K::Label, .name = "Label31", .container = "RowNotice6", .caption = "4a", .place = {0, 0}},
                {.kind = K::Label, .name = "Label32", .container = "RowNotice6", .caption = "4b", .place = {0, 1}},
                {.kind = K::Label, .name = "Label33", .container = "RowNotice6", .caption = "4c  longitude              E/W    latitude                         N/S", .place = {0, 2, 1, 8}, .tokenColumns = {2, 3, 5, 6, 9}},
                {.kind = K::Label, .name = "Label38", .container = "RowNotice6", .caption = "9ea", .place = {0, 10}},
                {.kind = K::TextBox, .name = "siteName", .element = 0, .container = "RowNotice6", .tab = 47, .maxLength = 30, .place = {1, 0}, .width = 18},
                {.kind = K::TextBox, .name = "ctry", .element = 0, .container = "RowNotice6", .tab = 48, .maxLength = 3, .place = {1, 1}},
            },
            stationPosition(49),
            {
                {.kind = K::TextBox, .name = "st_Alt", .container = "RowNotice6", .tab = 57, .maxLength = 6, .flags = Grey, .place = {1, 10}},
            },
            coordinationRow(58, "11"),
            // Antenna section.
            {
                {.kind = K::Frame, .name = "RowAntenna1", .container = "Frame2", .flags = Plain, .place = {0, 0}},
                {.kind = K::Label, .name = "Label43", .container = "RowAntenna1", .caption = "8                 8a                        8b                   EIV", .place = {0, 0, 1, 4}, .tokenColumns = {0, 1, 2, 3}},
            },
            power(75),
            antennaCounter({.column = 4, .counterTab = 225, .addTab = 175, .addCaption = "&ADD"}),
            {
                {.kind = K::Frame, .name = "RowAntenna2", .container = "Frame2", .flags = Plain, .place = {1, 0}},
                {.kind = K::Label, .name = "Label51", .container = "RowAntenna2", .caption = "9                 9a                        9ab      (from)          (to)             9c                       9g                           9j                                         9b", .place = {0, 0, 1, 10}, .tokenColumns = {0, 1, 2, 3, 4, 5, 6, 8, 9}},
                {.kind = K::Label, .name = "Label64", .container = "RowAntenna2", .caption = "9e                                                   5g", .place = {0, 10, 1, 2}, .tokenColumns = {10, 11}},
            },
            antennaCharacteristics({.firstTab = 79, .rotationFlags = Centred, .beamwidthLength = 3}),
            {
                {.kind = K::TextBox, .name = "hgtAgl", .container = "RowAntenna2", .tab = 89, .maxLength = 6, .flags = Grey, .place = {1, 10}},
                {.kind = K::TextBox, .name = "distMax", .container = "RowAntenna2", .tab = 90, .maxLength = 5, .flags = Grey, .place = {1, 11}},
                // The light-grey line between the antenna rows and the receiving area.
                {.kind = K::Line, .name = "LineAntenna", .container = "Frame2", .flags = Grey, .place = {2, 0}},
                {.kind = K::Frame, .name = "RowAntenna3", .container = "Frame2", .flags = Plain, .place = {3, 0}},
                {.kind = K::Label, .name = "Label15", .container = "RowAntenna3", .caption = "", .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame6", .container = "RowAntenna3", .place = {0, 1}},
                {.kind = K::OptionButton, .name = "Rcircle", .container = "Frame6", .tab = 91, .caption = "CIRCLE", .flags = Red, .place = {0, 0}},
                {.kind = K::OptionButton, .name = "zone", .container = "Frame6", .tab = 92, .caption = "ZONE", .flags = Red, .place = {0, 1}},
                {.kind = K::OptionButton, .name = "multipt", .container = "Frame6", .tab = 93, .caption = "MULTIPOINT", .flags = Red, .place = {0, 2}},
                // Zones at the left with the circle under them, points at the right,
                // each block on a grid of its own.
                {.kind = K::Frame, .name = "RowAntenna4", .container = "Frame2", .flags = Plain, .place = {4, 0}},
                {.kind = K::Frame, .name = "RowZones", .container = "RowAntenna4", .flags = Plain, .place = {0, 0}},
                {.kind = K::Frame, .name = "RowPoints", .container = "RowAntenna4", .flags = Plain, .place = {0, 1, 2, 1}},
            },
            zoneArea({.container = "RowZones", .header = "5d Area of the receiving station(s)", .firstTab = 94}),
            {
                {.kind = K::Label, .name = "Label69", .container = "RowPoints", .caption = "5c longitude               E/W    latitude                        N/S", .place = {0, 0, 1, 8}, .tokenColumns = {0, 3, 4, 7}},
                {.kind = K::TextBox, .name = "RDeg1", .element = 1, .container = "RowPoints", .tab = 127, .maxLength = 3, .flags = Grey, .place = {1, 0}},
                {.kind = K::TextBox, .name = "RMin1", .element = 1, .container = "RowPoints", .tab = 128, .maxLength = 2, .flags = Grey, .place = {1, 1}},
                {.kind = K::TextBox, .name = "Rsec1", .element = 1, .container = "RowPoints", .tab = 129, .maxLength = 2, .flags = Grey, .place = {1, 2}},
                {.kind = K::TextBox, .name = "REW1", .element = 1, .container = "RowPoints", .tab = 130, .maxLength = 1, .flags = Grey, .place = {1, 3}},
                {.kind = K::TextBox, .name = "RLdeg1", .element = 1, .container = "RowPoints", .tab = 131, .maxLength = 2, .flags = Grey, .place = {1, 4}},
                {.kind = K::TextBox, .name = "RLMin1", .element = 1, .container = "RowPoints", .tab = 132, .maxLength = 2, .flags = Grey, .place = {1, 5}},
                {.kind = K::TextBox, .name = "RLsec1", .element = 1, .container = "RowPoints", .tab = 133, .maxLength = 2, .flags = Grey, .place = {1, 6}},
                {.kind = K::TextBox, .name = "RNS1", .element = 1, .container = "RowPoints", .tab = 134, .maxLength = 1, .flags = Grey, .place = {1, 7}},
                {.kind = K::TextBox, .name = "RDeg2", .element = 0, .container = "RowPoints", .tab = 135, .maxLength = 3, .flags = Grey, .place = {2, 0}},
                {.kind = K::TextBox, .name = "RMin2", .element = 0, .container = "RowPoints", .tab = 136, .maxLength = 2, .flags = Grey, .place = {2, 1}},
                {.kind = K::TextBox, .name = "Rsec2", .element = 0, .container = "RowPoints", .tab = 137, .maxLength = 2, .flags = Grey, .place = {2, 2}},
                {.kind = K::TextBox, .name = "REW2", .element = 0, .container = "RowPoints", .tab = 138, .maxLength = 1, .flags = Grey, .place = {2, 3}},
                {.kind = K::TextBox, .name = "RLdeg2", .element = 0, .container = "RowPoints", .tab = 139, .maxLength = 2, .flags = Grey, .place = {2, 4}},
                {.kind = K::TextBox, .name = "RLMin2", .element = 0, .container = "RowPoints", .tab = 140, .maxLength = 2, .flags = Grey, .place = {2, 5}},
                {.kind = K::TextBox, .name = "RLsec2", .element = 0, .container = "RowPoints", .tab = 141, .maxLength = 2, .flags = Grey, .place = {2, 6}},
                {.kind = K::TextBox, .name = "RNS2", .element = 0, .container = "RowPoints", .tab = 142, .maxLength = 1, .flags = Grey, .place = {2, 7}},
                {.kind = K::TextBox, .name = "RDeg3", .element = 2, .container = "RowPoints", .tab = 143, .maxLength = 3, .flags = Grey, .place = {3, 0}},
                {.kind = K::TextBox, .name = "RMin3", .element = 2, .container = "RowPoints", .tab = 144, .maxLength = 2, .flags = Grey, .place = {3, 1}},
                {.kind = K::TextBox, .name = "Rsec3", .element = 2, .container = "RowPoints", .tab = 145, .maxLength = 2, .flags = Grey, .place = {3, 2}},
                {.kind = K::TextBox, .name = "REW3", .element = 2, .container = "RowPoints", .tab = 146, .maxLength = 1, .flags = Grey, .place = {3, 3}},
                {.kind = K::TextBox, .name = "RLdeg3", .element = 2, .container = "RowPoints", .tab = 147, .maxLength = 2, .flags = Grey, .place = {3, 4}},
                {.kind = K::TextBox, .name = "RLMin3", .element = 2, .container = "RowPoints", .tab = 148, .maxLength = 2, .flags = Grey, .place = {3, 5}},
                {.kind = K::TextBox, .name = "RLsec3", .element = 2, .container = "RowPoints", .tab = 149, .maxLength = 2, .flags = Grey, .place = {3, 6}},
                {.kind = K::TextBox, .name = "RNS3", .element = 2, .container = "RowPoints", .tab = 150, .maxLength = 1, .flags = Grey, .place = {3, 7}},
                {.kind = K::TextBox, .name = "RDeg4", .element = 0, .container = "RowPoints", .tab = 151, .maxLength = 3, .flags = Grey, .place = {4, 0}},
                {.kind = K::TextBox, .name = "RMin4", .element = 3, .container = "RowPoints", .tab = 152, .maxLength = 2, .flags = Grey, .place = {4, 1}},
                {.kind = K::TextBox, .name = "Rsec4", .element = 3, .container = "RowPoints", .tab = 153, .maxLength = 2, .flags = Grey, .place = {4, 2}},
                {.kind = K::TextBox, .name = "REW4", .element = 3, .container = "RowPoints", .tab = 154, .maxLength = 1, .flags = Grey, .place = {4, 3}},
                {.kind = K::TextBox, .name = "RLdeg4", .element = 3, .container = "RowPoints", .tab = 155, .maxLength = 2, .flags = Grey, .place = {4, 4}},
                {.kind = K::TextBox, .name = "RLMin4", .element = 3, .container = "RowPoints", .tab = 156, .maxLength = 2, .flags = Grey, .place = {4, 5}},
                {.kind = K::TextBox, .name = "RLsec4", .element = 3, .container = "RowPoints", .tab = 157, .maxLength = 2, .flags = Grey, .place = {4, 6}},
                {.kind = K::TextBox, .name = "RNS4", .element = 3, .container = "RowPoints", .tab = 158, .maxLength = 1, .flags = Grey, .place = {4, 7}},
                {.kind = K::TextBox, .name = "RDeg5", .element = 3, .container = "RowPoints", .tab = 159, .maxLength = 3, .flags = Grey, .place = {5, 0}},
                {.kind = K::TextBox, .name = "RMin5", .element = 4, .container = "RowPoints", .tab = 160, .maxLength = 2, .flags = Grey, .place = {5, 1}},
                {.kind = K::TextBox, .name = "Rsec5", .element = 4, .container = "RowPoints", .tab = 161, .maxLength = 2, .flags = Grey, .place = {5, 2}},
                {.kind = K::TextBox, .name = "REW5", .element = 4, .container = "RowPoints", .tab = 162, .maxLength = 1, .flags = Grey, .place = {5, 3}},
                {.kind = K::TextBox, .name = "RLdeg5", .element = 4, .container = "RowPoints", .tab = 163, .maxLength = 2, .flags = Grey, .place = {5, 4}},
                {.kind = K::TextBox, .name = "RLMin5", .element = 4, .container = "RowPoints", .tab = 164, .maxLength = 2, .flags = Grey, .place = {5, 5}},
                {.kind = K::TextBox, .name = "RLsec5", .element = 4, .container = "RowPoints", .tab = 165, .maxLength = 2, .flags = Grey, .place = {5, 6}},
                {.kind = K::TextBox, .name = "RNS5", .element = 4, .container = "RowPoints", .tab = 166, .maxLength = 1, .flags = Grey, .place = {5, 7}},
                {.kind = K::TextBox, .name = "RDeg6", .element = 5, .container = "RowPoints", .tab = 167, .maxLength = 3, .flags = Grey, .place = {6, 0}},
                {.kind = K::TextBox, .name = "RMin6", .element = 5, .container = "RowPoints", .tab = 168, .maxLength = 2, .flags = Grey, .place = {6, 1}},
                {.kind = K::TextBox, .name = "Rsec6", .element = 5, .container = "RowPoints", .tab = 169, .maxLength = 2, .flags = Grey, .place = {6, 2}},
                {.kind = K::TextBox, .name = "REW6", .element = 5, .container = "RowPoints", .tab = 170, .maxLength = 1, .flags = Grey, .place = {6, 3}},
                {.kind = K::TextBox, .name = "RLdeg6", .element = 5, .container = "RowPoints", .tab = 171, .maxLength = 2, .flags = Grey, .place = {6, 4}},
                {.kind = K::TextBox, .name = "RLMin6", .element = 5, .container = "RowPoints", .tab = 172, .maxLength = 2, .flags = Grey, .place = {6, 5}},
                {.kind = K::TextBox, .name = "RLsec6", .element = 5, .container = "RowPoints", .tab = 173, .maxLength = 2, .flags = Grey, .place = {6, 6}},
                {.kind = K::TextBox, .name = "RNS6", .element = 5, .container = "RowPoints", .tab = 174, .maxLength = 1, .flags = Grey, .place = {6, 7}},
                {.kind = K::Frame, .name = "RowAntenna5", .container = "RowAntenna4", .flags = Plain, .place = {1, 0}},
            },
            circleArea({.container = "RowAntenna5", .title = "Circular Receiving Area", .header = "5e  longitude               E/W    latitude                        N/S                         and                      5f Nominal radius", .firstTab = 118}),
            // Read by no operation: hidden with its row, so that Tab passes over it and
            // nothing typed is lost there. It keeps its tab position.
            {
                {.kind = K::Frame, .name = "RowAntenna6", .container = "Frame2", .flags = Plain | Hidden, .place = {6, 0}},
                {.kind = K::TextBox, .name = "pwrMax", .container = "RowAntenna6", .tab = 177, .maxLength = 4, .flags = Hidden, .place = {0, 0}},
            },
            // Side column: each label over its box or button.
            sideColumn({.fileTab = 198, .countTab = 209, .saveCaption = "Save notice", .nextTab = 211, .endCaption = "End the groupe", .finishTab = 213, .resetTab = 215, .remarksCaption = "Label11", .remarksTab = 222}),
            // Labels that lie on the window behind the frames and are never seen.
            {
                {.kind = K::Frame, .name = "RowBehind", .flags = Plain | Hidden, .place = {2, 0}},
                {.kind = K::Label, .name = "Label17", .element = 1, .container = "RowBehind", .caption = "k/M/G", .place = {0, 0}},
                {.kind = K::Label, .name = "Label52", .container = "RowBehind", .caption = "Label52", .place = {0, 1}},
                {.kind = K::Label, .name = "Label58", .container = "RowBehind", .caption = "Label58", .place = {0, 2}},
                {.kind = K::Label, .name = "Label6", .element = 2, .container = "RowBehind", .caption = "0-1a", .place = {0, 3}},
            },
        }),
        .noticeClear =
            {
                "dNtcDD", "dNtcMM", "dNtcYY", "admRefID", "trgadmRefID", "trgFreq", "Unit",
                "trgStnCls", "TrgEmi", "trgBdwdth", "trgOphhFr", "trgOphhTo", "trgDeg", "trgMin",
                "trgsec", "EW", "trgLdeg", "trgLMin", "trgLsec", "NS", "freq", "Units1",
                "freqCarr", "Units2", "stnCls", "natSrv1", "natSrv2", "emi", "bdwdth", "ophhFr",
                "ophhTo", "dUseDD", "dUseMM", "dUseYY", "callSign1", "callSign2", "stateID",
                "siteName", "ctry", "deg", "min", "sec", "EW1", "Ldeg", "LMin", "Lsec", "NS1",
                "st_Alt", "coordProv", "cAdm1", "cAdm2", "cAdm3", "cAdm4", "cAdm5", "cAdm6",
                "cAdm7", "cAdm8", "cAdm9", "cAdm10", "cAdm11", "cAdm12", "cAdm13", "opAgcy1",
                "opAgcy2", "addr_cde", "TxtRemarks",
            },
        .antennaClear =
            {
                "pwrtype", "pwrant", "radiated", "pwr_eiv", "antDir", "azmMax", "beamwdth",
                "antRef", "elev", "hgtAgl", "distMax", "rot", "max_fr", "max_to", "gainType",
                "gainMax", "RDeg1", "RMin1", "Rsec1", "REW1", "RLdeg1", "RLMin1", "RLsec1", "RNS1",
                "RDeg2", "RMin2", "Rsec2", "REW2", "RLdeg2", "RLMin2", "RLsec2", "RNS2", "RDeg3",
                "RMin3", "Rsec3", "REW3", "RLdeg3", "RLMin3", "RLsec3", "RNS3", "RDeg4", "RMin4",
                "Rsec4", "REW4", "RLdeg4", "RLMin4", "RLsec4", "RNS4", "RDeg5", "RMin5", "Rsec5",
                "REW5", "RLdeg5", "RLMin5", "RLsec5", "RNS5", "RDeg6", "RMin6", "Rsec6", "REW6",
                "RLdeg6", "RLMin6", "RLsec6", "RNS6", "Rzone1", "Rzone2", "Rzone3", "Rzone4",
                "Rzone5", "Rzone6", "Rzone7", "Rzone8", "Rzone9", "Rzone10", "Rzone11", "Rzone12",
                "Rzone13", "Rzone14", "Rzone15", "Rzone16", "Rzone17", "Rzone18", "Rzone19",
                "Rzone20", "Rzone21", "Rzone22", "Rzone23", "Rzone24", "RCDeg", "RCMin", "RCsec",
                "RCEW", "RCLdeg", "RCLMin", "RCLsec", "RCNS", "Rradius",
            },
        .recordedGroup =
            {
                "trgadmRefID", "trgFreq", "Unit", "trgStnCls", "TrgEmi", "trgBdwdth", "trgOphhFr",
                "trgOphhTo", "trgDeg", "trgMin", "trgsec", "EW", "trgLdeg", "trgLMin", "trgLsec",
                "NS",
            },
        .zoneGroup =
            {
                "Rzone1", "Rzone2", "Rzone3", "Rzone4", "Rzone5", "Rzone6", "Rzone7", "Rzone8",
                "Rzone9", "Rzone10", "Rzone11", "Rzone12", "Rzone13", "Rzone14", "Rzone15",
                "Rzone16", "Rzone17", "Rzone18", "Rzone19", "Rzone20", "Rzone21", "Rzone22",
                "Rzone23", "Rzone24",
            },
        .pointGroup =
            {
                "RDeg1", "RMin1", "Rsec1", "REW1", "RLdeg1", "RLMin1", "RLsec1", "RNS1", "RDeg2",
                "RMin2", "Rsec2", "REW2", "RLdeg2", "RLMin2", "RLsec2", "RNS2", "RDeg3", "RMin3",
                "Rsec3", "REW3", "RLdeg3", "RLMin3", "RLsec3", "RNS3", "RDeg4", "RMin4", "Rsec4",
                "REW4", "RLdeg4", "RLMin4", "RLsec4", "RNS4", "RDeg5", "RMin5", "Rsec5", "REW5",
                "RLdeg5", "RLMin5", "RLsec5", "RNS5", "RDeg6", "RMin6", "Rsec6", "REW6", "RLdeg6",
                "RLMin6", "RLsec6", "RNS6",
            },
        .circleGroup =
            {
                "RCDeg", "RCMin", "RCsec", "RCEW", "RCLdeg", "RCLMin", "RCLsec", "RCNS", "Rradius",
            },
    };
    // clang-format on
    return design;
}

} // namespace vek::forms
