#include "checks/area_probes.hpp"

#include "checks/key_rules.hpp"
#include "common/coordinates.hpp"

#include <algorithm>
#include <array>

namespace vek::checks {

using common::NoticeType;
using forms::FieldId;

namespace {

constexpr int kZones = 24;
constexpr int kBoxRowsT11 = 5; // row 6 of T11 is made of lists
constexpr int kPointsT12 = 6;

// The boxes of one row, numbered as the row; the sixth row's are lists.
struct RowFields {
    FieldId site, country, noiseTemperature;
    std::array<FieldId, 4> longitude, latitude; // degrees, minutes, seconds, hemisphere
};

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
    for (int row = 1; row <= kPointsT12; ++row)
        rows.push_back(rowFields(row));
    return rows;
}();

const std::vector<FieldId> kZoneBoxes = forms::numberedFields("Rzone", kZones);
const FieldId kRadius("Rradius");
const std::array<FieldId, 4> kCentreLongitude{"RCDeg", "RCMin", "RCsec", "RCEW"};
const std::array<FieldId, 4> kCentreLatitude{"RCLdeg", "RCLMin", "RCLsec", "RCNS"};
const FieldId kMultipoint("multipt");
const FieldId kZone("zone");

std::string coordinate(forms::NoticeForm& form, const std::array<FieldId, 4>& boxes) {
    return common::formatCoordinate(form.text(boxes[0]), form.text(boxes[1]), form.text(boxes[2]),
                                    form.text(boxes[3]));
}

bool anyTyped(forms::NoticeForm& form, const std::array<FieldId, 4>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](FieldId box) { return !form.text(box).empty(); });
}

AreaRow readRow(forms::NoticeForm& form, const RowFields& fields) {
    AreaRow row;
    if (form.type() == NoticeType::T11) {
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
    return {at(0), at(1), common::formatCoordinate(at(3), at(4), at(5), at(6)),
            common::formatCoordinate(at(7), at(8), at(9), at(10)), at(2)};
}

void readSixthRow(forms::NoticeForm& form, Area& area) {
    const RowFields& fields = kRows[kPointsT12 - 1];
    const std::array<ui::ComboBox*, 11> lists{
        &form.combo(fields.site),         &form.combo(fields.country),
        &form.combo(fields.noiseTemperature), &form.combo(fields.longitude[0]),
        &form.combo(fields.longitude[1]), &form.combo(fields.longitude[2]),
        &form.combo(fields.longitude[3]), &form.combo(fields.latitude[0]),
        &form.combo(fields.latitude[1]),  &form.combo(fields.latitude[2]),
        &form.combo(fields.latitude[3])};
    area.sixthRowStations = std::max(lists[0]->count(), lists[1]->count());
    area.sixthRowPoints = std::max(lists[3]->count(), lists[7]->count());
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

bool hasStation(const AreaRow& row) {
    return !row.site.empty() || !row.country.empty() || !row.longitude.empty() ||
           !row.latitude.empty();
}

bool zoneOrCircle(const Area& area) {
    return area.type == NoticeType::T12 || area.type == NoticeType::T13;
}

} // namespace

AreaGeometry areaGeometry(forms::NoticeForm& form) {
    switch (form.type()) {
    case NoticeType::T11:
        return form.selected(kMultipoint) ? AreaGeometry::Multipoint : AreaGeometry::Point;
    case NoticeType::T12:
        if (form.selected(kZone)) return AreaGeometry::Zone;
        return form.selected(kMultipoint) ? AreaGeometry::Multipoint : AreaGeometry::Circle;
    case NoticeType::T13:
        return form.selected(kZone) ? AreaGeometry::Zone : AreaGeometry::Circle;
    case NoticeType::T14:
        break;
    }
    return AreaGeometry::None;
}

Area readArea(forms::NoticeForm& form) {
    Area area;
    area.type = form.type();
    area.geometry = areaGeometry(form);
    if (area.type == NoticeType::T11 || area.type == NoticeType::T12) {
        const int rows = area.type == NoticeType::T11 ? kBoxRowsT11 : kPointsT12;
        area.rows.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            area.rows.push_back(readRow(form, kRows[static_cast<std::size_t>(row)]));
    }
    if (area.type == NoticeType::T11) readSixthRow(form, area);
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

// The sixth row is visited up to and including the count of the lists that
// bound it: at that index those lists are past their end, but the other lists
// of the row may still hold an entry there.
bool pointNotEmpty(const Area& area) {
    if (area.type != NoticeType::T11) return false;
    if (std::any_of(area.rows.begin(), area.rows.end(), hasStation)) return true;
    for (int k = 0; k <= area.sixthRowStations; ++k)
        if (hasStation(area.sixthRow[static_cast<std::size_t>(k)])) return true;
    return false;
}

bool multiNotEmpty(const Area& area) {
    if (area.type != NoticeType::T11 && area.type != NoticeType::T12) return false;
    if (std::any_of(area.rows.begin(), area.rows.end(), hasPoint)) return true;
    if (area.type != NoticeType::T11) return false;
    for (int k = 0; k <= area.sixthRowPoints; ++k)
        if (hasPoint(area.sixthRow[static_cast<std::size_t>(k)])) return true;
    return false;
}

bool circleNotEmpty(const Area& area) {
    if (!zoneOrCircle(area)) return false;
    return !area.circle.radius.empty() || area.circle.longitudeTyped || area.circle.latitudeTyped;
}

bool zoneNotEmpty(const Area& area) {
    if (!zoneOrCircle(area)) return false;
    return std::any_of(area.zones.begin(), area.zones.end(),
                       [](const std::string& zone) { return !zone.empty(); });
}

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
    switch (type) {
    case NoticeType::T11:
        for (int row = 0; row < kBoxRowsT11; ++row)
            addRow(kRows[static_cast<std::size_t>(row)], true, forms::Use::Text);
        addRow(kRows[kPointsT12 - 1], true, forms::Use::List);
        forms::addName(uses, "area options", forms::Use::Option, kMultipoint);
        break;
    case NoticeType::T12:
        for (const RowFields& point : kRows)
            addRow(point, false, forms::Use::Text);
        forms::addName(uses, "area options", forms::Use::Option, kMultipoint);
        addZonesAndCircle();
        break;
    case NoticeType::T13:
        addZonesAndCircle();
        break;
    case NoticeType::T14:
        break;
    }
}

} // namespace vek::checks
