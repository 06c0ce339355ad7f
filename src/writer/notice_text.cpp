#include "writer/notice_text.hpp"

#include "writer/antenna.hpp"
#include "writer/format.hpp"

#include <array>

namespace vek::writer {

namespace {

constexpr std::array<const char*, 13> kCoordinatedAdministrations{
    "cAdm1", "cAdm2", "cAdm3",  "cAdm4",  "cAdm5",  "cAdm6", "cAdm7",
    "cAdm8", "cAdm9", "cAdm10", "cAdm11", "cAdm12", "cAdm13"};

} // namespace

bool hasCoordination(forms::NoticeForm& form) {
    // Any of the boxes opens the block, so an administration typed past an empty
    // first box still reaches the file.
    if (!form.text("coordProv").empty()) return true;
    for (const char* name : kCoordinatedAdministrations)
        if (!form.text(name).empty()) return true;
    return false;
}

std::string fillCoord(forms::NoticeForm& form) {
    std::string block = std::string("<COORD>") + kCrLf;
    block += formatKeyLine("t_coord_prov", form.text("coordProv"));
    for (const char* name : kCoordinatedAdministrations)
        block += formatKeyLine("t_adm", form.text(name));
    return block + "</COORD>" + kCrLf;
}

std::string fillNtcVal(forms::NoticeForm& form) {
    std::string text;
    // The remarks, as they stand, open the notice in every type.
    if (const std::string& remarks = form.text("TxtRemarks"); !remarks.empty())
        text += withCrLf(remarks) + kCrLf;
    text += noticeKeyLines(form);
    if (hasCoordination(form)) text += fillCoord(form);
    text += form.state.pendingAntennaText;
    // The antenna check, not the text the antenna would give, tells whether an
    // antenna is on screen: receiving coordinates typed without a site name give
    // no text, and must be asked about rather than dropped.
    text += fillAntenna(form);
    return text;
}

std::string noticeErrorHeader(std::int32_t counter) {
    return "############## Notice: #" + std::to_string(counter) +
           " notice level error msgs ################" + kCrLf;
}

std::string fillNotice(forms::NoticeForm& form) {
    const bool t11 = form.type() == common::NoticeType::T11;
    std::string block = std::string("<NOTICE>") + kCrLf;
    block += formatKeyLine("t_notice_type", common::typeText(form.type()));
    block += fillNtcVal(form);
    if (form.state.keepEditing) {
        form.state.noticeMissingKeys.clear();
        return {};
    }
    if (t11 && !form.state.noticeMissingKeys.empty())
        block += noticeErrorHeader(form.state.noticeCounter) + form.state.noticeMissingKeys;
    block += "</NOTICE>";
    if (form.type() == common::NoticeType::T14) block += kCrLf;
    form.state.noticeMissingKeys.clear();
    return block;
}

} // namespace vek::writer
