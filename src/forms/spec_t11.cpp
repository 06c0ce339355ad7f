/*
 * Holds the T11 design as one static FormSpec, built on the first call and returned by reference,
 * so every caller shares the same object. Its controls are the two section frames, the output file
 * name, the disabled notice and antenna counters and the ADD, Next, Finish and Reset buttons. The
 * antenna counter and ADD are placed in Frame2, which is listed before them.
 */
#include "forms/specs.hpp"

namespace vek::forms {

using K = ui::Kind;

const FormSpec& specT11() {
    static const FormSpec spec{
        .type = NoticeType::T11,
        .designTitle = "T11",
        .controls =
            {
                {.kind = K::Frame, .name = "Frame1", .place = {0, 0}},
                {.kind = K::Frame, .name = "Frame2", .place = {1, 0}},
                {.kind = K::TextBox, .name = "FicheroOut", .tab = 201, .place = {0, 1}},
                {.kind = K::TextBox, .name = "NtcCount", .tab = 199, .flags = Disabled, .place = {1, 1}},
                {.kind = K::TextBox, .name = "TxtAntennaCnt", .container = "Frame2", .tab = 209, .flags = Disabled},
                {.kind = K::CommandButton, .name = "ADD", .container = "Frame2", .tab = 164, .caption = "&ADD"},
                {.kind = K::CommandButton, .name = "Next", .tab = 165, .caption = "&Next >>", .place = {2, 1}},
                {.kind = K::CommandButton, .name = "Finish", .tab = 166, .caption = "&Finish", .place = {3, 1}},
                {.kind = K::CommandButton, .name = "New", .tab = 167, .caption = "&Reset", .place = {4, 1}},
            },
    };
    return spec;
}

} // namespace vek::forms
