#include "writer/area.hpp"

#include "checks/area_probes.hpp"
#include "forms/designs.hpp"
#include "writer/format.hpp"

namespace vek::writer {

namespace {

void appendLine(std::string& out, std::string_view text) {
    out.append(text).append(kCrLf);
}

void appendStationTag(std::string& out, common::NoticeType type, bool closing) {
    out.append(closing ? "</" : "<")
        .append(forms::formDesign(type).differences.areaTag)
        .append(">")
        .append(kCrLf);
}

// The blocks below append to the section being built rather than each making
// its own string: a save writes dozens of them.

void appendPoint(std::string& out, std::string_view site, std::string_view country,
                 std::string_view longitude, std::string_view latitude,
                 std::string_view noiseTemperature) {
    // A station is written for its name or its country; coordinates alone are no station.
    if (site.empty() && country.empty()) return;
    appendLine(out, "<RX_STATION>");
    appendKeyLine(out, "t_noise_temp", noiseTemperature);
    appendKeyLine(out, "t_site_name", site);
    appendKeyLine(out, "t_ctry", country);
    appendKeyLine(out, "t_long", longitude);
    appendKeyLine(out, "t_lat", latitude);
    appendKeyLine(out, "t_geo_type", "POINT");
    appendLine(out, "</RX_STATION>");
}

void appendMulti(std::string& out, std::string_view longitude, std::string_view latitude) {
    if (longitude.empty() && latitude.empty()) return;
    appendLine(out, "<POINT>");
    appendKeyLine(out, "t_long", longitude);
    appendKeyLine(out, "t_lat", latitude);
    appendLine(out, "</POINT>");
}

void appendZone(std::string& out, common::NoticeType type, std::string_view zoneId) {
    if (zoneId.empty()) return;
    appendStationTag(out, type, false);
    appendKeyLine(out, "t_geo_type", "ZONE");
    appendKeyLine(out, "t_zone_id", zoneId);
    appendStationTag(out, type, true);
}

void appendStation(std::string& out, const checks::AreaRow& row) {
    appendPoint(out, row.site, row.country, row.longitude, row.latitude, row.noiseTemperature);
}

// T11 POINT: a station per numbered row, then one per position of the site and
// country lists. The sixth row is read from its lists only; what stands in a
// list's edit line was never added and is not written.
void appendT11Stations(std::string& out, const checks::Area& area) {
    for (const checks::AreaRow& row : area.rows)
        appendStation(out, row);
    for (int index = 0; index < area.sixthRowStations; ++index)
        appendStation(out, area.sixthRow[static_cast<std::size_t>(index)]);
}

// The multipoint block is written whole even without a point: its geometry
// line says what the operator chose. T11 MULTIPOINT: the points of the numbered rows, then one per
// position of the degree lists. The noise temperature of the first row stands for the whole area,
// even while MULTIPOINT hides its box. T12: its six points.
void appendMultipoint(std::string& out, const checks::Area& area) {
    const bool sixthRow = forms::formDesign(area.type).differences.areaSixthRow;
    appendLine(out, "<RX_STATION>");
    if (sixthRow) appendKeyLine(out, "t_noise_temp", area.rows.front().noiseTemperature);
    appendKeyLine(out, "t_geo_type", "MULTIPOINT");
    for (const checks::AreaRow& row : area.rows)
        appendMulti(out, row.longitude, row.latitude);
    if (sixthRow) {
        for (int index = 0; index < area.sixthRowPoints; ++index) {
            const checks::AreaRow& row = area.sixthRow[static_cast<std::size_t>(index)];
            appendMulti(out, row.longitude, row.latitude);
        }
    }
    appendLine(out, "</RX_STATION>");
}

// Written whenever its geometry is taken, even with every circle box empty.
void appendCircle(std::string& out, const checks::Area& area) {
    appendStationTag(out, area.type, false);
    appendKeyLine(out, "t_geo_type", "CIRCLE");
    appendKeyLine(out, "t_radius", area.circle.radius);
    appendKeyLine(out, "t_long", area.circle.longitude);
    appendKeyLine(out, "t_lat", area.circle.latitude);
    appendStationTag(out, area.type, true);
}

} // namespace

std::string fillPoint(std::string_view site, std::string_view country, std::string_view longitude,
                      std::string_view latitude, std::string_view noiseTemperature) {
    std::string text;
    appendPoint(text, site, country, longitude, latitude, noiseTemperature);
    return text;
}

std::string fillMulti(std::string_view longitude, std::string_view latitude) {
    std::string text;
    appendMulti(text, longitude, latitude);
    return text;
}

std::string fillZone(common::NoticeType type, std::string_view zoneId) {
    std::string text;
    appendZone(text, type, zoneId);
    return text;
}

bool rowWritten(const checks::Area& area, std::size_t index) {
    if (index >= area.rows.size()) return false;
    const checks::AreaRow& row = area.rows[index];
    switch (area.geometry) {
    case checks::AreaGeometry::Point:
        return !row.site.empty() || !row.country.empty();
    case checks::AreaGeometry::Multipoint:
        return true;
    case checks::AreaGeometry::Zone:
    case checks::AreaGeometry::Circle:
    case checks::AreaGeometry::None:
        break;
    }
    return false;
}

void appendArea(std::string& out, const checks::Area& area) {
    // The geometry the check takes is the one written: with no option chosen,
    // T12 and T13 write the circle the check asked for.
    switch (area.geometry) {
    case checks::AreaGeometry::Point:
        appendT11Stations(out, area);
        return;
    case checks::AreaGeometry::Multipoint:
        appendMultipoint(out, area);
        return;
    case checks::AreaGeometry::Zone:
        for (const std::string& zone : area.zones)
            appendZone(out, area.type, zone);
        return;
    case checks::AreaGeometry::Circle:
        appendCircle(out, area);
        return;
    case checks::AreaGeometry::None:
        return;
    }
}

std::string fillArea(const checks::Area& area) {
    std::string text;
    appendArea(text, area);
    return text;
}

} // namespace vek::writer
