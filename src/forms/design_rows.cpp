/*
 * Declares the notice forms' controls as lists of entries, one function per group, and the designs
 * join these groups into a full layout. Each entry gives the control's kind, name, container, tab
 * index, maximum length, flags and grid place. Most functions take the first tab index, and some
 * take a column, caption or flags, so the same group can sit at another tab position or look
 * different on each form. Within a group the tab indexes run on from the start value: a group of n
 * boxes uses t to t + n - 1, so the group after it should start at t + n.
 */
#include "forms/design_rows.hpp"

namespace vek::forms {

using K = ui::Kind;

// Concatenates the parts in the order given; names are not compared, so a control listed in two
// parts appears twice in the result.
Controls join(std::initializer_list<Controls> parts) {
    Controls all;
    // Appends each part in turn, so the result's order, and so the creation order of controls,
    // follows the initializer list.
    for (const Controls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    // An empty list gives an empty Controls.
    return all;
}

// clang-format off

Controls sections() {
    // The three top-level frames. A four-number place appears to be row, column, row span and
    // column span: SideColumn at {0, 1, 2, 1} sits in column 1 and covers both rows that Frame1
    // and Frame2 take in column 0.
    return {
        {.kind = K::Frame, .name = "Frame1", .place = {0, 0}},
        {.kind = K::Frame, .name = "Frame2", .place = {1, 0}},
        {.kind = K::Frame, .name = "SideColumn", .flags = Plain, .place = {0, 1, 2, 1}},
    };
}

// The only group with fixed tab indexes, 0 to 7, so it always opens the tab order. dateFlags goes
// to the three date boxes and to nothing else. Label2 spans three columns, over dNtcDD, dNtcMM and
// dNtcYY at columns 0 to 2. The four option buttons sit inside Frame3, which spans two rows at
// column 4 of RowNotice1.
Controls notificationRow(unsigned dateFlags) {
    return {
        {.kind = K::Frame, .name = "RowNotice1", .container = "Frame1", .flags = Plain, .place = {0, 0}},
        {.kind = K::Label, .name = "Label2", .container = "RowNotice1", .caption = "Date of notification", .place = {0, 0, 1, 3}},
        {.kind = K::TextBox, .name = "dNtcDD", .element = 1, .container = "RowNotice1", .tab = 0, .maxLength = 2, .flags = dateFlags, .place = {1, 0}},
        {.kind = K::TextBox, .name = "dNtcMM", .element = 1, .container = "RowNotice1", .tab = 1, .maxLength = 2, .flags = dateFlags, .place = {1, 1}},
        {.kind = K::TextBox, .name = "dNtcYY", .element = 1, .container = "RowNotice1", .tab = 2, .maxLength = 4, .flags = dateFlags, .place = {1, 2}},
        {.kind = K::Label, .name = "Label1", .container = "RowNotice1", .caption = "Notifying adminstration", .place = {0, 3}},
        {.kind = K::TextBox, .name = "nAdm", .element = 1, .container = "RowNotice1", .tab = 3, .maxLength = 3, .place = {1, 3}},
        {.kind = K::Frame, .name = "Frame3", .container = "RowNotice1", .place = {0, 4, 2, 1}},
        {.kind = K::OptionButton, .name = "Int_Add", .container = "Frame3", .tab = 4, .caption = "Add", .place = {0, 0}},
        {.kind = K::OptionButton, .name = "Int_Mod", .container = "Frame3", .tab = 5, .caption = "Mod", .place = {0, 1}},
        {.kind = K::OptionButton, .name = "Int_Sup", .container = "Frame3", .tab = 6, .caption = "Sup", .place = {0, 2}},
        {.kind = K::OptionButton, .name = "Int_Wdraw", .container = "Frame3", .tab = 7, .caption = "Withdraw", .place = {0, 3}},
    };
}

// Two boxes at tabs t and t + 1 in RowNotice2; the previously recorded ID is Grey and the notice's
// own is not. Both take at most 20 characters.
Controls uniqueIds(int t) {
    return {
        {.kind = K::Label, .name = "Label4", .container = "RowNotice2", .caption = "Administration Unique ID", .place = {0, 2}},
        {.kind = K::TextBox, .name = "admRefID", .element = 0, .container = "RowNotice2", .tab = t, .maxLength = 20, .place = {1, 2}},
        {.kind = K::Label, .name = "Label5", .container = "RowNotice2", .caption = "Previously recorded Administration Unique ID", .place = {0, 3}},
        {.kind = K::TextBox, .name = "trgadmRefID", .element = 1, .container = "RowNotice2", .tab = t + 1, .maxLength = 20, .flags = Grey, .place = {1, 3}},
    };
}

// The emission box's name is passed in because the rules file spells it TrgEmi on T12 and trgEmi
// elsewhere, and both places must use the same name. The five boxes take tabs t to t + 4 across
// columns 0 to 4 of RowNotice3, and all are Grey. Units and emission keep the same maxLength as
// their counterparts in the assigned row: 1 and 5.
Controls recordedAssignment(int t, const std::string& emission) {
    return {
        {.kind = K::TextBox, .name = "trgFreq", .container = "RowNotice3", .tab = t, .maxLength = 10, .flags = Grey, .place = {1, 0}},
        {.kind = K::TextBox, .name = "Unit", .container = "RowNotice3", .tab = t + 1, .maxLength = 1, .flags = Grey, .place = {1, 1}},
        {.kind = K::TextBox, .name = "trgStnCls", .container = "RowNotice3", .tab = t + 2, .maxLength = 2, .flags = Grey, .place = {1, 2}},
        {.kind = K::TextBox, .name = "trgBdwdth", .container = "RowNotice3", .tab = t + 3, .maxLength = 4, .flags = Grey, .place = {1, 3}},
        {.kind = K::TextBox, .name = emission, .container = "RowNotice3", .tab = t + 4, .maxLength = 5, .flags = Grey, .place = {1, 4}},
    };
}

// The recorded position continues the RowNotice3 row, so both its tab and its column come from
// first. Eight boxes take tabs t to t + 7 and columns c to c + 7, in the same order as
// coordinateRows. Longitude degrees take three characters for values up to 180, while latitude
// degrees, minutes and seconds take two, and the hemisphere letters take one.
Controls recordedPosition(TabColumn first) {
    const int t = first.tab;
    const int c = first.column;
    return {
        {.kind = K::TextBox, .name = "trgDeg", .element = 0, .container = "RowNotice3", .tab = t, .maxLength = 3, .flags = Grey, .place = {1, c}},
        {.kind = K::TextBox, .name = "trgMin", .element = 0, .container = "RowNotice3", .tab = t + 1, .maxLength = 2, .flags = Grey, .place = {1, c + 1}},
        {.kind = K::TextBox, .name = "trgsec", .element = 0, .container = "RowNotice3", .tab = t + 2, .maxLength = 2, .flags = Grey, .place = {1, c + 2}},
        {.kind = K::TextBox, .name = "EW", .element = 0, .container = "RowNotice3", .tab = t + 3, .maxLength = 1, .flags = Grey, .place = {1, c + 3}},
        {.kind = K::TextBox, .name = "trgLdeg", .element = 0, .container = "RowNotice3", .tab = t + 4, .maxLength = 2, .flags = Grey, .place = {1, c + 4}},
        {.kind = K::TextBox, .name = "trgLMin", .element = 0, .container = "RowNotice3", .tab = t + 5, .maxLength = 2, .flags = Grey, .place = {1, c + 5}},
        {.kind = K::TextBox, .name = "trgLsec", .element = 0, .container = "RowNotice3", .tab = t + 6, .maxLength = 2, .flags = Grey, .place = {1, c + 6}},
        {.kind = K::TextBox, .name = "NS", .element = 0, .container = "RowNotice3", .tab = t + 7, .maxLength = 1, .flags = Grey, .place = {1, c + 7}},
    };
}

// Four boxes at tabs t to t + 3 in columns 0 to 3 of RowNotice4; only the carrier frequency and
// its unit are Grey. Both frequency boxes take ten characters, matching trgFreq.
Controls assignedFrequencies(int t) {
    return {
        {.kind = K::TextBox, .name = "freq", .element = 0, .container = "RowNotice4", .tab = t, .maxLength = 10, .place = {1, 0}},
        {.kind = K::TextBox, .name = "Units1", .element = 0, .container = "RowNotice4", .tab = t + 1, .maxLength = 1, .place = {1, 1}},
        {.kind = K::TextBox, .name = "freqCarr", .container = "RowNotice4", .tab = t + 2, .maxLength = 10, .flags = Grey, .place = {1, 2}},
        {.kind = K::TextBox, .name = "Units2", .element = 1, .container = "RowNotice4", .tab = t + 3, .maxLength = 1, .flags = Grey, .place = {1, 3}},
    };
}

// Continues RowNotice4 from column 5, so column 4 stays free between this group and
// assignedFrequencies. emissionFlags is applied to emi only; the nature of service boxes and the
// bandwidth always keep their own flags.
Controls assignedEmission(int t, unsigned emissionFlags) {
    return {
        {.kind = K::TextBox, .name = "natSrv1", .container = "RowNotice4", .tab = t, .maxLength = 2, .place = {1, 5}},
        {.kind = K::TextBox, .name = "natSrv2", .container = "RowNotice4", .tab = t + 1, .maxLength = 2, .place = {1, 6}},
        {.kind = K::TextBox, .name = "bdwdth", .container = "RowNotice4", .tab = t + 2, .maxLength = 4, .place = {1, 7}},
        {.kind = K::TextBox, .name = "emi", .container = "RowNotice4", .tab = t + 3, .maxLength = 5, .flags = emissionFlags, .place = {1, 8}},
    };
}

// The station's own position in RowNotice6, starting at column 2, with the same eight-box order
// and the same maxLengths as recordedPosition, at tabs t to t + 7. Unlike the recorded position,
// these boxes are not Grey.
Controls stationPosition(int t) {
    return {
        {.kind = K::TextBox, .name = "deg", .element = 1, .container = "RowNotice6", .tab = t, .maxLength = 3, .place = {1, 2}},
        {.kind = K::TextBox, .name = "min", .element = 1, .container = "RowNotice6", .tab = t + 1, .maxLength = 2, .place = {1, 3}},
        {.kind = K::TextBox, .name = "sec", .element = 1, .container = "RowNotice6", .tab = t + 2, .maxLength = 2, .place = {1, 4}},
        {.kind = K::TextBox, .name = "EW1", .element = 1, .container = "RowNotice6", .tab = t + 3, .maxLength = 1, .place = {1, 5}},
        {.kind = K::TextBox, .name = "Ldeg", .element = 1, .container = "RowNotice6", .tab = t + 4, .maxLength = 2, .place = {1, 6}},
        {.kind = K::TextBox, .name = "LMin", .element = 1, .container = "RowNotice6", .tab = t + 5, .maxLength = 2, .place = {1, 7}},
        {.kind = K::TextBox, .name = "Lsec", .element = 1, .container = "RowNotice6", .tab = t + 6, .maxLength = 2, .place = {1, 8}},
        {.kind = K::TextBox, .name = "NS1", .element = 1, .container = "RowNotice6", .tab = t + 7, .maxLength = 1, .place = {1, 9}},
    };
}

// Takes seventeen tabs, t to t + 16. coordProv and its header Label39 are both Hidden, so the
// provision box is in the tab order but not seen unless shown later. Label40 spans the thirteen
// cAdm boxes in columns 1 to 13, Label41 "12a" spans the two agency boxes in columns 14 and 15,
// and Label42 "12b" sits over addr_cde in column 16. RowNotice7 is placed at row 6 of Frame1.
Controls coordinationRow(int t, const std::string& provisionHeader) {
    return {
        {.kind = K::Frame, .name = "RowNotice7", .container = "Frame1", .flags = Plain, .place = {6, 0}},
        {.kind = K::Label, .name = "Label39", .container = "RowNotice7", .caption = provisionHeader, .flags = Hidden, .place = {0, 0}},
        {.kind = K::Label, .name = "Label40", .container = "RowNotice7", .caption = "Symbols designating the Adminstration", .place = {0, 1, 1, 13}},
        {.kind = K::Label, .name = "Label41", .container = "RowNotice7", .caption = "12a", .place = {0, 14, 1, 2}},
        {.kind = K::Label, .name = "Label42", .container = "RowNotice7", .caption = "12b", .place = {0, 16}},
        {.kind = K::TextBox, .name = "coordProv", .container = "RowNotice7", .tab = t, .maxLength = 6, .flags = Hidden | Grey, .place = {1, 0}},
        {.kind = K::TextBox, .name = "cAdm1", .element = 0, .container = "RowNotice7", .tab = t + 1, .maxLength = 3, .flags = Grey, .place = {1, 1}},
        {.kind = K::TextBox, .name = "cAdm2", .element = 1, .container = "RowNotice7", .tab = t + 2, .maxLength = 3, .flags = Grey, .place = {1, 2}},
        {.kind = K::TextBox, .name = "cAdm3", .element = 0, .container = "RowNotice7", .tab = t + 3, .maxLength = 3, .flags = Grey, .place = {1, 3}},
        {.kind = K::TextBox, .name = "cAdm4", .element = 1, .container = "RowNotice7", .tab = t + 4, .maxLength = 3, .flags = Grey, .place = {1, 4}},
        {.kind = K::TextBox, .name = "cAdm5", .element = 0, .container = "RowNotice7", .tab = t + 5, .maxLength = 3, .flags = Grey, .place = {1, 5}},
        {.kind = K::TextBox, .name = "cAdm6", .element = 1, .container = "RowNotice7", .tab = t + 6, .maxLength = 3, .flags = Grey, .place = {1, 6}},
        {.kind = K::TextBox, .name = "cAdm7", .element = 1, .container = "RowNotice7", .tab = t + 7, .maxLength = 3, .flags = Grey, .place = {1, 7}},
        {.kind = K::TextBox, .name = "cAdm8", .element = 0, .container = "RowNotice7", .tab = t + 8, .maxLength = 3, .flags = Grey, .place = {1, 8}},
        {.kind = K::TextBox, .name = "cAdm9", .element = 1, .container = "RowNotice7", .tab = t + 9, .maxLength = 3, .flags = Grey, .place = {1, 9}},
        {.kind = K::TextBox, .name = "cAdm10", .element = 0, .container = "RowNotice7", .tab = t + 10, .maxLength = 3, .flags = Grey, .place = {1, 10}},
        {.kind = K::TextBox, .name = "cAdm11", .element = 1, .container = "RowNotice7", .tab = t + 11, .maxLength = 3, .flags = Grey, .place = {1, 11}},
        {.kind = K::TextBox, .name = "cAdm12", .element = 0, .container = "RowNotice7", .tab = t + 12, .maxLength = 3, .flags = Grey, .place = {1, 12}},
        {.kind = K::TextBox, .name = "cAdm13", .element = 0, .container = "RowNotice7", .tab = t + 13, .maxLength = 3, .flags = Grey, .place = {1, 13}},
        {.kind = K::TextBox, .name = "opAgcy1", .element = 0, .container = "RowNotice7", .tab = t + 14, .maxLength = 3, .place = {1, 14}},
        {.kind = K::TextBox, .name = "opAgcy2", .element = 1, .container = "RowNotice7", .tab = t + 15, .maxLength = 3, .place = {1, 15}},
        {.kind = K::TextBox, .name = "addr_cde", .container = "RowNotice7", .tab = t + 16, .maxLength = 2, .place = {1, 16}},
    };
}

// Four boxes at tabs t to t + 3 in row 1 of RowAntenna1; kindFlags is applied only to pwr_eiv, a
// one-character box.
Controls power(int t, unsigned kindFlags) {
    return {
        {.kind = K::TextBox, .name = "pwrtype", .element = 0, .container = "RowAntenna1", .tab = t, .maxLength = 1, .place = {1, 0}},
        {.kind = K::TextBox, .name = "pwrant", .element = 0, .container = "RowAntenna1", .tab = t + 1, .maxLength = 5, .place = {1, 1}},
        {.kind = K::TextBox, .name = "radiated", .container = "RowAntenna1", .tab = t + 2, .maxLength = 5, .place = {1, 2}},
        {.kind = K::TextBox, .name = "pwr_eiv", .container = "RowAntenna1", .tab = t + 3, .maxLength = 1, .flags = kindFlags, .place = {1, 3}},
    };
}

// The counter box is Blue and Disabled, so the program fills it and the operator cannot type in
// it. Its tab and the ADD button's tab come from the layout separately, not from a running start
// value. The button sits one column to the right of the counter.
Controls antennaCounter(const AntennaCounterLayout& counter) {
    const int c = counter.column;
    return {
        {.kind = K::Label, .name = "LblAntennaCnt", .container = "RowAntenna1", .caption = "Antenna section number", .flags = Blue | Centred, .place = {0, c}},
        {.kind = K::TextBox, .name = "TxtAntennaCnt", .container = "RowAntenna1", .tab = counter.counterTab, .flags = Blue | Disabled, .place = {1, c}, .width = 4},
        {.kind = K::CommandButton, .name = "ADD", .container = "RowAntenna1", .tab = counter.addTab, .caption = counter.addCaption, .place = {1, c + 1}},
    };
}

// Ten boxes at tabs t to t + 9 in RowAntenna2. The layout supplies the rotation box's flags and
// the beamwidth's maximum length, the two things that differ between forms. gainType is centred,
// and antRef and elev are Grey.
Controls antennaCharacteristics(const AntennaLayout& antenna) {
    const int t = antenna.firstTab;
    return {
        {.kind = K::TextBox, .name = "antDir", .element = 0, .container = "RowAntenna2", .tab = t, .maxLength = 2, .place = {1, 0}},
        {.kind = K::TextBox, .name = "azmMax", .element = 1, .container = "RowAntenna2", .tab = t + 1, .maxLength = 5, .place = {1, 1}},
        {.kind = K::TextBox, .name = "rot", .element = 1, .container = "RowAntenna2", .tab = t + 2, .maxLength = 1, .flags = antenna.rotationFlags, .place = {1, 2}},
        {.kind = K::TextBox, .name = "max_fr", .element = 0, .container = "RowAntenna2", .tab = t + 3, .maxLength = 5, .place = {1, 3}},
        {.kind = K::TextBox, .name = "max_to", .element = 1, .container = "RowAntenna2", .tab = t + 4, .maxLength = 5, .place = {1, 4}},
        {.kind = K::TextBox, .name = "beamwdth", .element = 1, .container = "RowAntenna2", .tab = t + 5, .maxLength = antenna.beamwidthLength, .place = {1, 5}},
        {.kind = K::TextBox, .name = "gainType", .element = 0, .container = "RowAntenna2", .tab = t + 6, .maxLength = 1, .flags = Centred, .place = {1, 6}},
        {.kind = K::TextBox, .name = "gainMax", .element = 0, .container = "RowAntenna2", .tab = t + 7, .maxLength = 4, .place = {1, 7}},
        {.kind = K::TextBox, .name = "antRef", .container = "RowAntenna2", .tab = t + 8, .maxLength = 12, .flags = Grey, .place = {1, 8}},
        {.kind = K::TextBox, .name = "elev", .element = 1, .container = "RowAntenna2", .tab = t + 9, .maxLength = 4, .flags = Grey, .place = {1, 9}},
    };
}

// The header spans eight columns in row 0. The 24 zone boxes fill rows 1 to 3 with eight each, at
// tabs t to t + 23 in reading order. Rzone6 alone takes thirty characters and is given width 6.
// Rzone7, Rzone8 and Rzone11 take three characters, and the rest take five.
Controls zoneArea(const ZoneAreaLayout& zones) {
    const std::string& in = zones.container;
    const int t = zones.firstTab;
    return {
        {.kind = K::Label, .name = "Label67", .container = in, .caption = zones.header, .place = {0, 0, 1, 8}},
        {.kind = K::TextBox, .name = "Rzone1", .element = 1, .container = in, .tab = t, .maxLength = 5, .place = {1, 0}},
        {.kind = K::TextBox, .name = "Rzone2", .element = 0, .container = in, .tab = t + 1, .maxLength = 5, .place = {1, 1}},
        {.kind = K::TextBox, .name = "Rzone3", .element = 1, .container = in, .tab = t + 2, .maxLength = 5, .place = {1, 2}},
        {.kind = K::TextBox, .name = "Rzone4", .element = 0, .container = in, .tab = t + 3, .maxLength = 5, .place = {1, 3}},
        {.kind = K::TextBox, .name = "Rzone5", .element = 1, .container = in, .tab = t + 4, .maxLength = 5, .place = {1, 4}},
        {.kind = K::TextBox, .name = "Rzone6", .element = 0, .container = in, .tab = t + 5, .maxLength = 30, .place = {1, 5}, .width = 6},
        {.kind = K::TextBox, .name = "Rzone7", .element = 1, .container = in, .tab = t + 6, .maxLength = 3, .place = {1, 6}},
        {.kind = K::TextBox, .name = "Rzone8", .element = 0, .container = in, .tab = t + 7, .maxLength = 3, .place = {1, 7}},
        {.kind = K::TextBox, .name = "Rzone9", .element = 1, .container = in, .tab = t + 8, .maxLength = 5, .place = {2, 0}},
        {.kind = K::TextBox, .name = "Rzone10", .element = 0, .container = in, .tab = t + 9, .maxLength = 5, .place = {2, 1}},
        {.kind = K::TextBox, .name = "Rzone11", .element = 1, .container = in, .tab = t + 10, .maxLength = 3, .place = {2, 2}},
        {.kind = K::TextBox, .name = "Rzone12", .element = 0, .container = in, .tab = t + 11, .maxLength = 5, .place = {2, 3}},
        {.kind = K::TextBox, .name = "Rzone13", .element = 1, .container = in, .tab = t + 12, .maxLength = 5, .place = {2, 4}},
        {.kind = K::TextBox, .name = "Rzone14", .element = 0, .container = in, .tab = t + 13, .maxLength = 5, .place = {2, 5}},
        {.kind = K::TextBox, .name = "Rzone15", .element = 0, .container = in, .tab = t + 14, .maxLength = 5, .place = {2, 6}},
        {.kind = K::TextBox, .name = "Rzone16", .element = 0, .container = in, .tab = t + 15, .maxLength = 5, .place = {2, 7}},
        {.kind = K::TextBox, .name = "Rzone17", .element = 0, .container = in, .tab = t + 16, .maxLength = 5, .place = {3, 0}},
        {.kind = K::TextBox, .name = "Rzone18", .element = 0, .container = in, .tab = t + 17, .maxLength = 5, .place = {3, 1}},
        {.kind = K::TextBox, .name = "Rzone19", .element = 1, .container = in, .tab = t + 18, .maxLength = 5, .place = {3, 2}},
        {.kind = K::TextBox, .name = "Rzone20", .element = 1, .container = in, .tab = t + 19, .maxLength = 5, .place = {3, 3}},
        {.kind = K::TextBox, .name = "Rzone21", .element = 1, .container = in, .tab = t + 20, .maxLength = 5, .place = {3, 4}},
        {.kind = K::TextBox, .name = "Rzone22", .element = 0, .container = in, .tab = t + 21, .maxLength = 5, .place = {3, 5}},
        {.kind = K::TextBox, .name = "Rzone23", .element = 1, .container = in, .tab = t + 22, .maxLength = 5, .place = {3, 6}},
        {.kind = K::TextBox, .name = "Rzone24", .element = 1, .container = in, .tab = t + 23, .maxLength = 5, .place = {3, 7}},
    };
}

// The title and header each span ten columns. The header's tokenColumns list which columns its
// words are laid over. The eight coordinate boxes take columns 0 to 7 at tabs t to t + 7 and are
// Grey, while Rradius skips to column 9 at tab t + 8 and is not Grey, so column 8 stays empty.
Controls circleArea(const CircleAreaLayout& circle) {
    const std::string& in = circle.container;
    const int t = circle.firstTab;
    return {
        {.kind = K::Label, .name = "CircRxArea", .container = in, .caption = circle.title, .place = {0, 0, 1, 10}},
        {.kind = K::Label, .name = "Label7", .container = in, .caption = circle.header, .place = {1, 0, 1, 10}, .tokenColumns = {0, 1, 3, 4, 7, 8, 9}},
        {.kind = K::TextBox, .name = "RCDeg", .element = 0, .container = in, .tab = t, .maxLength = 3, .flags = Grey, .place = {2, 0}},
        {.kind = K::TextBox, .name = "RCMin", .element = 0, .container = in, .tab = t + 1, .maxLength = 2, .flags = Grey, .place = {2, 1}},
        {.kind = K::TextBox, .name = "RCsec", .element = 0, .container = in, .tab = t + 2, .maxLength = 2, .flags = Grey, .place = {2, 2}},
        {.kind = K::TextBox, .name = "RCEW", .element = 0, .container = in, .tab = t + 3, .maxLength = 1, .flags = Grey, .place = {2, 3}},
        {.kind = K::TextBox, .name = "RCLdeg", .element = 0, .container = in, .tab = t + 4, .maxLength = 2, .flags = Grey, .place = {2, 4}},
        {.kind = K::TextBox, .name = "RCLMin", .element = 0, .container = in, .tab = t + 5, .maxLength = 2, .flags = Grey, .place = {2, 5}},
        {.kind = K::TextBox, .name = "RCLsec", .element = 0, .container = in, .tab = t + 6, .maxLength = 2, .flags = Grey, .place = {2, 6}},
        {.kind = K::TextBox, .name = "RCNS", .element = 0, .container = in, .tab = t + 7, .maxLength = 1, .flags = Grey, .place = {2, 7}},
        {.kind = K::TextBox, .name = "Rradius", .element = 0, .container = in, .tab = t + 8, .maxLength = 5, .place = {2, 9}},
    };
}

// The labels and controls alternate down rows 0 to 11 of SideColumn, a Red caption above each
// control. Every tab comes from the layout separately, so the side column can take any place in
// the tab order. NtcCount is Blue and Disabled, so it is shown but not typed. The filename and
// remarks boxes share width 24, and the remarks box is multi-line.
Controls sideColumn(const SideColumnLayout& side) {
    return {
        {.kind = K::Label, .name = "Label13", .container = "SideColumn", .caption = "Output Filename", .flags = Red, .place = {0, 0}},
        {.kind = K::TextBox, .name = "FicheroOut", .container = "SideColumn", .tab = side.fileTab, .place = {1, 0}, .width = 24},
        {.kind = K::Label, .name = "Label14", .container = "SideColumn", .caption = "Notice number", .flags = Red, .place = {2, 0}},
        {.kind = K::TextBox, .name = "NtcCount", .container = "SideColumn", .tab = side.countTab, .flags = Blue | Disabled, .place = {3, 0}, .width = 4},
        {.kind = K::Label, .name = "Label8", .container = "SideColumn", .caption = side.saveCaption, .flags = Red, .place = {4, 0}},
        {.kind = K::CommandButton, .name = "Next", .container = "SideColumn", .tab = side.nextTab, .caption = "&Next >>", .place = {5, 0}},
        {.kind = K::Label, .name = "Label9", .container = "SideColumn", .caption = side.endCaption, .flags = Red, .place = {6, 0}},
        {.kind = K::CommandButton, .name = "Finish", .container = "SideColumn", .tab = side.finishTab, .caption = "&Finish", .place = {7, 0}},
        {.kind = K::Label, .name = "Label10", .container = "SideColumn", .caption = "Clear screen", .flags = Red, .place = {8, 0}},
        {.kind = K::CommandButton, .name = "New", .container = "SideColumn", .tab = side.resetTab, .caption = "&Reset", .place = {9, 0}},
        {.kind = K::Label, .name = "LblRemarks", .container = "SideColumn", .caption = side.remarksCaption, .flags = Red, .place = {10, 0}},
        {.kind = K::TextBox, .name = "TxtRemarks", .container = "SideColumn", .tab = side.remarksTab, .flags = MultiLine, .place = {11, 0}, .width = 24},
    };
}

// clang-format on

} // namespace vek::forms
