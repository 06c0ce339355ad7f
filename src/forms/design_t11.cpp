// The T11 form (Form1): every control of its design with its place in the layout,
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
const FormDesign& designT11() {
    // clang-format off
    static const FormDesign design{
        .type = NoticeType::T11,
        .designTitle = "T11 Terrestrial Transmitting Station (TX) in the Fixed Service (RR Appendix 4, Annexes 1A and 1b)",
        .differences =
            {
                .resetClearsAntennaFirst = true,
                .keepsNoticeErrors = true,
                .keepsAntennaErrors = true,
                .noticeQuestion = "Do you want to edit the notice section?",
                .antennaQuestion = "Do you want to edit the antenna section?",
                .antennaBoxTitle = "Missing Keys - Antenna",
                .refusalTitleFollowsLanguage = true,
                .ruleBoxesAreErrors = true,
                .hasRotation = true,
                .areaRows = 5,
                .areaStations = true,
                .areaSixthRow = true,
            },
        .controls = join({
            sections(),
            // Notice section, one plain frame per row.
            notificationRow(Centred),
            {
                {.kind = K::Frame, .name = "RowNotice2", .container = "Frame1", .flags = Plain, .place = {1, 0}},
                {.kind = K::Label, .name = "Label3", .container = "RowNotice2", .caption = "Provision", .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame4", .container = "RowNotice2", .place = {1, 0}},
                {.kind = K::OptionButton, .name = "Prov1", .container = "Frame4", .tab = 8, .caption = "RR11.2", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Prov2", .container = "Frame4", .tab = 9, .caption = "RR9.21", .place = {0, 1}},
                {.kind = K::Frame, .name = "Frame5", .container = "RowNotice2", .place = {0, 1, 2, 1}},
                {.kind = K::OptionButton, .name = "FirstNtf", .container = "Frame5", .tab = 10, .caption = "First Notification", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Re_Sub", .container = "Frame5", .tab = 11, .caption = "Re submission", .place = {1, 0}},
            },
            uniqueIds(12),
            {
                {.kind = K::Frame, .name = "RowNotice3", .container = "Frame1", .flags = Plain, .place = {2, 0}},
                {.kind = K::Label, .name = "Label6", .element = 0, .container = "RowNotice3", .caption = "0-1a                     k/M/G         0-6a                         0-7a                       0-7b                  0-10b", .place = {0, 0, 1, 8}, .tokenColumns = {0, 1, 2, 3, 5, 6}},
                {.kind = K::Label, .name = "Label12", .container = "RowNotice3", .caption = "0-4c  longitude          E/W               latitude                          N/S", .place = {0, 8, 1, 8}, .tokenColumns = {8, 9, 11, 12, 15}},
            },
            recordedAssignment(14, "trgEmi"),
            {
                {.kind = K::TextBox, .name = "trgOpCls", .container = "RowNotice3", .tab = 19, .maxLength = 1, .flags = Grey, .place = {1, 5}},
                {.kind = K::TextBox, .name = "trgOphhFr", .element = 0, .container = "RowNotice3", .tab = 20, .maxLength = 4, .flags = Grey, .place = {1, 6}},
                {.kind = K::TextBox, .name = "trgOphhTo", .element = 1, .container = "RowNotice3", .tab = 21, .maxLength = 4, .flags = Grey, .place = {1, 7}},
            },
            recordedPosition({.tab = 22, .column = 8}),
            {
                {.kind = K::Frame, .name = "RowNotice4", .container = "Frame1", .flags = Plain, .place = {3, 0}},
                {.kind = K::Label, .name = "Label16", .container = "RowNotice4", .caption = "1a                        k/M/G     1b                          k/M/G            6a                   6b                               7a                          7b                   10b                                 7e   ", .place = {0, 0, 1, 13}, .tokenColumns = {0, 1, 2, 3, 4, 5, 7, 9, 10, 12}},
                {.kind = K::Label, .name = "Label7", .container = "RowNotice4", .caption = "7f", .place = {0, 13}},
            },
            assignedFrequencies(30),
            {
                {.kind = K::TextBox, .name = "stnCls", .container = "RowNotice4", .tab = 34, .maxLength = 2, .text = "FX", .flags = Centred, .place = {1, 4}},
            },
            assignedEmission(35, FixedFont),
            {
                {.kind = K::TextBox, .name = "clsOp", .container = "RowNotice4", .tab = 39, .maxLength = 1, .place = {1, 9}},
                {.kind = K::TextBox, .name = "ophhFr", .container = "RowNotice4", .tab = 40, .maxLength = 4, .place = {1, 10}},
                {.kind = K::TextBox, .name = "ophhTo", .container = "RowNotice4", .tab = 41, .maxLength = 4, .place = {1, 11}},
                {.kind = K::TextBox, .name = "freqDev", .container = "RowNotice4", .tab = 42, .maxLength = 5, .flags = Grey, .place = {1, 12}},
                {.kind = K::TextBox, .name = "engDisp", .container = "RowNotice4", .tab = 43, .maxLength = 6, .flags = Grey, .place = {1, 13}},
                {.kind = K::Frame, .name = "RowNotice5", .container = "Frame1", .flags = Plain, .place = {4, 0}},
                {.kind = K::Label, .name = "Label27", .container = "RowNotice5", .caption = "2c                                       3a                                                                                                                  or    Station identification (RR Art 19)", .place = {0, 0, 1, 7}, .tokenColumns = {0, 3, 5, 6}},
                {.kind = K::TextBox, .name = "dUseDD", .element = 0, .container = "RowNotice5", .tab = 44, .maxLength = 2, .flags = Centred, .place = {1, 0}},
                {.kind = K::TextBox, .name = "dUseMM", .element = 0, .container = "RowNotice5", .tab = 45, .maxLength = 2, .flags = Centred, .place = {1, 1}},
                {.kind = K::TextBox, .name = "dUseYY", .element = 0, .container = "RowNotice5", .tab = 46, .maxLength = 4, .flags = Centred, .place = {1, 2}},
                {.kind = K::TextBox, .name = "callSign1", .element = 0, .container = "RowNotice5", .tab = 47, .maxLength = 10, .place = {1, 3}},
                {.kind = K::TextBox, .name = "callSign2", .element = 1, .container = "RowNotice5", .tab = 48, .maxLength = 10, .place = {1, 4}},
                {.kind = K::TextBox, .name = "stateID", .container = "RowNotice5", .tab = 49, .maxLength = 20, .flags = Grey, .place = {1, 6}},
                {.kind = K::Frame, .name = "RowNotice6", .container = "Frame1", .flags = Plain, .place = {5, 0}},
                {.kind = K::Label, .name = "Label31", .container = "RowNotice6", .caption = "4a", .place = {0, 0}},
                {.kind = K::Label, .name = "Label32", .container = "RowNotice6", .caption = "4b", .place = {0, 1}},
                {.kind = K::Label, .name = "Label33", .container = "RowNotice6", .caption = "4c  longitude            E/W    latitude                  N/S", .place = {0, 2, 1, 8}, .tokenColumns = {2, 3, 5, 6, 9}},
                {.kind = K::Label, .name = "Label38", .container = "RowNotice6", .caption = "9ea", .place = {0, 10}},
                {.kind = K::TextBox, .name = "siteName", .element = 0, .container = "RowNotice6", .tab = 50, .maxLength = 30, .place = {1, 0}, .width = 18},
                {.kind = K::TextBox, .name = "ctry", .element = 0, .container = "RowNotice6", .tab = 51, .maxLength = 3, .place = {1, 1}},
            },
            stationPosition(52),
            {
                {.kind = K::TextBox, .name = "st_Alt", .container = "RowNotice6", .tab = 60, .maxLength = 6, .flags = Grey, .place = {1, 10}},
            },
            coordinationRow(61, "11 "),
            // Antenna section.
            {
                {.kind = K::Frame, .name = "RowAntenna1", .container = "Frame2", .flags = Plain, .place = {0, 0}},
                {.kind = K::Label, .name = "Label43", .container = "RowAntenna1", .caption = "8                 8a                        8b         E/I            8ab", .place = {0, 0, 1, 5}, .tokenColumns = {0, 1, 2, 3, 4}},
            },
            power(78, Centred),
            {
                {.kind = K::TextBox, .name = "pwrDens", .container = "RowAntenna1", .tab = 82, .maxLength = 6, .flags = Grey, .place = {1, 4}},
            },
            antennaCounter({.column = 5, .counterTab = 209, .addTab = 164, .addCaption = "&Add"}),
            {
                {.kind = K::Frame, .name = "RowAntenna2", .container = "Frame2", .flags = Plain, .place = {1, 0}},
                {.kind = K::Label, .name = "Label51", .container = "RowAntenna2", .caption = "9                 9a                     9ab      (from)           (to)             9c                       9g                           9j                            9b", .place = {0, 0, 1, 10}, .tokenColumns = {0, 1, 2, 3, 4, 5, 6, 8, 9}},
                {.kind = K::Label, .name = "Label64", .container = "RowAntenna2", .caption = "9d           9e                                   5g", .place = {0, 10, 1, 3}, .tokenColumns = {10, 11, 12}},
            },
            antennaCharacteristics({.firstTab = 83, .beamwidthLength = 5}),
            {
                {.kind = K::TextBox, .name = "polar", .element = 1, .container = "RowAntenna2", .tab = 93, .maxLength = 2, .flags = Grey, .place = {1, 10}},
                {.kind = K::TextBox, .name = "hgtAgl", .container = "RowAntenna2", .tab = 94, .maxLength = 6, .flags = Grey, .place = {1, 11}},
                {.kind = K::TextBox, .name = "distMax", .container = "RowAntenna2", .tab = 95, .maxLength = 5, .flags = Grey, .place = {1, 12}},
                // The light-grey line between the antenna rows and the receiving stations.
                {.kind = K::Line, .name = "LineAntenna", .container = "Frame2", .flags = Grey, .place = {2, 0}},
                {.kind = K::Frame, .name = "RowAntenna3", .container = "Frame2", .flags = Plain, .place = {3, 0}},
                {.kind = K::Frame, .name = "Frame6", .container = "RowAntenna3", .place = {0, 0}},
                {.kind = K::OptionButton, .name = "Rpoint", .container = "Frame6", .tab = 96, .caption = "POINT", .flags = Red, .place = {0, 0}},
                {.kind = K::OptionButton, .name = "multipt", .container = "Frame6", .tab = 97, .caption = "MULTIPOINT", .flags = Red, .place = {0, 1}},
                // Six receiving rows; the sixth collects several entries per box in its lists.
                {.kind = K::Frame, .name = "RowAntenna4", .container = "Frame2", .flags = Plain, .place = {4, 0}},
                {.kind = K::Label, .name = "Label67", .container = "RowAntenna4", .caption = "5a Name of the location of the receiving station(s)                              5b", .place = {0, 0, 1, 2}, .tokenColumns = {0, 1}},
                {.kind = K::Label, .name = "Label69", .container = "RowAntenna4", .caption = "5c longitude                             E/W          latitude                          N/S", .place = {0, 2, 1, 8}, .tokenColumns = {2, 5, 6, 9}},
                {.kind = K::Label, .name = "Label73", .container = "RowAntenna4", .caption = "9k", .place = {0, 10}},
                {.kind = K::TextBox, .name = "Rsite1", .element = 1, .container = "RowAntenna4", .tab = 98, .maxLength = 30, .place = {1, 0}, .width = 18},
                {.kind = K::TextBox, .name = "Rctry1", .element = 1, .container = "RowAntenna4", .tab = 99, .maxLength = 3, .place = {1, 1}},
                {.kind = K::TextBox, .name = "RDeg1", .element = 1, .container = "RowAntenna4", .tab = 100, .maxLength = 3, .place = {1, 2}},
                {.kind = K::TextBox, .name = "RMin1", .element = 1, .container = "RowAntenna4", .tab = 101, .maxLength = 2, .place = {1, 3}},
                {.kind = K::TextBox, .name = "Rsec1", .element = 1, .container = "RowAntenna4", .tab = 102, .maxLength = 2, .place = {1, 4}},
                {.kind = K::TextBox, .name = "REW1", .element = 1, .container = "RowAntenna4", .tab = 103, .maxLength = 1, .place = {1, 5}},
                {.kind = K::TextBox, .name = "RLdeg1", .element = 1, .container = "RowAntenna4", .tab = 104, .maxLength = 2, .place = {1, 6}},
                {.kind = K::TextBox, .name = "RLMin1", .element = 1, .container = "RowAntenna4", .tab = 105, .maxLength = 2, .place = {1, 7}},
                {.kind = K::TextBox, .name = "RLsec1", .element = 1, .container = "RowAntenna4", .tab = 106, .maxLength = 2, .place = {1, 8}},
                {.kind = K::TextBox, .name = "RNS1", .element = 1, .container = "RowAntenna4", .tab = 107, .maxLength = 1, .place = {1, 9}},
                {.kind = K::TextBox, .name = "noisTmp1", .element = 0, .container = "RowAntenna4", .tab = 108, .maxLength = 4, .flags = Grey, .place = {1, 10}},
                {.kind = K::TextBox, .name = "Rsite2", .element = 0, .container = "RowAntenna4", .tab = 109, .maxLength = 30, .place = {2, 0}, .width = 18},
                {.kind = K::TextBox, .name = "Rctry2", .element = 0, .container = "RowAntenna4", .tab = 110, .maxLength = 3, .place = {2, 1}},
                {.kind = K::TextBox, .name = "RDeg2", .element = 0, .container = "RowAntenna4", .tab = 111, .maxLength = 3, .place = {2, 2}},
                {.kind = K::TextBox, .name = "RMin2", .element = 0, .container = "RowAntenna4", .tab = 112, .maxLength = 2, .place = {2, 3}},
                {.kind = K::TextBox, .name = "Rsec2", .element = 0, .container = "RowAntenna4", .tab = 113, .maxLength = 2, .place = {2, 4}},
                {.kind = K::TextBox, .name = "REW2", .element = 0, .container = "RowAntenna4", .tab = 114, .maxLength = 1, .place = {2, 5}},
                {.kind = K::TextBox, .name = "RLdeg2", .element = 0, .container = "RowAntenna4", .tab = 115, .maxLength = 2, .place = {2, 6}},
                {.kind = K::TextBox, .name = "RLMin2", .element = 0, .container = "RowAntenna4", .tab = 116, .maxLength = 2, .place = {2, 7}},
                {.kind = K::TextBox, .name = "RLsec2", .element = 0, .container = "RowAntenna4", .tab = 117, .maxLength = 2, .place = {2, 8}},
                {.kind = K::TextBox, .name = "RNS2", .element = 0, .container = "RowAntenna4", .tab = 118, .maxLength = 1, .place = {2, 9}},
                {.kind = K::TextBox, .name = "noisTmp2", .element = 1, .container = "RowAntenna4", .tab = 119, .maxLength = 4, .flags = Grey, .place = {2, 10}},
                {.kind = K::TextBox, .name = "Rsite3", .element = 1, .container = "RowAntenna4", .tab = 120, .maxLength = 30, .place = {3, 0}, .width = 18},
                {.kind = K::TextBox, .name = "Rctry3", .element = 1, .container = "RowAntenna4", .tab = 121, .maxLength = 3, .place = {3, 1}},
                {.kind = K::TextBox, .name = "RDeg3", .element = 2, .container = "RowAntenna4", .tab = 122, .maxLength = 3, .place = {3, 2}},
                {.kind = K::TextBox, .name = "RMin3", .element = 2, .container = "RowAntenna4", .tab = 123, .maxLength = 2, .place = {3, 3}},
                {.kind = K::TextBox, .name = "Rsec3", .element = 2, .container = "RowAntenna4", .tab = 124, .maxLength = 2, .place = {3, 4}},
                {.kind = K::TextBox, .name = "REW3", .element = 2, .container = "RowAntenna4", .tab = 125, .maxLength = 1, .place = {3, 5}},
                {.kind = K::TextBox, .name = "RLdeg3", .element = 2, .container = "RowAntenna4", .tab = 126, .maxLength = 2, .place = {3, 6}},
                {.kind = K::TextBox, .name = "RLMin3", .element = 2, .container = "RowAntenna4", .tab = 127, .maxLength = 2, .place = {3, 7}},
                {.kind = K::TextBox, .name = "RLsec3", .element = 2, .container = "RowAntenna4", .tab = 128, .maxLength = 2, .place = {3, 8}},
                {.kind = K::TextBox, .name = "RNS3", .element = 2, .container = "RowAntenna4", .tab = 129, .maxLength = 1, .place = {3, 9}},
                {.kind = K::TextBox, .name = "noisTmp3", .element = 2, .container = "RowAntenna4", .tab = 130, .maxLength = 4, .flags = Grey, .place = {3, 10}},
                {.kind = K::TextBox, .name = "Rsite4", .element = 0, .container = "RowAntenna4", .tab = 131, .maxLength = 30, .place = {4, 0}, .width = 18},
                {.kind = K::TextBox, .name = "Rctry4", .element = 0, .container = "RowAntenna4", .tab = 132, .maxLength = 3, .place = {4, 1}},
                {.kind = K::TextBox, .name = "RDeg4", .element = 0, .container = "RowAntenna4", .tab = 133, .maxLength = 3, .place = {4, 2}},
                {.kind = K::TextBox, .name = "RMin4", .element = 3, .container = "RowAntenna4", .tab = 134, .maxLength = 2, .place = {4, 3}},
                {.kind = K::TextBox, .name = "Rsec4", .element = 3, .container = "RowAntenna4", .tab = 135, .maxLength = 2, .place = {4, 4}},
                {.kind = K::TextBox, .name = "REW4", .element = 3, .container = "RowAntenna4", .tab = 136, .maxLength = 1, .place = {4, 5}},
                {.kind = K::TextBox, .name = "RLdeg4", .element = 3, .container = "RowAntenna4", .tab = 137, .maxLength = 2, .place = {4, 6}},
                {.kind = K::TextBox, .name = "RLMin4", .element = 3, .container = "RowAntenna4", .tab = 138, .maxLength = 2, .place = {4, 7}},
                {.kind = K::TextBox, .name = "RLsec4", .element = 3, .container = "RowAntenna4", .tab = 139, .maxLength = 2, .place = {4, 8}},
                {.kind = K::TextBox, .name = "RNS4", .element = 3, .container = "RowAntenna4", .tab = 140, .maxLength = 1, .place = {4, 9}},
                {.kind = K::TextBox, .name = "noisTmp4", .element = 3, .container = "RowAntenna4", .tab = 141, .maxLength = 4, .flags = Grey, .place = {4, 10}},
                {.kind = K::TextBox, .name = "Rsite5", .element = 1, .container = "RowAntenna4", .tab = 142, .maxLength = 30, .place = {5, 0}, .width = 18},
                {.kind = K::TextBox, .name = "Rctry5", .element = 1, .container = "RowAntenna4", .tab = 143, .maxLength = 3, .place = {5, 1}},
                {.kind = K::TextBox, .name = "RDeg5", .element = 3, .container = "RowAntenna4", .tab = 144, .maxLength = 3, .place = {5, 2}},
                {.kind = K::TextBox, .name = "RMin5", .element = 4, .container = "RowAntenna4", .tab = 145, .maxLength = 2, .place = {5, 3}},
                {.kind = K::TextBox, .name = "Rsec5", .element = 4, .container = "RowAntenna4", .tab = 146, .maxLength = 2, .place = {5, 4}},
                {.kind = K::TextBox, .name = "REW5", .element = 4, .container = "RowAntenna4", .tab = 147, .maxLength = 1, .place = {5, 5}},
                {.kind = K::TextBox, .name = "RLdeg5", .element = 4, .container = "RowAntenna4", .tab = 148, .maxLength = 2, .place = {5, 6}},
                {.kind = K::TextBox, .name = "RLMin5", .element = 4, .container = "RowAntenna4", .tab = 149, .maxLength = 2, .place = {5, 7}},
                {.kind = K::TextBox, .name = "RLsec5", .element = 4, .container = "RowAntenna4", .tab = 150, .maxLength = 2, .place = {5, 8}},
                {.kind = K::TextBox, .name = "RNS5", .element = 4, .container = "RowAntenna4", .tab = 151, .maxLength = 1, .place = {5, 9}},
                {.kind = K::TextBox, .name = "noisTmp5", .element = 4, .container = "RowAntenna4", .tab = 152, .maxLength = 4, .flags = Grey, .place = {5, 10}},
                {.kind = K::ComboBox, .name = "Rsite6", .container = "RowAntenna4", .tab = 153, .place = {6, 0}, .width = 18},
                {.kind = K::ComboBox, .name = "Rctry6", .container = "RowAntenna4", .tab = 154, .place = {6, 1}, .width = 6},
                {.kind = K::ComboBox, .name = "RDeg6", .container = "RowAntenna4", .tab = 155, .place = {6, 2}, .width = 6},
                {.kind = K::ComboBox, .name = "RMin6", .container = "RowAntenna4", .tab = 156, .place = {6, 3}, .width = 5},
                {.kind = K::ComboBox, .name = "Rsec6", .container = "RowAntenna4", .tab = 157, .place = {6, 4}, .width = 5},
                {.kind = K::ComboBox, .name = "REW6", .container = "RowAntenna4", .tab = 158, .place = {6, 5}, .width = 4},
                {.kind = K::ComboBox, .name = "RLdeg6", .container = "RowAntenna4", .tab = 159, .place = {6, 6}, .width = 5},
                {.kind = K::ComboBox, .name = "RLMin6", .container = "RowAntenna4", .tab = 160, .place = {6, 7}, .width = 5},
                {.kind = K::ComboBox, .name = "RLsec6", .container = "RowAntenna4", .tab = 161, .place = {6, 8}, .width = 5},
                {.kind = K::ComboBox, .name = "RNS6", .container = "RowAntenna4", .tab = 162, .place = {6, 9}, .width = 4},
                {.kind = K::ComboBox, .name = "noisTmp6", .container = "RowAntenna4", .tab = 163, .flags = Grey, .place = {6, 10}, .width = 7},
                // Read by no operation: hidden with its row, so that Tab passes over it and
                // nothing typed is lost there. It keeps its tab position.
                {.kind = K::Frame, .name = "RowAntenna5", .container = "Frame2", .flags = Plain | Hidden, .place = {5, 0}},
                {.kind = K::TextBox, .name = "pwrMax", .container = "RowAntenna5", .tab = 170, .maxLength = 4, .flags = Hidden, .place = {0, 0}},
            },
            // Side column: each label over its box or button.
            sideColumn({.fileTab = 201, .countTab = 199, .saveCaption = "Save Notice", .nextTab = 165, .endCaption = "End the group", .finishTab = 166, .resetTab = 167, .remarksCaption = "Remarks", .remarksTab = 168}),
        }),
        // The year of the notification date stays for the next notice.
        .noticeClear =
            {
                "dNtcDD", "dNtcMM", "admRefID", "trgadmRefID", "trgFreq", "Unit", "trgStnCls", "trgEmi",
                "trgBdwdth", "trgOphhFr", "trgOphhTo", "trgDeg", "trgMin", "trgsec", "EW", "trgLdeg",
                "trgLMin", "trgLsec", "NS", "trgOpCls", "freq", "Units1", "freqCarr", "Units2",
                "stnCls", "natSrv1", "natSrv2", "emi", "bdwdth", "ophhFr", "ophhTo", "clsOp",
                "freqDev", "engDisp", "dUseDD", "dUseMM", "dUseYY", "callSign1", "callSign2", "stateID",
                "siteName", "ctry", "deg", "min", "sec", "EW1", "Ldeg", "LMin",
                "Lsec", "NS1", "st_Alt", "coordProv", "cAdm1", "cAdm2", "cAdm3", "cAdm4",
                "cAdm5", "cAdm6", "cAdm7", "cAdm8", "cAdm9", "cAdm10", "cAdm11", "cAdm12",
                "cAdm13", "opAgcy1", "opAgcy2", "addr_cde", "TxtRemarks",
            },
        .antennaClear =
            {
                "pwrtype", "pwrant", "radiated", "pwr_eiv", "pwrDens", "antDir", "azmMax", "beamwdth",
                "antRef", "elev", "hgtAgl", "distMax", "rot", "max_fr", "max_to", "gainType",
                "gainMax", "polar", "Rsite1", "Rctry1", "RDeg1", "RMin1", "Rsec1", "REW1",
                "RLdeg1", "RLMin1", "RLsec1", "RNS1", "noisTmp1", "Rsite2", "Rctry2", "RDeg2",
                "RMin2", "Rsec2", "REW2", "RLdeg2", "RLMin2", "RLsec2", "RNS2", "noisTmp2",
                "Rsite3", "Rctry3", "RDeg3", "RMin3", "Rsec3", "REW3", "RLdeg3", "RLMin3",
                "RLsec3", "RNS3", "noisTmp3", "Rsite4", "Rctry4", "RDeg4", "RMin4", "Rsec4",
                "REW4", "RLdeg4", "RLMin4", "RLsec4", "RNS4", "noisTmp4", "Rsite5", "Rctry5",
                "RDeg5", "RMin5", "Rsec5", "REW5", "RLdeg5", "RLMin5", "RLsec5", "RNS5",
                "noisTmp5",
            },
        .antennaLists =
            {
                "Rsite6", "Rctry6", "RDeg6", "RMin6", "Rsec6", "REW6", "RLdeg6", "RLMin6",
                "RLsec6", "RNS6", "noisTmp6",
            },
        .recordedGroup =
            {
                "trgadmRefID", "trgFreq", "Unit", "trgStnCls", "trgEmi", "trgBdwdth", "trgOpCls", "trgOphhFr",
                "trgOphhTo", "trgDeg", "trgMin", "trgsec", "EW", "trgLdeg", "trgLMin", "trgLsec",
                "NS",
            },
        // Under MULTIPOINT the coordinates stay: they give the points.
        .stationColumns =
            {
                "Rsite1", "Rctry1", "noisTmp1", "Rsite2", "Rctry2", "noisTmp2",
                "Rsite3", "Rctry3", "noisTmp3", "Rsite4", "Rctry4", "noisTmp4",
                "Rsite5", "Rctry5", "noisTmp5", "Rsite6", "Rctry6", "noisTmp6",
            },
    };
    // clang-format on
    return design;
}

} // namespace vek::forms
