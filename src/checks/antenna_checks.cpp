// The check of the antenna section on screen, for ADD and for the antenna still
// on screen when a notice is written: the antenna keys, the keys of the chosen
// area geometry, and "- ERROR" lines for data left in the group of another
// geometry, which the writer would silently drop.
#include "checks/area_probes.hpp"
#include "checks/key_rules.hpp"
#include "checks/notice_checks.hpp"
#include "common/coordinates.hpp"
#include "forms/designs.hpp"

#include <array>
#include <string>
#include <vector>

namespace vek::checks {

using common::NoticeType;

namespace {

const forms::FieldId kDirectivity("antDir");
const forms::FieldId kRotation("rot");

bool directional(forms::NoticeForm& form) {
    return form.text(kDirectivity) == "D";
}

// Only capitals count: the boxes are upper-cased when they are left.
bool needsGain(forms::NoticeForm& form) {
    return directional(form) || form.text(kRotation) == "R";
}

// In the order of the finding lines, columns T11, T12, T13, T14. T11 puts two
// blanks before the item; T13 and T14 have no directivity, beamwidth or gain
// rule. An empty directivity is never "D", so the beamwidth is not asked then.
// clang-format off
const std::vector<KeyRule> kAntennaRules{
    {{{"pwrtype"}},
     {"   Type of power  8", "   Type of power 8", "   Type of power 8", "   Type of power 8"}},
    {{{"antDir"}},
     {"   Directivity of the antenna  9", "   Directivity of the antenna 9", "", ""}},
    {{{"beamwdth"}},
     {"   Beamwidth  9c", "   Beamwidth 9c", "", ""},
     directional},
    {{{"gainMax"}},
     {"   Max gain  9g", "   Max gain 9g", "", ""},
     needsGain},
};
// clang-format on

// A finding about the area as a whole, due when its test holds. The "- ERROR"
// tests look at any typed box of another geometry, a lone number included;
// the tests of the chosen geometry ask for present coordinates.
struct AreaRule {
    bool (*due)(const Area&);
    common::PerType<std::string_view> lines; // "" where the type has none
};

bool radiusTyped(const Area& area) {
    return !area.circle.radius.empty();
}
bool radiusMissing(const Area& area) {
    return !radiusTyped(area);
}
bool centreLongitudeTyped(const Area& area) {
    return area.circle.longitudeTyped;
}
bool centreLatitudeTyped(const Area& area) {
    return area.circle.latitudeTyped;
}
bool centreLongitudeMissing(const Area& area) {
    return area.circle.longitude.empty();
}
bool centreLatitudeMissing(const Area& area) {
    return area.circle.latitude.empty();
}
bool zoneTyped(const Area& area) {
    return zoneNotEmpty(area);
}
bool zoneMissing(const Area& area) {
    return !zoneNotEmpty(area);
}
bool pointsTyped(const Area& area) {
    return multiNotEmpty(area);
}
bool pointsMissing(const Area& area) {
    return !multiNotEmpty(area);
}
bool stationsMissing(const Area& area) {
    return !pointNotEmpty(area);
}

// clang-format off
const std::vector<AreaRule> kPointRules{
    {stationsMissing, {"   Receiving station(s)  5a", "", "", ""}},
    {stationsMissing, {"   Geographic area  5b", "", "", ""}},
    {stationsMissing, {"   Coordinates  5c", "", "", ""}},
};

const std::vector<AreaRule> kMultipointRules{
    {zoneTyped,           {"", "   Area of the Receiving station(s) 5d - ERROR", "", ""}},
    {pointsMissing,       {"   Coordinates  5c", "   Coordinates longitude/latitude 5c", "", ""}},
    {radiusTyped,         {"", "   Nominal radius 5f - ERROR", "", ""}},
    {centreLongitudeTyped, {"", "   Centre of the circle - longitude 5e - ERROR", "", ""}},
    {centreLatitudeTyped, {"", "   Centre of the circle - latitude 5e - ERROR", "", ""}},
};

const std::vector<AreaRule> kZoneRules{
    {radiusTyped,
     {"", "   Nominal radius 5f - ERROR", "   Nominal radius 4d - ERROR", ""}},
    {centreLongitudeTyped,
     {"", "   Centre of the circle - longitude 5e - ERROR", "   Centre of the circle - longitude 4c - ERROR", ""}},
    {centreLatitudeTyped,
     {"", "   Centre of the circle - latitude 5e - ERROR", "   Centre of the circle - latitude 4c - ERROR", ""}},
    {pointsTyped,
     {"", "   Coordinates longitude/latitude 5c - ERROR", "", ""}},
    {zoneMissing,
     {"", "   Area of the Receiving station(s) 5d", "   Area of the Transmitting station(s) 4e", ""}},
};

const std::vector<AreaRule> kCircleRules{
    {zoneTyped,
     {"", "   Area of the Receiving station(s) 5d - ERROR", "   Area of the Transmitting station(s) 4e - ERROR", ""}},
    {pointsTyped,
     {"", "   Coordinates longitude/latitude 5c - ERROR", "", ""}},
    {radiusMissing,
     {"", "   Nominal radius 5f", "   Nominal radius 4d", ""}},
    {centreLongitudeMissing,
     {"", "   Centre of the circle - longitude 5e", "   Centre of the circle - longitude 4c", ""}},
    {centreLatitudeMissing,
     {"", "   Centre of the circle - latitude 5e", "   Centre of the circle - latitude 4c", ""}},
};
// clang-format on

void addAreaRules(Findings& findings, const Area& area, const std::vector<AreaRule>& rules) {
    for (const AreaRule& rule : rules) {
        std::string_view line = rule.lines[area.type];
        if (!line.empty() && rule.due(area)) findings.add(line);
    }
}

// The lines of one station or point, each its prefix, the row's number and
// ")". A row is looked at only when something it is checked for is there;
// rows may be left blank anywhere. No site and country prefixes: a point,
// whose site and country are not looked at.
struct RowLines {
    std::string_view site;
    std::string_view country;
    std::string_view longitude;
    std::string_view latitude;
};

// clang-format off
const RowLines kStationLinesT11{"   Receiving station(s)  5a (", "   Geographic area  5b (",
                                "   Coordinates (longitude)  5c (", "   Coordinates (latitude)  5c ("};
const RowLines kPointLinesT11{"", "", "   Coordinates (longitude)  5c (", "   Coordinates (latitude)  5c ("};
const RowLines kPointLinesT12{"", "", "   Coordinates longitude 5c (", "   Coordinates latitude 5c ("};
// clang-format on

constexpr std::string_view kSixPointsLine = "   Mulipoint can only have max 6 points - ERROR";

void addRow(Findings& findings, const AreaRow& row, int number, const RowLines& lines) {
    const bool withSite = !lines.site.empty();
    const bool withCountry = !lines.country.empty();
    const bool inUse = (withSite && !row.site.empty()) || (withCountry && !row.country.empty()) ||
                       !row.longitude.empty() || !row.latitude.empty();
    if (!inUse) return;
    const bool siteMissing = withSite && row.site.empty();
    const bool countryMissing = withCountry && row.country.empty();
    auto add = [&](std::string_view prefix) {
        findings.add(std::string(prefix) + std::to_string(number) + ")");
    };
    if (siteMissing) add(lines.site);
    if (countryMissing) add(lines.country);
    if (row.longitude.empty()) add(lines.longitude);
    if (row.latitude.empty()) add(lines.latitude);
}

constexpr int kBoxRowsT11 = 5;
constexpr int kPointsT12 = 6;
constexpr int kSixthRow = 6;

// Rows 1 to 5, then one station per sixth-row entry, numbered from 6. The
// entries are visited up to and including the count of the site and country
// lists, which also catches coordinates typed for one station more.
void addStationsT11(Findings& findings, const Area& area) {
    for (int row = 1; row <= kBoxRowsT11; ++row)
        addRow(findings, area.rows[static_cast<std::size_t>(row - 1)], row, kStationLinesT11);
    for (int k = 0; k <= area.sixthRowStations; ++k)
        addRow(findings, area.sixthRow[static_cast<std::size_t>(k)], kSixthRow + k,
               kStationLinesT11);
}

// A multipoint has six points at most: the sixth row may add one. Its points
// are counted as the writer counts the ones it writes.
void addPointsT11(Findings& findings, const Area& area) {
    for (int row = 1; row <= kBoxRowsT11; ++row)
        addRow(findings, area.rows[static_cast<std::size_t>(row - 1)], row, kPointLinesT11);
    if (area.sixthRowPoints > 1)
        findings.add(kSixPointsLine);
    else
        addRow(findings, area.sixthRow.front(), kSixthRow, kPointLinesT11);
}

void addPointsT12(Findings& findings, const Area& area) {
    for (int point = 1; point <= kPointsT12; ++point)
        addRow(findings, area.rows[static_cast<std::size_t>(point - 1)], point, kPointLinesT12);
}

} // namespace

KeyCheck missingAntennaKeys(forms::NoticeForm& form) {
    return missingAntennaKeys(form, readArea(form));
}

KeyCheck missingAntennaKeys(forms::NoticeForm& form, const Area& area) {
    // The probes answer false on a form without their group.
    const bool areaEmpty = !pointNotEmpty(area) && !multiNotEmpty(area) && !circleNotEmpty(area) &&
                           !zoneNotEmpty(area);
    if (isAntennaEmpty(form) && areaEmpty) return {.verdict = KeyCheck::Verdict::NothingEntered};

    Findings findings;
    findings.addRules(form, kAntennaRules);
    switch (area.geometry) {
    case AreaGeometry::Point:
        addAreaRules(findings, area, kPointRules);
        addStationsT11(findings, area);
        break;
    case AreaGeometry::Multipoint:
        addAreaRules(findings, area, kMultipointRules);
        if (forms::formDesign(area.type).differences.areaSixthRow)
            addPointsT11(findings, area);
        else
            addPointsT12(findings, area);
        break;
    case AreaGeometry::Zone:
        addAreaRules(findings, area, kZoneRules);
        break;
    case AreaGeometry::Circle:
        addAreaRules(findings, area, kCircleRules);
        break;
    case AreaGeometry::None:
        break;
    }
    return {.missing = findings.text()};
}

void addAntennaCheckNames(forms::NameUses& uses, NoticeType type) {
    addNames(uses, "antenna keys", kAntennaRules, type);
}

} // namespace vek::checks
