// The notice keys of the four forms as data: each form lists its rows in file
// order, and rows that read the same boxes the same way are shared.
#include "common/coordinates.hpp"
#include "writer/format.hpp"
#include "writer/names_used.hpp"
#include "writer/notice_text.hpp"

#include <string_view>
#include <vector>

namespace vek::writer {

namespace {

// How a row turns its boxes into lines. Each kind reads its boxes from KeyRow::fields in a fixed
// order. A kind whose value comes out empty writes nothing, because appendKeyLine skips empty
// values.
enum class Source {
    Text,         // the box's text
    Date,         // formatDate of year, month, day
    Frequency,    // frequency and unit, in MHz; only when the frequency holds text
    Hours,        // formatOpHours; only when the box holds text
    Coordinate,   // formatCoordinate of degrees, minutes, seconds, hemisphere
    Action,       // the first intent selected
    Provision,    // the first provision option selected: t_fragment, then t_prov (Add, Mod)
    Resubmission, // Add or Mod: TRUE when Re_Sub is selected
    Fixed,        // a constant value
    FixedAddMod,  // a constant value, for Add or Mod only
    AreaType,     // ZONE when the zone box holds text, else CIRCLE when a position box does
};

// One entry of a form's table. Rows are written in table order, so moving a row moves its line in
// the notice.
struct KeyRow {
    std::string_view key; // measured once, not at every save
    Source source;
    // The boxes read, in the order the source takes them.
    std::vector<forms::FieldId> fields;
    // Read only by Fixed and FixedAddMod rows; empty for every other row.
    std::string_view value = {}; // of a constant
};

// A provision option box and the two values written when it is the first selected option in the
// table's order.
struct ProvisionOption {
    forms::FieldId option;
    std::string_view fragment;
    std::string_view prov;
};

// The provision options of one form (empty for T14, which writes fixed values instead) and its
// rows.
struct NoticeKeys {
    std::vector<ProvisionOption> provisions;
    std::vector<KeyRow> rows;
};

// clang-format off
const KeyRow kDateNotified{"t_d_adm_ntc", Source::Date, {"dNtcYY", "dNtcMM", "dNtcDD"}};
const KeyRow kAction{"t_action", Source::Action, {}};
// The key stays unused: the Provision case of rowLines writes t_fragment and t_prov under keys of
// its own.
const KeyRow kProvision{"", Source::Provision, {}};
// Re_Sub is an option box, read through selected() and not through text().
const KeyRow kResubmission{"t_is_resub", Source::Resubmission, {"Re_Sub"}};
const KeyRow kAdmRefId{"t_adm_ref_id", Source::Text, {"admRefID"}};
const KeyRow kTrgAdmRefId{"t_trg_adm_ref_id", Source::Text, {"trgadmRefID"}};
// The frequency box comes first and its unit box second, as rowLines reads text(0) and then
// text(1).
const KeyRow kTrgFreq{"t_trg_freq_assgn", Source::Frequency, {"trgFreq", "Unit"}};
const KeyRow kTrgStnCls{"t_trg_stn_cls", Source::Text, {"trgStnCls"}};
const KeyRow kTrgEmi{"t_trg_emi_cls", Source::Text, {"trgEmi"}};
// The T12 design spells this box with a capital.
const KeyRow kTrgEmiT12{"t_trg_emi_cls", Source::Text, {"TrgEmi"}};
const KeyRow kTrgBdwdth{"t_trg_bdwdth_cde", Source::Text, {"trgBdwdth"}};
const KeyRow kTrgOpCls{"t_trg_op_cls", Source::Text, {"trgOpCls"}};
const KeyRow kTrgHoursFrom{"t_trg_op_hh_fr", Source::Hours, {"trgOphhFr"}};
const KeyRow kTrgHoursTo{"t_trg_op_hh_to", Source::Hours, {"trgOphhTo"}};
// Degrees, minutes, seconds and hemisphere, in the order formatCoordinate takes them.
const KeyRow kTrgLong{"t_trg_long", Source::Coordinate, {"trgDeg", "trgMin", "trgsec", "EW"}};
const KeyRow kTrgLat{"t_trg_lat", Source::Coordinate, {"trgLdeg", "trgLMin", "trgLsec", "NS"}};
const KeyRow kFreq{"t_freq_assgn", Source::Frequency, {"freq", "Units1"}};
const KeyRow kFreqCarr{"t_freq_carr", Source::Frequency, {"freqCarr", "Units2"}};
const KeyRow kStnCls{"t_stn_cls", Source::Text, {"stnCls"}};
const KeyRow kNatSrv1{"t_nat_srv", Source::Text, {"natSrv1"}};
// Two boxes give the same key: each box that holds text writes its own t_nat_srv line, the call
// sign and operating agency pairs alike.
const KeyRow kNatSrv2{"t_nat_srv", Source::Text, {"natSrv2"}};
const KeyRow kEmi{"t_emi_cls", Source::Text, {"emi"}};
const KeyRow kBdwdth{"t_bdwdth_cde", Source::Text, {"bdwdth"}};
const KeyRow kOpCls{"t_op_cls", Source::Text, {"clsOp"}};
const KeyRow kHoursFrom{"t_op_hh_fr", Source::Hours, {"ophhFr"}};
const KeyRow kHoursTo{"t_op_hh_to", Source::Hours, {"ophhTo"}};
const KeyRow kFreqDev{"t_freq_dev", Source::Text, {"freqDev"}};
const KeyRow kEnergyDsp{"t_energy_dsp", Source::Text, {"engDisp"}};
const KeyRow kDateInUse{"t_d_inuse", Source::Date, {"dUseYY", "dUseMM", "dUseDD"}};
const KeyRow kCallSign1{"t_call_sign", Source::Text, {"callSign1"}};
const KeyRow kCallSign2{"t_call_sign", Source::Text, {"callSign2"}};
const KeyRow kStationId{"t_station_id", Source::Text, {"stateID"}};
const KeyRow kSiteName{"t_site_name", Source::Text, {"siteName"}};
const KeyRow kCtry{"t_ctry", Source::Text, {"ctry"}};
const KeyRow kLong{"t_long", Source::Coordinate, {"deg", "min", "sec", "EW1"}};
const KeyRow kLat{"t_lat", Source::Coordinate, {"Ldeg", "LMin", "Lsec", "NS1"}};
const KeyRow kSiteAlt{"t_site_alt", Source::Text, {"st_Alt"}};
const KeyRow kOpAgcy1{"t_op_agcy", Source::Text, {"opAgcy1"}};
const KeyRow kOpAgcy2{"t_op_agcy", Source::Text, {"opAgcy2"}};
const KeyRow kAddrCode{"t_addr_code", Source::Text, {"addr_cde"}};

// T14: a fixed provision and areas given by a zone or a circle.
const KeyRow kProvT14{"t_prov", Source::FixedAddMod, {}, "RR11.17"};
// Unlike the t_prov row above, which is written only for Add or Modify, this fragment is written
// for every intent.
const KeyRow kFragmentT14{"t_fragment", Source::Fixed, {}, "NTFD_RR"};
// The zone box must stay first: text there gives ZONE; otherwise text in any of the eight position
// boxes gives CIRCLE, and with all nine empty no line is written.
const KeyRow kTrgGeoType{"t_trg_geo_type", Source::AreaType,
                         {"trgZoneID", "trgDeg", "trgMin", "trgsec", "EW", "trgLdeg", "trgLMin", "trgLsec", "NS"}};
const KeyRow kTrgZoneId{"t_trg_zone_id", Source::Text, {"trgZoneID"}};
const KeyRow kGeoType{"t_geo_type", Source::AreaType,
                      {"zoneID", "deg", "min", "sec", "EW1", "Ldeg", "LMin", "Lsec", "NS1"}};
const KeyRow kZoneId{"t_zone_id", Source::Text, {"zoneID"}};
const KeyRow kRadius{"t_radius", Source::Text, {"radius"}};

// T11 has provisions Prov1 and Prov2. Its rows include the operating class, frequency deviation
// and energy dispersal keys that T12 and T13 leave out.
const NoticeKeys kT11{
    {{"Prov1", "NTFD_RR", "RR11.2"}, {"Prov2", "Req_agrt", "RR9.21"}},
    {kDateNotified, kAction, kProvision, kResubmission, kAdmRefId, kTrgAdmRefId, kTrgFreq,
     kTrgStnCls, kTrgEmi, kTrgBdwdth, kTrgOpCls, kTrgHoursFrom, kTrgHoursTo, kTrgLong, kTrgLat,
     kFreq, kFreqCarr, kStnCls, kNatSrv1, kNatSrv2, kEmi, kBdwdth, kOpCls, kHoursFrom, kHoursTo,
     kFreqDev, kEnergyDsp, kDateInUse, kCallSign1, kCallSign2, kStationId, kSiteName, kCtry,
     kLong, kLat, kSiteAlt, kOpAgcy1, kOpAgcy2, kAddrCode},
};

// T12 adds a third provision, prov4, whose fragment and provision are the same text, and reads its
// target emission class through kTrgEmiT12.
const NoticeKeys kT12{
    {{"Prov1", "NTFD_RR", "RR11.2"}, {"Prov2", "Req_agrt", "RR9.21"}, {"prov4", "GE85N", "GE85N"}},
    {kDateNotified, kAction, kProvision, kResubmission, kAdmRefId, kTrgAdmRefId, kTrgFreq,
     kTrgStnCls, kTrgEmiT12, kTrgBdwdth, kTrgHoursFrom, kTrgHoursTo, kTrgLong, kTrgLat,
     kFreq, kFreqCarr, kStnCls, kNatSrv1, kNatSrv2, kEmi, kBdwdth, kHoursFrom, kHoursTo,
     kDateInUse, kCallSign1, kCallSign2, kStationId, kSiteName, kCtry,
     kLong, kLat, kSiteAlt, kOpAgcy1, kOpAgcy2, kAddrCode},
};

// T13 has no call sign, station id or site altitude rows, and its Prov1 writes a different t_prov
// from T11 and T12.
const NoticeKeys kT13{
    {{"Prov1", "NTFD_RR", "RR11.9"}, {"Prov2", "Req_agrt", "RR9.21"}},
    {kDateNotified, kAction, kProvision, kResubmission, kAdmRefId, kTrgAdmRefId, kTrgFreq,
     kTrgStnCls, kTrgEmi, kTrgBdwdth, kTrgHoursFrom, kTrgHoursTo, kTrgLong, kTrgLat,
     kFreq, kFreqCarr, kStnCls, kNatSrv1, kNatSrv2, kEmi, kBdwdth, kHoursFrom, kHoursTo,
     kDateInUse, kSiteName, kCtry, kLong, kLat, kOpAgcy1, kOpAgcy2, kAddrCode},
};

// T14 lists no provision options and no kProvision or kResubmission rows. Its target and own areas
// are written through the area type, zone id and coordinate rows, with a radius for its own area
// only.
const NoticeKeys kT14{
    {},
    {kDateNotified, kAction, kProvT14, kFragmentT14, kAdmRefId, kTrgAdmRefId, kTrgFreq,
     kTrgStnCls, kTrgEmi, kTrgBdwdth, kTrgHoursFrom, kTrgHoursTo, kTrgGeoType, kTrgZoneId,
     kTrgLong, kTrgLat, kFreq, kFreqCarr, kStnCls, kNatSrv1, kNatSrv2, kEmi, kBdwdth,
     kHoursFrom, kHoursTo, kDateInUse, kGeoType, kZoneId, kLong, kLat, kRadius,
     kOpAgcy1, kOpAgcy2, kAddrCode},
};
// clang-format on

const NoticeKeys& noticeKeysOf(common::NoticeType type) {
    // The tables are namespace-scope constants, so the reference returned stays valid for the
    // whole program.
    static const common::PerType<const NoticeKeys*> keys{{&kT11, &kT12, &kT13, &kT14}};
    return *keys[type];
}

// The t_action value for the form's intent; with no intent chosen it returns "", and so no
// t_action line is written.
const char* actionOf(forms::NoticeForm& form) {
    switch (form.intent()) {
    case forms::Intent::Add:
        return "ADD";
    case forms::Intent::Modify:
        return "MODIFY";
    case forms::Intent::Suppress:
        return "SUPPRESS";
    case forms::Intent::Withdraw:
        return "WITHDRAW";
    case forms::Intent::None:
        break;
    }
    return "";
}

// Appends the lines of one row.
void rowLines(forms::NoticeForm& form, const NoticeKeys& keys, const KeyRow& row,
              std::string& out) {
    // text(i) reads the i-th box listed for the row, so each source reads no more boxes than the
    // tables give it.
    auto text = [&form, &row](std::size_t i) -> const std::string& {
        return form.text(row.fields[i]);
    };
    auto put = [&out](std::string_view key, std::string_view value) {
        appendKeyLine(out, key, value);
    };
    switch (row.source) {
    case Source::Text:
        put(row.key, text(0));
        return;
    case Source::Date:
        put(row.key, formatDate(text(0), text(1), text(2)));
        return;
    case Source::Frequency:
        // Tests the box and not the result: an empty box writes nothing, while text with an
        // unknown unit still writes a zero value.
        if (!text(0).empty()) put(row.key, frequencyText(text(0), text(1)));
        return;
    case Source::Hours:
        // Without this test an empty box would write ":", since formatOpHours pads only non-empty
        // text.
        if (!text(0).empty()) put(row.key, formatOpHours(text(0)));
        return;
    case Source::Coordinate:
        // Whether an incomplete coordinate writes a line rests on what formatCoordinate returns;
        // an empty result writes none.
        put(row.key, common::formatCoordinate(text(0), text(1), text(2), text(3)));
        return;
    case Source::Action:
        put(row.key, actionOf(form));
        return;
    case Source::Provision:
        // Only the first selected option in table order counts. t_fragment is written for every
        // intent, t_prov only when the form adds or modifies.
        for (const ProvisionOption& option : keys.provisions) {
            if (!form.selected(option.option)) continue;
            put("t_fragment", option.fragment);
            if (form.addsOrModifies()) put("t_prov", option.prov);
            return;
        }
        return;
    case Source::Resubmission:
        // For Add or Modify the line is always written, FALSE when Re_Sub is not selected; for
        // other intents it is left out.
        if (form.addsOrModifies()) put(row.key, form.selected(row.fields[0]) ? "TRUE" : "FALSE");
        return;
    case Source::Fixed:
        put(row.key, row.value);
        return;
    case Source::FixedAddMod:
        if (form.addsOrModifies()) put(row.key, row.value);
        return;
    // On T14, with zoneID empty and deg holding 12, the row writes t_geo_type=CIRCLE.
    case Source::AreaType:
        if (!text(0).empty()) {
            put(row.key, "ZONE");
            return;
        }
        // Starts at 1 because the zone box was tested just above.
        for (std::size_t i = 1; i < row.fields.size(); ++i) {
            if (!text(i).empty()) {
                put(row.key, "CIRCLE");
                return;
            }
        }
        return;
    }
}

} // namespace

// Appends the lines of every row of the form's table in order; rows that give no value add
// nothing.
void appendNoticeKeyLines(std::string& out, forms::NoticeForm& form) {
    const NoticeKeys& keys = noticeKeysOf(form.type());
    for (const KeyRow& row : keys.rows)
        rowLines(form, keys, row, out);
}

std::string noticeKeyLines(forms::NoticeForm& form) {
    std::string lines;
    appendNoticeKeyLines(lines, form);
    return lines;
}

// Records each box the table reads so that a test can check it against the form's design.
// Provision options and Re_Sub are recorded as options; boxes read by their text are recorded as
// text.
void addNoticeKeyNames(forms::NameUses& uses, common::NoticeType type) {
    const NoticeKeys& keys = noticeKeysOf(type);
    for (const ProvisionOption& option : keys.provisions)
        forms::addName(uses, "notice key provisions", forms::Use::Option, option.option);
    for (const KeyRow& row : keys.rows) {
        switch (row.source) {
        case Source::Text:
        case Source::Date:
        case Source::Frequency:
        case Source::Hours:
        case Source::Coordinate:
        case Source::AreaType:
            forms::addNames(uses, std::string("notice key ").append(row.key), forms::Use::Text,
                            row.fields);
            break;
        case Source::Resubmission:
            forms::addNames(uses, std::string("notice key ").append(row.key), forms::Use::Option,
                            row.fields);
            break;
        case Source::Action:    // the intent options, by name in actionOf
        case Source::Provision: // the table's provisions
        case Source::Fixed:     // a value, not a box
        case Source::FixedAddMod:
            break;
        }
    }
}

} // namespace vek::writer
