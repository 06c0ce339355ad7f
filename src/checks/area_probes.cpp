/*
 * Reads the antenna section's receiving or transmitting area from a notice form into one Area
 * value, and tells whether each geometry's group holds anything. areaGeometry picks the geometry
 * from the form design's differences and the selected options. readArea then fills only the groups
 * that design has: numbered rows, T11's sixth-row lists, zones and circle. Groups the design lacks
 * stay empty, so their probes answer false. The probes that take a form re-read the whole area on
 * every call, so a caller with several questions should read once and pass the Area.
 * addAreaProbeNames names the controls under the same design flags that readArea uses.
 */
#include "checks/area_probes.hpp"

#include "checks/key_rules.hpp"
#include "common/coordinates.hpp"
#include "forms/designs.hpp"

#include <algorithm>
#include <array>

namespace vek::checks {

using common::NoticeType;
using forms::FieldId;

namespace {

constexpr int kZones = 24;
// kRows holds rows 1 to kRowCount, so readArea can index it only while the design's areaRows is at
// most this count. The last entry's names are also used as T11's sixth-row list controls.
constexpr int kRowCount = 6; // the sixth of T11 is made of lists

// The boxes of one row, numbered as the row; the sixth row's are lists.
struct RowFields {
    FieldId site, country, noiseTemperature;
    std::array<FieldId, 4> longitude, latitude; // degrees, minutes, seconds, hemisphere
};

// Each name is the stem with the row number appended, so row 3 gives "Rsite3", "RDeg3" and "RNS3".
RowFields rowFields(int row) {
    auto at = [row](const char* stem) { return FieldId(stem + std::to_string(row)); };
    return {at("Rsite"),
            at("Rctry"),
            at("noisTmp"),
            {at("RDeg"), at("RMin"), at("Rsec"), at("REW")},
            {at("RLdeg"), at("RLMin"), at("RLsec"), at("RNS")}};
}

// Rows 1 to 6; index 0 is row 1.
const std::vector<RowFields> kRows = [] {
    std::vector<RowFields> rows;
    for (int row = 1; row <= kRowCount; ++row)
        rows.push_back(rowFields(row));
    return rows;
}();

const std::vector<FieldId> kZoneBoxes = forms::numberedFields("Rzone", kZones);
const FieldId kRadius("Rradius");
// The centre boxes are in the order degrees, minutes, seconds, hemisphere, which is the argument
// order coordinate passes to formatCoordinate.
const std::array<FieldId, 4> kCentreLongitude{"RCDeg", "RCMin", "RCsec", "RCEW"};
const std::array<FieldId, 4> kCentreLatitude{"RCLdeg", "RCLMin", "RCLsec", "RCNS"};
const FieldId kMultipoint("multipt");
const FieldId kZone("zone");

std::string coordinate(forms::NoticeForm& form, const std::array<FieldId, 4>& boxes) {
    return common::formatCoordinate(form.text(boxes[0]), form.text(boxes[1]), form.text(boxes[2]),
                                    form.text(boxes[3]));
}

// anyTyped counts any box with text, a lone degree included. circleNotEmpty and the "- ERROR"
// rules use it rather than the formatted coordinate.
bool anyTyped(forms::NoticeForm& form, const std::array<FieldId, 4>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](FieldId box) { return !form.text(box).empty(); });
}

const forms::FormDifferences& shape(NoticeType type) {
    return forms::formDesign(type).differences;
}

// With station false, as for T12 points, site, country and noise temperature stay empty.
// hasStation and the row checks then see only the coordinates.
AreaRow readRow(forms::NoticeForm& form, const RowFields& fields, bool station) {
    AreaRow row;
    if (station) {
        row.site = form.text(fields.site);
        row.country = form.text(fields.country);
        row.noiseTemperature = form.text(fields.noiseTemperature);
    }
    row.longitude = coordinate(form, fields.longitude);
    row.latitude = coordinate(form, fields.latitude);
    return row;
}

// Entry k (from 0) of T11's sixth-row lists; a list too short gives "".
AreaRow sixthRowEntry(const std::array<ui::ComboBox*, 11>& lists, int index) {
    auto at = [&](std::size_t list) { return lists[list]->item(index); };
    // The initializer follows AreaRow's member order, so the noise temperature list (index 2) goes
    // last, after the two formatted coordinates.
    return {at(0), at(1), common::formatCoordinate(at(3), at(4), at(5), at(6)),
            common::formatCoordinate(at(7), at(8), at(9), at(10)), at(2)};
}

