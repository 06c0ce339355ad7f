#include "fuzz/file_lines.hpp"

#include <array>
#include <vector>

namespace vek::fuzz {

namespace {

struct Section {
    std::string_view tag;
    std::string_view enclosing; // where it is opened; "" at the file's own level
    std::vector<std::string_view> keys;
};

// What src/writer writes, section by section: the head, the notice's keys in
// every type, the coordination block, the antenna, its rotation and its areas
// (a receiving or transmitting station, written as a point, a multipoint, a zone
// or a circle, and the points of a multipoint), and the tail. A key may stand
// in several sections, as t_long does.
// clang-format off
const std::array<Section, 9> kSections{{
    {"HEAD", "", {"t_adm"}},
    {"NOTICE", "", {
        "t_notice_type", "t_d_adm_ntc", "t_action", "t_fragment", "t_prov", "t_is_resub",
        "t_adm_ref_id", "t_trg_adm_ref_id", "t_trg_freq_assgn", "t_trg_stn_cls",
        "t_trg_emi_cls", "t_trg_bdwdth_cde", "t_trg_op_cls", "t_trg_op_hh_fr", "t_trg_op_hh_to",
        "t_trg_geo_type", "t_trg_zone_id", "t_trg_long", "t_trg_lat", "t_freq_assgn",
        "t_freq_carr", "t_stn_cls", "t_nat_srv", "t_emi_cls", "t_bdwdth_cde", "t_op_cls",
        "t_op_hh_fr", "t_op_hh_to", "t_freq_dev", "t_energy_dsp", "t_d_inuse", "t_call_sign",
        "t_station_id", "t_site_name", "t_ctry", "t_geo_type", "t_zone_id", "t_long", "t_lat",
        "t_radius", "t_site_alt", "t_op_agcy", "t_addr_code"}},
    {"COORD", "NOTICE", {"t_coord_prov", "t_adm"}},
    {"ANTENNA", "NOTICE", {
        "t_pwr_xyz", "t_pwr_ant", "t_pwr_dbw", "t_pwr_eiv", "t_pwr_dens", "t_ant_dir",
        "t_azm_max_e", "t_bmwdth", "t_gain_type", "t_gain_max", "t_ant_ref", "t_elev",
        "t_polar", "t_hgt_agl", "t_dist_max"}},
    {"ROTATIONAL", "ANTENNA", {"t_azm_fr", "t_azm_to"}},
    {"RX_STATION", "ANTENNA", {
        "t_noise_temp", "t_site_name", "t_ctry", "t_long", "t_lat", "t_geo_type", "t_zone_id",
        "t_radius"}},
    {"TX_STATION", "ANTENNA", {
        "t_noise_temp", "t_site_name", "t_ctry", "t_long", "t_lat", "t_geo_type", "t_zone_id",
        "t_radius"}},
    {"POINT", "RX_STATION", {"t_long", "t_lat"}},
    {"TAIL", "", {"t_num_notices"}},
}};
// clang-format on

const Section* sectionNamed(std::string_view tag) {
    for (const Section& section : kSections)
        if (section.tag == tag) return &section;
    return nullptr;
}

// Written apart from the writer's own rule for remarks, and not shared with it,
// so that a slip in either shows against the other.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\xA0';
}

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t nameEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && isNameChar(text[at]))
        ++at;
    return at;
}

// The name between "<" or "</" and ">", or nothing when the text is no tag.
std::optional<std::string_view> tagName(std::string_view text, bool& closing) {
    if (text.size() < 3 || text.front() != '<' || text.back() != '>') return std::nullopt;
    closing = text[1] == '/';
    const std::size_t from = closing ? 2 : 1;
    const std::size_t end = nameEnd(text, from);
    if (end == from || end != text.size() - 1) return std::nullopt;
    return text.substr(from, end - from);
}

bool beginsAsKeyLine(std::string_view text) {
    if (text.size() < 3 || (text[0] != 't' && text[0] != 'T') || text[1] != '_') return false;
    std::size_t at = nameEnd(text, 2);
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at < text.size() && text[at] == '=';
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace

Reads readsAs(std::string_view line) {
    const std::string_view text = trimmed(line);
    bool closing = false;
    if (tagName(text, closing)) return Reads::Tag;
    if (beginsAsKeyLine(text)) return Reads::KeyLine;
    return Reads::Free;
}

TagLine readTag(std::string_view line) {
    TagLine tag;
    const auto name = tagName(trimmed(line), tag.closing);
    if (!name) return {"", false, "no tag"};
    tag.name = upper(*name);
    if (sectionNamed(tag.name) == nullptr) {
        tag.fault = "unknown tag";
    } else if (line != (tag.closing ? "</" : "<") + tag.name + ">") {
        tag.fault = "tag not in the program's form";
    }
    return tag;
}

std::string_view enclosingSection(std::string_view tag) {
    const Section* section = sectionNamed(tag);
    return section != nullptr ? section->enclosing : std::string_view();
}

std::string_view keyOf(std::string_view line) {
    return line.substr(0, line.find('='));
}

std::optional<std::string_view> keyLineFault(std::string_view line, std::string_view section) {
    // Only the tail writes a blank before "=", and the tail is judged whole.
    constexpr std::string_view kForm = "key line not in the program's form";
    if (line.size() < 3 || line[0] != 't' || line[1] != '_' ||
        line.find('=') == std::string_view::npos)
        return kForm;
    const std::string_view key = keyOf(line);
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return kForm;
    bool known = false;
    for (const Section& candidate : kSections) {
        for (std::string_view written : candidate.keys) {
            if (written != key) continue;
            if (candidate.tag == section) return std::nullopt;
            known = true;
        }
    }
    return known ? "key outside its section" : "unknown key";
}

} // namespace vek::fuzz
