// The design of a notice form as data: every control with its container, tab
// position, maximum length, design text and caption, display states and place.
// Each form declares its table once; the window is built from it at every opening.
#pragma once

#include "common/notice_type.hpp"
#include "ui/controls.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vek::forms {

using common::NoticeType;
using common::typeText;
using common::windowName;

enum Flag : unsigned {
    Centred = 1u << 0,
    Grey = 1u << 1, // light-grey (E0E0E0) background
    Hidden = 1u << 2,
    Disabled = 1u << 3,
    MultiLine = 1u << 4,
    FixedFont = 1u << 5,
    Selected = 1u << 6, // an option selected at design
    Red = 1u << 7,      // red caption or text
    Blue = 1u << 8,     // blue caption or text
    RightAligned = 1u << 9,
    Bold = 1u << 10,
    Plain = 1u << 11, // a layout-only frame: no border, no caption
};

struct ControlDesign {
    ui::Kind kind = ui::Kind::TextBox;
    std::string name;
    int element = -1;
    std::string container; // "" for the window itself
    int tab = -1;
    int maxLength = 0;
    std::string caption; // labels, buttons, options, frames
    std::string text;    // design text of a box
    std::string tooltip; // design tooltip
    unsigned flags = 0;
    ui::Placement place{};
    int width = 0; // preferred width in characters
    std::vector<std::string> items;
    // A column header's parts stand over these grid columns of its container.
    std::vector<int> tokenColumns;
};

// What the forms do differently beyond their controls and rule texts, declared
// once with each form's design and read where it matters, so that no command
// asks which form it is on.
struct FormDifferences {
    // Reset clears the antenna section before the notice section (the order
    // decides which rules the emptied boxes run, and in which order).
    bool resetClearsAntennaFirst = false;
    // A notice or antenna written with missing keys keeps them in an error block.
    bool keepsNoticeErrors = false;
    bool keepsAntennaErrors = false;
    // The save's missing-keys boxes: the question under the notice's and the
    // antenna's findings, and the antenna box's title.
    const char* noticeQuestion = "Do you want to edit the notice?";
    const char* antennaQuestion = "Do you want to edit the antenna?";
    const char* antennaBoxTitle = "Missing Keys";
    // A refused save is titled in the chosen language ("Erreur" in French);
    // otherwise "Error" always.
    bool refusalTitleFollowsLanguage = false;
    // A field rule's refusal is an exclamation box titled "Error"; otherwise a
    // plain box without title.
    bool ruleBoxesAreErrors = false;
    // A line end after "</NOTICE>": an empty line between notices in the file.
    bool blankLineAfterNotice = false;
    // The antenna section has the rotation block.
    bool hasRotation = false;
    // The receiving (T13: transmitting) area of the antenna section: its rows of
    // boxes (T11's station rows, T12's points), whether they are stations with a
    // site, a country and a noise temperature, T11's sixth row of lists, the
    // zones and circle, and the tag of its blocks.
    int areaRows = 0;
    bool areaStations = false;
    bool areaSixthRow = false;
    bool areaZonesAndCircle = false;
    const char* areaTag = "RX_STATION";
};

struct FormDesign {
    NoticeType type = NoticeType::T11;
    std::string designTitle;
    FormDifferences differences;
    std::vector<ControlDesign> controls;

    // Boxes whose text InitalizeNotice empties (T12's station-class list keeps its
    // entries), and those InitalizeAntenna empties.
    std::vector<std::string> noticeClear;
    std::vector<std::string> antennaClear;
    // List boxes InitalizeAntenna clears, entries and text (T11's sixth row).
    std::vector<std::string> antennaLists;

    // Boxes hidden while the intent Add is selected.
    std::vector<std::string> recordedGroup;
    // Boxes of each receiving or transmitting area geometry: T11's station
    // columns, T12's and T13's zones and circle, T12's points.
    std::vector<std::string> stationColumns;
    std::vector<std::string> zoneGroup;
    std::vector<std::string> pointGroup;
    std::vector<std::string> circleGroup;
};

inline constexpr std::uint32_t kLightGrey = 0xE0E0E0;
inline constexpr std::uint32_t kWindowGrey = 0xC0C0C0;
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kBlue = 0x0000FF;

} // namespace vek::forms
