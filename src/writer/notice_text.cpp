#include "writer/notice_text.hpp"

#include "writer/antenna.hpp"
#include "writer/format.hpp"
#include "writer/names_used.hpp"

#include <vector>

namespace vek::writer {

namespace {

const std::vector<forms::FieldId> kCoordinatedAdministrations = forms::numberedFields("cAdm", 13);
const forms::FieldId kCoordinationProvision("coordProv");
const forms::FieldId kRemarks("TxtRemarks");

} // namespace

bool hasCoordination(forms::NoticeForm& form) {
    // Any of the boxes opens the block, so an administration typed past an empty
    // first box still reaches the file.
    if (!form.text(kCoordinationProvision).empty()) return true;
    for (forms::FieldId name : kCoordinatedAdministrations)
        if (!form.text(name).empty()) return true;
    return false;
}

namespace {

void appendCoord(std::string& out, forms::NoticeForm& form) {
    out.append("<COORD>").append(kCrLf);
    appendKeyLine(out, "t_coord_prov", form.text(kCoordinationProvision));
    for (forms::FieldId name : kCoordinatedAdministrations)
        appendKeyLine(out, "t_adm", form.text(name));
    out.append("</COORD>").append(kCrLf);
}

// The values of fillNtcVal, appended to the notice being built; false when the
// operator went back to edit the antenna.
bool appendNtcVal(std::string& out, forms::NoticeForm& form) {
    // The remarks, as they stand, open the notice in every type.
    if (const std::string& remarks = form.text(kRemarks); !remarks.empty())
        out.append(withCrLf(remarks)).append(kCrLf);
    appendNoticeKeyLines(out, form);
    if (hasCoordination(form)) appendCoord(out, form);
    out += form.state.pendingAntennaText;
    // The antenna check, not the text the antenna would give, tells whether an
    // antenna is on screen: receiving coordinates typed without a site name give
    // no text, and must be asked about rather than dropped.
    const std::optional<std::string> antenna = fillAntenna(form);
    if (!antenna) return false;
    out += *antenna;
    return true;
}

} // namespace

std::string fillCoord(forms::NoticeForm& form) {
    std::string block;
    appendCoord(block, form);
    return block;
}

std::optional<std::string> fillNtcVal(forms::NoticeForm& form) {
    std::string text;
    if (!appendNtcVal(text, form)) return std::nullopt;
    return text;
}

std::string noticeErrorHeader(std::int32_t counter) {
    return "############## Notice: #" + std::to_string(counter) +
           " notice level error msgs ################" + kCrLf;
}

std::optional<std::string> fillNotice(forms::NoticeForm& form, const std::string& keptMissingKeys) {
    const forms::FormDifferences& differences = form.design().differences;
    std::string block;
    block.reserve(2048);
    block.append("<NOTICE>").append(kCrLf);
    appendKeyLine(block, "t_notice_type", common::typeText(form.type()));
    if (!appendNtcVal(block, form)) return std::nullopt;
    if (differences.keepsNoticeErrors && !keptMissingKeys.empty())
        block += noticeErrorHeader(form.state.noticeCounter) + keptMissingKeys;
    block += "</NOTICE>";
    if (differences.blankLineAfterNotice) block += kCrLf;
    return block;
}

void addCoordinationNames(forms::NameUses& uses) {
    forms::addNames(uses, "coordinated administrations", forms::Use::Text,
                    kCoordinatedAdministrations);
}

} // namespace vek::writer
