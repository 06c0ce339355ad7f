#include "writer/antenna.hpp"

#include "checks/notice_checks.hpp"
#include "writer/area.hpp"
#include "writer/format.hpp"
#include "writer/names_used.hpp"

#include <array>
#include <optional>

namespace vek::writer {

namespace {

using common::NoticeType;

// One antenna key and the box that gives it on each form, in the order T11, T12,
// T13, T14; none where the form has no such key.
struct AntennaKey {
    const char* key;
    std::array<std::optional<forms::FieldId>, 4> boxes;
};

const std::array<AntennaKey, 15> kAntennaKeys{{
    {"t_pwr_xyz", {"pwrtype", "pwrtype", "pwrtype", "pwrtype"}},
    {"t_pwr_ant", {"pwrant", "pwrant", "pwrant", "pwrant"}},
    {"t_pwr_dbw", {"radiated", "radiated", "radiated", "radiated"}},
    {"t_pwr_eiv", {"pwr_eiv", "pwr_eiv", "pwr_eiv", "pwr_eiv"}},
    {"t_pwr_dens", {"pwrDens", {}, {}, {}}},
    {"t_ant_dir", {"antDir", "antDir", {}, {}}},
    {"t_azm_max_e", {"azmMax", "azmMax", {}, {}}},
    {"t_bmwdth", {"beamwdth", "beamwdth", {}, {}}},
    {"t_gain_type", {"gainType", "gainType", {}, "gainType"}},
    {"t_gain_max", {"gainMax", "gainMax", {}, "gainMax"}},
    {"t_ant_ref", {"antRef", "antRef", {}, {}}},
    {"t_elev", {"elev", "elev", {}, {}}},
    {"t_polar", {"polar", {}, {}, {}}},
    {"t_hgt_agl", {"hgtAgl", "hgtAgl", {}, {}}},
    {"t_dist_max", {"distMax", "distMax", {}, {}}},
}};

void appendAntennaKeyLines(std::string& out, forms::NoticeForm& form) {
    const auto column = static_cast<std::size_t>(form.type());
    for (const AntennaKey& key : kAntennaKeys)
        if (const auto& box = key.boxes[column]) appendKeyLine(out, key.key, form.text(*box));
}

// Any of the three rotation boxes opens the block; the rotation letter itself is
// not written.
const forms::FieldId kRotation("rot");
const forms::FieldId kRotationFrom("max_fr");
const forms::FieldId kRotationTo("max_to");

void appendRotationBlock(std::string& out, forms::NoticeForm& form) {
    if (!form.design().differences.hasRotation) return;
    const std::string& from = form.text(kRotationFrom);
    const std::string& to = form.text(kRotationTo);
    if (form.text(kRotation).empty() && from.empty() && to.empty()) return;
    out.append("<ROTATIONAL>").append(kCrLf);
    appendKeyLine(out, "t_azm_fr", from);
    appendKeyLine(out, "t_azm_to", to);
    out.append("</ROTATIONAL>").append(kCrLf);
}

// The values of the section, appended to the text being built.
void appendAntVal(std::string& out, forms::NoticeForm& form, const checks::Area& area) {
    appendAntennaKeyLines(out, form);
    appendRotationBlock(out, form);
    appendArea(out, area);
}

std::string framed(const std::string& values, const std::string& errorBlock) {
    return std::string("<ANTENNA>") + kCrLf + values + errorBlock + "</ANTENNA>" + kCrLf;
}

// The one box whose rule runs as it is typed: T11's and T12's first receiving row.
const forms::FieldId kTypedSeconds("RLsec1");

} // namespace

std::string fillAntVal(forms::NoticeForm& form) {
    return fillAntVal(form, checks::readArea(form));
}

std::string fillAntVal(forms::NoticeForm& form, const checks::Area& area) {
    std::string values;
    appendAntVal(values, form, area);
    return values;
}

std::string antennaSection(forms::NoticeForm& form, const checks::Area& area,
                           const std::string& errorBlock) {
    std::string section;
    section.reserve(1024);
    section.append("<ANTENNA>").append(kCrLf);
    appendAntVal(section, form, area);
    section.append(errorBlock).append("</ANTENNA>").append(kCrLf);
    return section;
}

std::string antennaErrorBlock(std::int32_t counter, const std::string& missingKeys) {
    return "======= Notice: " + std::to_string(counter) +
           " Antenna section error messages ==============" + kCrLf + missingKeys;
}

bool typedSecondsAccepted(forms::NoticeForm& form, const checks::Area& area) {
    // Without its hemisphere the latitude is not written, whatever its seconds hold.
    if (!rowWritten(area, 0) || area.rows.front().latitude.empty()) return true;
    return !form.commands.ruleAccepts || form.commands.ruleAccepts(kTypedSeconds);
}

bool typedSecondsAccepted(forms::NoticeForm& form) {
    // Most saves find the box empty, and then read nothing more for it.
    if (form.design().differences.areaRows == 0 || form.text(kTypedSeconds).empty()) return true;
    return typedSecondsAccepted(form, checks::readFirstRow(form));
}

std::optional<std::string> fillAntenna(forms::NoticeForm& form) {
    const checks::Area area = checks::readArea(form);
    const checks::KeyCheck check = checks::missingAntennaKeys(form, area);
    if (check.nothingEntered()) return std::string();
    if (check.complete()) return antennaSection(form, area);
    const std::string& result = check.missing;

    const forms::FormDifferences& differences = form.design().differences;
    form.beep();
    const ui::Answer answer = form.messageBox({.text = result + differences.antennaQuestion,
                                               .title = differences.antennaBoxTitle,
                                               .icon = ui::Icon::Question,
                                               .buttons = ui::Buttons::YesNo,
                                               .defaultAnswer = ui::Answer::Yes});
    if (answer == ui::Answer::Yes) {
        // The whole save stops; every box and the pending sections stay.
        return std::nullopt;
    }
    // A form that keeps no antenna errors writes the antenna as if it were
    // complete, and so writes nothing when it gives no text (a radius left under
    // Zone, say): an empty section would say nothing.
    if (differences.keepsAntennaErrors)
        return antennaSection(form, area, antennaErrorBlock(form.state.noticeCounter, result));
    const std::string values = fillAntVal(form, area);
    return values.empty() ? std::string() : framed(values, "");
}

void addAntennaKeyNames(forms::NameUses& uses, NoticeType type) {
    for (const AntennaKey& key : kAntennaKeys)
        if (const auto& box = key.boxes[static_cast<std::size_t>(type)])
            forms::addName(uses, std::string("antenna key ") + key.key, forms::Use::Text, *box);
}

} // namespace vek::writer
