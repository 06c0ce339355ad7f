#include "writer/area.hpp"

#include "checks/area_probes.hpp"
#include "forms/designs.hpp"
#include "writer/format.hpp"

namespace vek::writer {

namespace {

std::string line(std::string_view text) {
    return std::string(text) + kCrLf;
}

std::string stationTag(common::NoticeType type, bool closing) {
    const std::string tag = forms::formDesign(type).differences.areaTag;
    return line((closing ? "</" : "<") + tag + ">");
}

std::string station(const checks::AreaRow& row) {
    return fillPoint(row.site, row.country, row.longitude, row.latitude, row.noiseTemperature);
}

std::string point(const checks::AreaRow& row) {
    return fillMulti(row.longitude, row.latitude);
}

// T11 POINT: a station per numbered row, then one per position of the site and
// country lists. The sixth row is read from its lists only; what stands in a
// list's edit line was never added and is not written.
std::string t11Stations(const checks::Area& area) {
    std::string text;
    for (const checks::AreaRow& row : area.rows)
        text += station(row);
    for (int index = 0; index < area.sixthRowStations; ++index)
        text += station(area.sixthRow[static_cast<std::size_t>(index)]);
    return text;
}

// The multipoint block is written whole even without a point: its geometry
// line says what the operator chose.
std::string multipoint(const std::string& noiseTemperature, const std::string& points) {
    return line("<RX_STATION>") + formatKeyLine("t_noise_temp", noiseTemperature) +
           formatKeyLine("t_geo_type", "MULTIPOINT") + points + line("</RX_STATION>");
}

// T11 MULTIPOINT: the points of the numbered rows, then one per position of the
// degree lists. The noise temperature of the first row stands for the whole
// area, even while MULTIPOINT hides its box. T12: its six points.
std::string multipoint(const checks::Area& area) {
    std::string points;
    for (const checks::AreaRow& row : area.rows)
        points += point(row);
    if (!forms::formDesign(area.type).differences.areaSixthRow) return multipoint("", points);
    for (int index = 0; index < area.sixthRowPoints; ++index)
        points += point(area.sixthRow[static_cast<std::size_t>(index)]);
    return multipoint(area.rows.front().noiseTemperature, points);
}

std::string zones(const checks::Area& area) {
    std::string text;
    for (const std::string& zone : area.zones)
        text += fillZone(area.type, zone);
    return text;
}

// Written whenever its geometry is taken, even with every circle box empty.
std::string circle(const checks::Area& area) {
    return stationTag(area.type, false) + formatKeyLine("t_geo_type", "CIRCLE") +
           formatKeyLine("t_radius", area.circle.radius) +
           formatKeyLine("t_long", area.circle.longitude) +
           formatKeyLine("t_lat", area.circle.latitude) + stationTag(area.type, true);
}

} // namespace

std::string fillPoint(std::string_view site, std::string_view country, std::string_view longitude,
                      std::string_view latitude, std::string_view noiseTemperature) {
    // A station is written for its name or its country; coordinates alone are no station.
    if (site.empty() && country.empty()) return {};
    return line("<RX_STATION>") + formatKeyLine("t_noise_temp", noiseTemperature) +
           formatKeyLine("t_site_name", site) + formatKeyLine("t_ctry", country) +
           formatKeyLine("t_long", longitude) + formatKeyLine("t_lat", latitude) +
           formatKeyLine("t_geo_type", "POINT") + line("</RX_STATION>");
}

std::string fillMulti(std::string_view longitude, std::string_view latitude) {
    if (longitude.empty() && latitude.empty()) return {};
    return line("<POINT>") + formatKeyLine("t_long", longitude) + formatKeyLine("t_lat", latitude) +
           line("</POINT>");
}

std::string fillZone(common::NoticeType type, std::string_view zoneId) {
    if (zoneId.empty()) return {};
    return stationTag(type, false) + formatKeyLine("t_geo_type", "ZONE") +
           formatKeyLine("t_zone_id", zoneId) + stationTag(type, true);
}

std::string fillArea(const checks::Area& area) {
    // The geometry the check takes is the one written: with no option chosen,
    // T12 and T13 write the circle the check asked for.
    switch (area.geometry) {
    case checks::AreaGeometry::Point:
        return t11Stations(area);
    case checks::AreaGeometry::Multipoint:
        return multipoint(area);
    case checks::AreaGeometry::Zone:
        return zones(area);
    case checks::AreaGeometry::Circle:
        return circle(area);
    case checks::AreaGeometry::None:
        break;
    }
    return {};
}

} // namespace vek::writer
