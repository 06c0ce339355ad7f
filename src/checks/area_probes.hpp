// The receiving (T13: transmitting) area of an antenna section: which geometry
// is checked and written, the rows of points as the checks and the writer read
// them, and the probes that tell whether anything has been entered in a
// geometry's group.
#pragma once

#include "forms/notice_form.hpp"

#include <string>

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

// Row 1 to 5 of T11, or point 1 to 6 of T12, from its boxes.
AreaRow areaRow(forms::NoticeForm& form, int row);
// Entry k (from 0) of T11's sixth-row lists; a list too short gives "".
AreaRow sixthRowEntry(forms::NoticeForm& form, int index);
// The number of T11 sixth-row stations the writer writes under POINT (the
// longer of the site and country lists) and of points under MULTIPOINT (the
// longer of the degree lists).
int sixthRowStationCount(forms::NoticeForm& form);
int sixthRowPointCount(forms::NoticeForm& form);

// Whether anything has been entered in a group, whichever geometry is chosen;
// false on a form without that group.
// T11: a station of rows 1 to 6 with a site, a country or a present coordinate.
bool pointNotEmpty(forms::NoticeForm& form);
// T11 and T12: a point with a present longitude or latitude.
bool multiNotEmpty(forms::NoticeForm& form);
// T12 and T13: any circle box filled, a lone number without its letter included.
bool circleNotEmpty(forms::NoticeForm& form);
// T12 and T13: any zone box filled.
bool zoneNotEmpty(forms::NoticeForm& form);

} // namespace vek::checks
