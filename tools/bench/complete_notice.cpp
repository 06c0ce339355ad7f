/*
 * Puts one fixed complete T11 notice on a form: four options are switched on where not yet chosen,
 * the 47 box texts of kBoxes are set in order, and then the change events those settings queued
 * are run by focusing the focused control again. The same fill can be repeated before each save,
 * as the benchmark does.
 */
#include "bench/complete_notice.hpp"

#include <array>
#include <utility>

namespace vek::bench {

namespace {

// clang-format off
const std::array<std::pair<forms::FieldId, const char*>, 47> kBoxes{{
    {"nAdm", "XYZ"}, {"dNtcDD", "4"}, {"dNtcMM", "3"}, {"dNtcYY", "2026"},
    {"admRefID", "REF-0001"}, {"freq", "7.5"}, {"Units1", "M"}, {"stnCls", "FX"},
    {"natSrv1", "CV"}, {"bdwdth", "3K00"}, {"emi", "A1A"}, {"ophhFr", "800"},
    {"ophhTo", "2000"}, {"dUseDD", "1"}, {"dUseMM", "6"}, {"dUseYY", "2026"},
    {"callSign1", "XYZ123"}, {"siteName", "HILLTOP"}, {"ctry", "XYZ"}, {"deg", "012"},
    {"min", "05"}, {"sec", "30"}, {"EW1", "E"}, {"Ldeg", "45"}, {"LMin", "0"}, {"Lsec", "7"},
    {"NS1", "N"}, {"st_Alt", "350"}, {"cAdm1", "F"}, {"cAdm2", "D"}, {"cAdm4", "I"},
    {"opAgcy1", "001"}, {"addr_cde", "A"}, {"pwrtype", "X"}, {"antDir", "ND"},
    {"Rsite1", "VALLEY"}, {"Rctry1", "XYZ"}, {"RDeg1", "013"}, {"RMin1", "10"},
    {"Rsec1", "00"}, {"REW1", "E"}, {"RLdeg1", "45"}, {"RLMin1", "20"}, {"RLsec1", "00"},
    {"RNS1", "N"}, {"noisTmp1", "290"}, {"TxtRemarks", "Replaces the old link.\r\nOK"},
}};
// clang-format on

} // namespace

// With no control focused, no queued event runs.
void runQueuedEvents(ui::Window& window) {
    // Focusing the focused control changes nothing but runs the queue.
    if (ui::Control* focused = window.focused()) window.operatorFocus(*focused);
}

void fillCompleteT11(forms::NoticeForm& form) {
    static const std::array<forms::FieldId, 4> options{"Int_Add", "Prov1", "Re_Sub", "Rpoint"};
    for (forms::FieldId option : options)
        if (!form.selected(option)) form.option(option).setValue(true);
    // Texts go in the order of kBoxes; the remarks hold a CRLF line break.
    for (const auto& [box, text] : kBoxes)
        form.setText(box, text);
    runQueuedEvents(*form.window());
}

} // namespace vek::bench
