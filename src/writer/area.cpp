#include "writer/area.hpp"

#include "common/coordinates.hpp"
#include "writer/format.hpp"

#include <algorithm>
#include <functional>

namespace vek::writer {

namespace {

std::string line(std::string_view text) {
    return std::string(text) + "\r\n";
}

std::string stationTag(common::NoticeType type, bool closing) {
    std::string tag = type == common::NoticeType::T13 ? "TX_STATION>" : "RX_STATION>";
    return line((closing ? "</" : "<") + tag);
}

// One cell of a receiving row by its column: the box of a numbered row, or the
// entry at one position of a sixth-row list ("" past the list's end).
using Cell = std::function<std::string(const std::string& column)>;

Cell rowCells(forms::NoticeForm& form, int row) {
    return
        [&form, row](const std::string& column) { return form.text(column + std::to_string(row)); };
}

// The sixth row of T11 is read from its lists only; what stands in a list's
// edit line was never added and is not written.
Cell sixthRowEntry(forms::NoticeForm& form, int index) {
    return
        [&form, index](const std::string& column) { return form.combo(column + "6").item(index); };
}

int longerList(forms::NoticeForm& form, const char* first, const char* second) {
    return std::max(form.combo(first).count(), form.combo(second).count());
}

std::string longitude(const Cell& cell) {
    return common::formatCoordinate(cell("RDeg"), cell("RMin"), cell("Rsec"), cell("REW"));
}

std::string latitude(const Cell& cell) {
    return common::formatCoordinate(cell("RLdeg"), cell("RLMin"), cell("RLsec"), cell("RNS"));
}

std::string station(const Cell& cell) {
    return fillPoint(cell("Rsite"), cell("Rctry"), longitude(cell), latitude(cell),
                     cell("noisTmp"));
}

std::string point(const Cell& cell) {
    return fillMulti(longitude(cell), latitude(cell));
}

// T11 POINT: a station per numbered row, then one per position of the site and
// country lists.
std::string t11Stations(forms::NoticeForm& form) {
    std::string text;
    for (int row = 1; row <= 5; ++row)
        text += station(rowCells(form, row));
    const int entries = longerList(form, "Rsite6", "Rctry6");
    for (int index = 0; index < entries; ++index)
        text += station(sixthRowEntry(form, index));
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
// area, even while MULTIPOINT hides its box.
std::string t11Multipoint(forms::NoticeForm& form) {
    std::string points;
    for (int row = 1; row <= 5; ++row)
        points += point(rowCells(form, row));
    const int entries = longerList(form, "RDeg6", "RLdeg6");
    for (int index = 0; index < entries; ++index)
        points += point(sixthRowEntry(form, index));
    return multipoint(form.text("noisTmp1"), points);
}

std::string t12Multipoint(forms::NoticeForm& form) {
    std::string points;
    for (int row = 1; row <= 6; ++row)
        points += point(rowCells(form, row));
    return multipoint("", points);
}

std::string zones(forms::NoticeForm& form) {
    std::string text;
    for (int zone = 1; zone <= 24; ++zone)
        text += fillZone(form.type(), form.text("Rzone" + std::to_string(zone)));
    return text;
}

// Written whenever its geometry is taken, even with every circle box empty.
std::string circle(forms::NoticeForm& form) {
    return stationTag(form.type(), false) + formatKeyLine("t_geo_type", "CIRCLE") +
           formatKeyLine("t_radius", form.text("Rradius")) +
           formatKeyLine("t_long",
                         common::formatCoordinate(form.text("RCDeg"), form.text("RCMin"),
                                                  form.text("RCsec"), form.text("RCEW"))) +
           formatKeyLine("t_lat",
                         common::formatCoordinate(form.text("RCLdeg"), form.text("RCLMin"),
                                                  form.text("RCLsec"), form.text("RCNS"))) +
           stationTag(form.type(), true);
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

std::string fillArea(forms::NoticeForm& form) {
    using common::NoticeType;
    // The first geometry that holds decides; the boxes of the others stay unwritten.
    switch (form.type()) {
    case NoticeType::T11:
        return form.selected("multipt") ? t11Multipoint(form) : t11Stations(form);
    case NoticeType::T12:
        if (form.selected("zone")) return zones(form);
        if (form.selected("multipt")) return t12Multipoint(form);
        // CIRCLE, or no option chosen yet: the check then asks for the circle too.
        return circle(form);
    case NoticeType::T13:
        if (form.selected("zone")) return zones(form);
        // CIRCLE, or no option chosen yet: the check then asks for the circle, so
        // a section it finds complete keeps its area.
        return circle(form);
    case NoticeType::T14:
        return {};
    }
    return {};
}

} // namespace vek::writer
