#include "checks/area_probes.hpp"

#include "checks/key_rules.hpp"
#include "common/coordinates.hpp"
#include "writer/area.hpp"

#include <algorithm>
#include <vector>

namespace vek::checks {

using common::NoticeType;

namespace {

const std::vector<std::string_view> kCircleBoxes{
    "Rradius", "RCDeg", "RCMin", "RCsec", "RCEW", "RCLdeg", "RCLMin", "RCLsec", "RCNS",
};

constexpr int kZones = 24;
constexpr int kBoxRowsT11 = 5; // row 6 of T11 is made of lists
constexpr int kPointsT12 = 6;

std::string name(const char* stem, int row) {
    return stem + std::to_string(row);
}

std::string coordinate(forms::NoticeForm& form, const char* deg, const char* min, const char* sec,
                       const char* hemisphere, int row) {
    return common::formatCoordinate(form.text(name(deg, row)), form.text(name(min, row)),
                                    form.text(name(sec, row)), form.text(name(hemisphere, row)));
}

std::string entry(forms::NoticeForm& form, const char* list, int index) {
    return form.combo(list).item(index);
}

int longerList(forms::NoticeForm& form, const char* first, const char* second) {
    return std::max(form.combo(first).count(), form.combo(second).count());
}

bool hasPoint(const AreaRow& row) {
    return !writer::fillMulti(row.longitude, row.latitude).empty();
}

bool hasStation(const AreaRow& row) {
    return !(row.site + row.country + row.longitude + row.latitude).empty();
}

} // namespace

AreaGeometry areaGeometry(forms::NoticeForm& form) {
    switch (form.type()) {
    case NoticeType::T11:
        return form.selected("multipt") ? AreaGeometry::Multipoint : AreaGeometry::Point;
    case NoticeType::T12:
        if (form.selected("zone")) return AreaGeometry::Zone;
        return form.selected("multipt") ? AreaGeometry::Multipoint : AreaGeometry::Circle;
    case NoticeType::T13:
        return form.selected("zone") ? AreaGeometry::Zone : AreaGeometry::Circle;
    case NoticeType::T14:
        break;
    }
    return AreaGeometry::None;
}

AreaRow areaRow(forms::NoticeForm& form, int row) {
    AreaRow result;
    if (form.type() == NoticeType::T11) {
        result.site = form.text(name("Rsite", row));
        result.country = form.text(name("Rctry", row));
        result.noiseTemperature = form.text(name("noisTmp", row));
    }
    result.longitude = coordinate(form, "RDeg", "RMin", "Rsec", "REW", row);
    result.latitude = coordinate(form, "RLdeg", "RLMin", "RLsec", "RNS", row);
    return result;
}

AreaRow sixthRowEntry(forms::NoticeForm& form, int index) {
    auto at = [&](const char* list) { return entry(form, list, index); };
    return {at("Rsite6"), at("Rctry6"),
            common::formatCoordinate(at("RDeg6"), at("RMin6"), at("Rsec6"), at("REW6")),
            common::formatCoordinate(at("RLdeg6"), at("RLMin6"), at("RLsec6"), at("RNS6")),
            at("noisTmp6")};
}

int sixthRowStationCount(forms::NoticeForm& form) {
    return longerList(form, "Rsite6", "Rctry6");
}

int sixthRowPointCount(forms::NoticeForm& form) {
    return longerList(form, "RDeg6", "RLdeg6");
}

// The sixth row is visited up to and including the count of the lists that
// bound it: at that index those lists are past their end, but the other lists
// of the row may still hold an entry there.
bool pointNotEmpty(forms::NoticeForm& form) {
    if (form.type() != NoticeType::T11) return false;
    for (int row = 1; row <= kBoxRowsT11; ++row)
        if (hasStation(areaRow(form, row))) return true;
    const int last = sixthRowStationCount(form);
    for (int k = 0; k <= last; ++k)
        if (hasStation(sixthRowEntry(form, k))) return true;
    return false;
}

bool multiNotEmpty(forms::NoticeForm& form) {
    switch (form.type()) {
    case NoticeType::T11: {
        for (int row = 1; row <= kBoxRowsT11; ++row)
            if (hasPoint(areaRow(form, row))) return true;
        const int last = sixthRowPointCount(form);
        for (int k = 0; k <= last; ++k)
            if (hasPoint(sixthRowEntry(form, k))) return true;
        return false;
    }
    case NoticeType::T12:
        for (int point = 1; point <= kPointsT12; ++point)
            if (hasPoint(areaRow(form, point))) return true;
        return false;
    default:
        return false;
    }
}

bool circleNotEmpty(forms::NoticeForm& form) {
    if (form.type() != NoticeType::T12 && form.type() != NoticeType::T13) return false;
    return !allEmpty(form, kCircleBoxes);
}

bool zoneNotEmpty(forms::NoticeForm& form) {
    if (form.type() != NoticeType::T12 && form.type() != NoticeType::T13) return false;
    for (int zone = 1; zone <= kZones; ++zone)
        if (!writer::fillZone(form.type(), form.text(name("Rzone", zone))).empty()) return true;
    return false;
}

} // namespace vek::checks