void readSixthRow(forms::NoticeForm& form, Area& area) {
    const RowFields& fields = kRows[kRowCount - 1];
    const std::array<ui::ComboBox*, 11> lists{&form.combo(fields.site),
                                              &form.combo(fields.country),
                                              &form.combo(fields.noiseTemperature),
                                              &form.combo(fields.longitude[0]),
                                              &form.combo(fields.longitude[1]),
                                              &form.combo(fields.longitude[2]),
                                              &form.combo(fields.longitude[3]),
                                              &form.combo(fields.latitude[0]),
                                              &form.combo(fields.latitude[1]),
                                              &form.combo(fields.latitude[2]),
                                              &form.combo(fields.latitude[3])};
    // Stations are counted by the longer of the site and country lists, and points by the longer
    // of the two degree lists. The minutes, seconds, hemisphere and noise lists never change
    // either count.
    area.sixthRowStations = std::max(lists[0]->count(), lists[1]->count());
    area.sixthRowPoints = std::max(lists[3]->count(), lists[7]->count());
    // Entries 0 to last inclusive are read, one more than the longer count. Example: site list 2
    // and degree list 4 give entries 0 to 4. pointNotEmpty then visits 0 to 2 and multiNotEmpty
    // visits 0 to 4, both inside the vector.
    const int last = std::max(area.sixthRowStations, area.sixthRowPoints);
    area.sixthRow.reserve(static_cast<std::size_t>(last) + 1);
    for (int k = 0; k <= last; ++k)
        area.sixthRow.push_back(sixthRowEntry(lists, k));
}

// A point counts when either coordinate is present: exactly when the writer
// writes it.
bool hasPoint(const AreaRow& row) {
    return !row.longitude.empty() || !row.latitude.empty();
}

// A site or country alone makes a station, even with both coordinates absent.
bool hasStation(const AreaRow& row) {
    return !row.site.empty() || !row.country.empty() || !row.longitude.empty() ||
           !row.latitude.empty();
}

bool zoneOrCircle(const Area& area) {
    return shape(area.type).areaZonesAndCircle;
}

} // namespace

AreaGeometry areaGeometry(forms::NoticeForm& form) {
    // Each option is read only on a form that has it, in this order.
    const forms::FormDifferences& area = shape(form.type());
    // Zone is tested before multipoint, so a form where both read as selected counts as Zone.
    if (area.areaZonesAndCircle && form.selected(kZone)) return AreaGeometry::Zone;
    // areaRows > 0 marks a form with numbered rows, the only kind whose multipt option is read.
    if (area.areaRows > 0 && form.selected(kMultipoint)) return AreaGeometry::Multipoint;
    if (area.areaStations) return AreaGeometry::Point;
    if (area.areaZonesAndCircle) return AreaGeometry::Circle;
    return AreaGeometry::None;
}

// Each group is read only under its design flag. A form without zones and circle keeps an empty
// zones list and a default circle, which makes the zone and circle probes false.
Area readArea(forms::NoticeForm& form) {
    Area area;
    area.type = form.type();
    area.geometry = areaGeometry(form);
    const forms::FormDifferences& differences = shape(area.type);
    area.rows.reserve(static_cast<std::size_t>(differences.areaRows));
    for (int row = 0; row < differences.areaRows; ++row)
        area.rows.push_back(
            readRow(form, kRows[static_cast<std::size_t>(row)], differences.areaStations));
    // readSixthRow appends to sixthRow and sets both counts. Without it they stay empty and 0.
    if (differences.areaSixthRow) readSixthRow(form, area);
    if (zoneOrCircle(area)) {
        area.zones.reserve(kZoneBoxes.size());
        for (FieldId zone : kZoneBoxes)
            area.zones.push_back(form.text(zone));
        AreaCircle& circle = area.circle;
        circle.radius = form.text(kRadius);
        circle.longitudeTyped = anyTyped(form, kCentreLongitude);
        circle.latitudeTyped = anyTyped(form, kCentreLatitude);
        circle.longitude = coordinate(form, kCentreLongitude);
        circle.latitude = coordinate(form, kCentreLatitude);
    }
    return area;
}

