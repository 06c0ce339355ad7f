#include "writer/antenna.hpp"

#include "checks/notice_checks.hpp"
#include "writer/area.hpp"
#include "writer/format.hpp"

#include <array>

namespace vek::writer {

namespace {

using common::NoticeType;

// One antenna key and the box that gives it on each form, in the order T11, T12,
// T13, T14; nullptr where the form has no such key.
struct AntennaKey {
    const char* key;
    std::array<const char*, 4> boxes;
};

const std::array<AntennaKey, 15> kAntennaKeys{{
    {"t_pwr_xyz", {"pwrtype", "pwrtype", "pwrtype", "pwrtype"}},
    {"t_pwr_ant", {"pwrant", "pwrant", "pwrant", "pwrant"}},
    {"t_pwr_dbw", {"radiated", "radiated", "radiated", "radiated"}},
    {"t_pwr_eiv", {"pwr_eiv", "pwr_eiv", "pwr_eiv", "pwr_eiv"}},
    {"t_pwr_dens", {"pwrDens", nullptr, nullptr, nullptr}},
    {"t_ant_dir", {"antDir", "antDir", nullptr, nullptr}},
    {"t_azm_max_e", {"azmMax", "azmMax", nullptr, nullptr}},
    {"t_bmwdth", {"beamwdth", "beamwdth", nullptr, nullptr}},
    {"t_gain_type", {"gainType", "gainType", nullptr, "gainType"}},
    {"t_gain_max", {"gainMax", "gainMax", nullptr, "gainMax"}},
    {"t_ant_ref", {"antRef", "antRef", nullptr, nullptr}},
    {"t_elev", {"elev", "elev", nullptr, nullptr}},
    {"t_polar", {"polar", nullptr, nullptr, nullptr}},
    {"t_hgt_agl", {"hgtAgl", "hgtAgl", nullptr, nullptr}},
    {"t_dist_max", {"distMax", "distMax", nullptr, nullptr}},
}};

std::string antennaKeyLines(forms::NoticeForm& form) {
    const auto column = static_cast<std::size_t>(form.type());
    std::string text;
    for (const AntennaKey& key : kAntennaKeys)
        if (const char* box = key.boxes[column]) text += formatKeyLine(key.key, form.text(box));
    return text;
}

// Any of the three rotation boxes opens the block; the rotation letter itself is
// not written.
std::string rotationBlock(forms::NoticeForm& form) {
    if (form.type() != NoticeType::T11 && form.type() != NoticeType::T12) return {};
    const std::string& from = form.text("max_fr");
    const std::string& to = form.text("max_to");
    if (form.text("rot").empty() && from.empty() && to.empty()) return {};
    return std::string("<ROTATIONAL>") + kCrLf + formatKeyLine("t_azm_fr", from) +
           formatKeyLine("t_azm_to", to) + "</ROTATIONAL>" + kCrLf;
}

} // namespace

std::string fillAntVal(forms::NoticeForm& form) {
    return antennaKeyLines(form) + rotationBlock(form) + fillArea(form);
}

std::string antennaSection(forms::NoticeForm& form, const std::string& errorBlock) {
    return std::string("<ANTENNA>") + kCrLf + fillAntVal(form) + errorBlock + "</ANTENNA>" + kCrLf;
}

std::string antennaErrorBlock(std::int32_t counter, const std::string& missingKeys) {
    return "======= Notice: " + std::to_string(counter) +
           " Antenna section error messages ==============" + kCrLf + missingKeys;
}

std::string fillAntenna(forms::NoticeForm& form) {
    const std::string result = checks::hasAntennaKeys(form);
    if (result == checks::kEmpty) return {};
    if (result.empty()) return antennaSection(form);

    const bool t11 = form.type() == NoticeType::T11;
    form.beep();
    const ui::Answer answer =
        form.messageBox({.text = result + (t11 ? "Do you want to edit the antenna section?"
                                               : "Do you want to edit the antenna?"),
                         .title = t11 ? "Missing Keys - Antenna" : "Missing Keys",
                         .icon = ui::Icon::Question,
                         .buttons = ui::Buttons::YesNo,
                         .defaultAnswer = ui::Answer::Yes});
    if (answer == ui::Answer::Yes) {
        // The whole save stops; every box and the pending sections stay.
        form.state.keepEditing = true;
        return {};
    }
    // Only T11 keeps the list with the antenna; the other forms write it as if
    // it were complete.
    return antennaSection(form, t11 ? antennaErrorBlock(form.state.noticeCounter, result) : "");
}

} // namespace vek::writer
