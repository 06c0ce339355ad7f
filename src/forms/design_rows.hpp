// Stretches of controls that the notice forms' tables share. Each function returns
// its controls in creation order, with what differs between the forms (tab
// positions, columns, containers, captions, display states) given by the caller;
// a form's table joins them with its own controls in between, in its own order.
#pragma once

#include "forms/form_design.hpp"

#include <initializer_list>
#include <string>
#include <vector>

namespace vek::forms {

using Controls = std::vector<ControlDesign>;

// The parts one after the other, in the order given.
Controls join(std::initializer_list<Controls> parts);

// The window's three containers: Frame1 (notice section) over Frame2 (antenna
// section), the plain side column at the right of both.
Controls sections();

// RowNotice1, Frame1's first row: the date of notification (tabs 0-2, its boxes
// with `dateFlags`), the notifying administration (tab 3) and the intent frame
// Frame3 with Add, Mod, Sup and Withdraw (tabs 4-7).
Controls notificationRow(unsigned dateFlags = 0);

// RowNotice2, columns 2 and 3: the administration's unique ID and the previously
// recorded one (grey), each under its label; tabs from `firstTab`.
Controls uniqueIds(int firstTab);

// RowNotice3, columns 0-4: the recorded assignment's frequency, unit, class of
// station, bandwidth and emission (named `emission`), grey; tabs from `firstTab`.
Controls recordedAssignment(int firstTab, const std::string& emission);

struct TabColumn {
    int tab = 0;
    int column = 0;
};

// RowNotice3: the recorded assignment's position, trgDeg to NS, grey, from the
// first tab and column given.
Controls recordedPosition(TabColumn first);

// RowNotice4, columns 0-3: the assigned frequency and its unit, the carrier
// frequency and its unit (grey); tabs from `firstTab`.
Controls assignedFrequencies(int firstTab);

// RowNotice4, columns 5-8: the two nature-of-service boxes, the bandwidth and the
// emission (with `emissionFlags`); tabs from `firstTab`.
Controls assignedEmission(int firstTab, unsigned emissionFlags = 0);

// RowNotice6, columns 2-9: the station's position, deg to NS1; tabs from `firstTab`.
Controls stationPosition(int firstTab);

// RowNotice7, Frame1's seventh row: its hidden provision box (under the hidden
// header `provisionHeader`), the thirteen administrations to coordinate with (grey),
// the two operating agencies and the address code; tabs from `firstTab`.
Controls coordinationRow(int firstTab, const std::string& provisionHeader);

// RowAntenna1, columns 0-3: the power type, the power, the radiated power and its
// E/I/V kind (with `kindFlags`); tabs from `firstTab`.
Controls power(int firstTab, unsigned kindFlags = 0);

struct AntennaCounterLayout {
    int column = 0;
    int counterTab = 0;
    int addTab = 0;
    std::string addCaption;
};

// RowAntenna1: the blue antenna section number under its label at a column, and
// the ADD button at the column after it.
Controls antennaCounter(const AntennaCounterLayout& counter);

struct AntennaLayout {
    int firstTab = 0;
    unsigned rotationFlags = 0;
    int beamwidthLength = 0;
};

// RowAntenna2, columns 0-9: the antenna's directivity, azimuth, rotation, sector,
// beamwidth, gain type and gain, reference pattern and elevation (the last two grey).
Controls antennaCharacteristics(const AntennaLayout& antenna);

struct ZoneAreaLayout {
    std::string container;
    std::string header;
    int firstTab = 0;
};

// The zone group: its header (Label67) over three rows of eight Rzone boxes.
Controls zoneArea(const ZoneAreaLayout& zones);

struct CircleAreaLayout {
    std::string container;
    std::string title;
    std::string header;
    int firstTab = 0;
};

// The circle group: its title (CircRxArea) and column header (Label7) over the
// centre's position, RCDeg to RCNS (grey), and the radius one column further on.
Controls circleArea(const CircleAreaLayout& circle);

struct SideColumnLayout {
    int fileTab = 0;
    int countTab = 0;
    std::string saveCaption;
    int nextTab = 0;
    std::string endCaption;
    int finishTab = 0;
    int resetTab = 0;
    std::string remarksCaption;
    int remarksTab = 0;
};

// The side column, each red label over its box or button: the output file name,
// the notice number (blue, disabled), Next, Finish, Reset and the remarks.
Controls sideColumn(const SideColumnLayout& side);

} // namespace vek::forms
