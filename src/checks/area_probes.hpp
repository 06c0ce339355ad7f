// The receiving (T13: transmitting) area of an antenna section: which geometry
// is checked and written, the area as the checks and the writer read it, once
// per check or save, and the probes that tell whether anything has been
// entered in a geometry's group.
#pragma once

#include "forms/notice_form.hpp"

#include <string>
#include <vector>

namespace vek::checks {

enum class AreaGeometry { None, Point, Multipoint, Zone, Circle };

// The geometry of the antenna section: the option the operator chose, and,
// while none is chosen (no code sets one), POINT in T11 and CIRCLE in T12 and
// T13. Only T11's multipt and T12's and T13's zone and multipt decide: the
// POINT and CIRCLE options are never read. None for T14, which has no area.
AreaGeometry areaGeometry(forms::NoticeForm& form);

// One T11 receiving station or one point of a multipoint: site, country and
// noise temperature as typed, the coordinates through formatCoordinate, so ""
// stands for a coordinate that is not present. T12 points have none of the three.
struct AreaRow {
    std::string site;
    std::string country;
    std::string longitude;
    std::string latitude;
    std::string noiseTemperature;
};

// The circle of T12 and T13: the radius as typed, whether any box of each
// coordinate holds text (a lone number without its letter included), and the
// coordinates through formatCoordinate.
struct AreaCircle {
    std::string radius;
    bool longitudeTyped = false;
    bool latitudeTyped = false;
    std::string longitude;
    std::string latitude;
};

// Every box and list of the area on screen, read at once.
struct Area {
    common::NoticeType type = common::NoticeType::T11;
    AreaGeometry geometry = AreaGeometry::None;
    // Rows 1 to 5 of T11, or points 1 to 6 of T12.
    std::vector<AreaRow> rows;
    // T11's sixth-row entries from 0, one past the longer count below: the
    // checks look at the entry after the last (a list too short gives "").
    std::vector<AreaRow> sixthRow;
    // The T11 sixth-row stations written under POINT (the longer of the site
    // and country lists) and points under MULTIPOINT (the longer of the degree
    // lists).
    int sixthRowStations = 0;
    int sixthRowPoints = 0;
    // The 24 zones of T12 and T13, as typed.
    std::vector<std::string> zones;
    AreaCircle circle;
};

Area readArea(forms::NoticeForm& form);
// Only the geometry and the first of the numbered rows, as readArea reads them;
// no rows on a form without them.
Area readFirstRow(forms::NoticeForm& form);

// Whether anything has been entered in a group, whichever geometry is chosen;
// false on a form without that group.
// T11: a station of rows 1 to 6 with a site, a country or a present coordinate.
bool pointNotEmpty(const Area& area);
// T11 and T12: a point with a present longitude or latitude.
bool multiNotEmpty(const Area& area);
// T12 and T13: any circle box filled, a lone number without its letter included.
bool circleNotEmpty(const Area& area);
// T12 and T13: any zone box filled.
bool zoneNotEmpty(const Area& area);

// The same, of the area on screen.
bool pointNotEmpty(forms::NoticeForm& form);
bool multiNotEmpty(forms::NoticeForm& form);
bool circleNotEmpty(forms::NoticeForm& form);
bool zoneNotEmpty(forms::NoticeForm& form);

} // namespace vek::checks