// This skips the sixth-row lists, zones and circle, so the result has at most one row.
Area readFirstRow(forms::NoticeForm& form) {
    Area area;
    area.type = form.type();
    area.geometry = areaGeometry(form);
    const forms::FormDifferences& differences = shape(area.type);
    if (differences.areaRows > 0)
        area.rows.push_back(readRow(form, kRows.front(), differences.areaStations));
    return area;
}

// The sixth row is visited up to and including the count of the lists that
// bound it: at that index those lists are past their end, but the other lists
// of the row may still hold an entry there.
bool pointNotEmpty(const Area& area) {
    // A form without stations answers false before any row is looked at.
    if (!shape(area.type).areaStations) return false;
    if (std::any_of(area.rows.begin(), area.rows.end(), hasStation)) return true;
    for (int k = 0; k <= area.sixthRowStations; ++k)
        if (hasStation(area.sixthRow[static_cast<std::size_t>(k)])) return true;
    return false;
}

bool multiNotEmpty(const Area& area) {
    if (std::any_of(area.rows.begin(), area.rows.end(), hasPoint)) return true;
    // Rows come first. Sixth-row entries are looked at only on a form whose design has the sixth
    // row, up to and including sixthRowPoints.
    if (!shape(area.type).areaSixthRow) return false;
    for (int k = 0; k <= area.sixthRowPoints; ++k)
        if (hasPoint(area.sixthRow[static_cast<std::size_t>(k)])) return true;
    return false;
}

bool circleNotEmpty(const Area& area) {
    if (!zoneOrCircle(area)) return false;
    // The typed flags are used, not the formatted coordinates, so a lone minute box counts as
    // entered.
    return !area.circle.radius.empty() || area.circle.longitudeTyped || area.circle.latitudeTyped;
}

bool zoneNotEmpty(const Area& area) {
    if (!zoneOrCircle(area)) return false;
    return std::any_of(area.zones.begin(), area.zones.end(),
                       [](const std::string& zone) { return !zone.empty(); });
}

// Each of these calls runs a full readArea, lists and zones included.
bool pointNotEmpty(forms::NoticeForm& form) {
    return pointNotEmpty(readArea(form));
}
bool multiNotEmpty(forms::NoticeForm& form) {
    return multiNotEmpty(readArea(form));
}
bool circleNotEmpty(forms::NoticeForm& form) {
    return circleNotEmpty(readArea(form));
}
bool zoneNotEmpty(forms::NoticeForm& form) {
    return zoneNotEmpty(readArea(form));
}

// The flags match readArea's, so the names listed are the boxes and lists that readArea reads for
// this type.
void addAreaProbeNames(forms::NameUses& uses, NoticeType type) {
    // A row's boxes, or the lists of T11's sixth row, with or without a station's
    // site, country and noise temperature.
    auto addRow = [&uses](const RowFields& row, bool station, forms::Use use) {
        if (station)
            forms::addNames(uses, "area rows", use,
                            std::array{row.site, row.country, row.noiseTemperature});
        forms::addNames(uses, "area rows", use, row.longitude);
        forms::addNames(uses, "area rows", use, row.latitude);
    };
    auto addZonesAndCircle = [&uses] {
        forms::addName(uses, "area options", forms::Use::Option, kZone);
        forms::addNames(uses, "area zones", forms::Use::Text, kZoneBoxes);
        forms::addName(uses, "area circle", forms::Use::Text, kRadius);
        forms::addNames(uses, "area circle", forms::Use::Text, kCentreLongitude);
        forms::addNames(uses, "area circle", forms::Use::Text, kCentreLatitude);
    };
    const forms::FormDifferences& area = shape(type);
    for (int row = 0; row < area.areaRows; ++row)
        addRow(kRows[static_cast<std::size_t>(row)], area.areaStations, forms::Use::Text);
    // The sixth row is named with its station boxes, because readSixthRow reads all eleven lists
    // whatever the geometry.
    if (area.areaSixthRow) addRow(kRows[kRowCount - 1], true, forms::Use::List);
    // The multipt option is named exactly where areaGeometry may read it.
    if (area.areaRows > 0) forms::addName(uses, "area options", forms::Use::Option, kMultipoint);
    if (area.areaZonesAndCircle) addZonesAndCircle();
}

} // namespace vek::checks
