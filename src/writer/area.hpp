// The receiving (T13: transmitting) area blocks of an antenna section. A point
// or a zone is written exactly when the completeness checks count it as filled
// (checks/area_probes.hpp).
#pragma once

#include "checks/area_probes.hpp"
#include "common/notice_type.hpp"

#include <string>
#include <string_view>

namespace vek::writer {

// One T11 receiving station: "" when it has neither a site name nor a country,
// whatever its coordinates and noise temperature hold.
std::string fillPoint(std::string_view site, std::string_view country, std::string_view longitude,
                      std::string_view latitude, std::string_view noiseTemperature);

// One point of a multipoint, from coordinates already formatted by
// formatCoordinate: "" when both are empty.
std::string fillMulti(std::string_view longitude, std::string_view latitude);

// One zone of a T12 (receiving) or T13 (transmitting) area: "" for an empty zone.
std::string fillZone(common::NoticeType type, std::string_view zoneId);

// Whether the area blocks write the coordinates of row `index` (from 0) of
// T11's rows 1 to 5 or T12's points 1 to 6: a station with a site or a country
// under POINT, any point under MULTIPOINT.
bool rowWritten(const checks::Area& area, std::size_t index);

// The area blocks of an antenna section, in the geometry the form's options
// chose: T11 stations (rows 1 to 5, then the sixth-row entries) unless
// MULTIPOINT is chosen; T12 zones, else its multipoint, else its circle; T13
// zones, else its circle; T14 none.
std::string fillArea(const checks::Area& area);
// The same, appended to `out`.
void appendArea(std::string& out, const checks::Area& area);

} // namespace vek::writer
