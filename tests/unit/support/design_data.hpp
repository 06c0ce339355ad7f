// What the form design tests share: the caption and inventory files kept under
// tests/data, and the captions, places, kinds and name sets of a form's controls.
#pragma once

#include "ui/controls.hpp"
#include "ui/window.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vek::test {

using Names = std::set<std::string>;

// The languages of the start-up window, in the order of the caption file's columns.
inline constexpr std::array<const char*, 3> kLanguages = {"E", "F", "S"};

// Rows of a tab-separated file under tests/data, without its heading line. A row
// without the number of columns given fails the test and is passed over.
inline std::vector<std::vector<std::string>> readTsv(const std::string& file, std::size_t columns) {
    std::ifstream in(std::string(VEK_TEST_DATA_DIR) + "/" + file);
    EXPECT_TRUE(in.good()) << file;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        cells.push_back(line.substr(start));
        if (cells.size() != columns) {
            ADD_FAILURE() << file << ": " << cells.size() << " columns in " << line;
            continue;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// A row of captions_<code>.tsv: the target is "window" for the title.
struct CaptionFileRow {
    int no = 0;
    std::string target;
    int element = -1;
    std::string sets;                // "title", "caption" or "tooltip"
    std::array<std::string, 3> text; // in the order of kLanguages
};

inline std::vector<CaptionFileRow> readCaptionFile(const std::string& code) {
    std::vector<CaptionFileRow> rows;
    for (const auto& cells : readTsv("captions_" + code + ".tsv", 7))
        rows.push_back({std::stoi(cells[0]),
                        cells[1],
                        std::stoi(cells[2]),
                        cells[3],
                        {cells[4], cells[5], cells[6]}});
    return rows;
}

// A row of inventory_<code>.tsv: one control that can take the focus.
struct InventoryRow {
    int tab = 0;
    std::string name;
    int element = -1;
    std::string kind; // "text", "list", "option" or "button"
    int maxLength = 0;
    bool grey = false;
    bool centred = false;
    bool hidden = false;
    bool disabled = false;
};

inline std::vector<InventoryRow> readInventory(const std::string& code) {
    std::vector<InventoryRow> rows;
    for (const auto& cells : readTsv("inventory_" + code + ".tsv", 9))
        rows.push_back({std::stoi(cells[0]), cells[1], std::stoi(cells[2]), cells[3],
                        std::stoi(cells[4]), cells[5] == "1", cells[6] == "1", cells[7] == "1",
                        cells[8] == "1"});
    return rows;
}

inline std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

inline std::string captionOf(const ui::Control& c) {
    return c.caption();
}

inline bool hasCaption(const ui::Control& c) {
    return c.kind() == ui::Kind::Label || c.kind() == ui::Kind::OptionButton ||
           c.kind() == ui::Kind::CommandButton;
}

// The kind of a caption row's target as the tests count them; "window" for none.
inline std::string kindName(const ui::Control* c) {
    if (c == nullptr) return "window";
    switch (c->kind()) {
    case ui::Kind::Label:
        return "label";
    case ui::Kind::OptionButton:
        return "option";
    case ui::Kind::CommandButton:
        return "button";
    case ui::Kind::TextBox:
        return "text";
    case ui::Kind::ComboBox:
        return "list";
    default:
        return "other";
    }
}

// Whether a control stands, at any depth, in the container of that name.
inline bool under(const ui::Control& c, const std::string& container) {
    for (const ui::Container* p = c.parent(); p != nullptr; p = p->parent())
        if (p->name() == container) return true;
    return false;
}

// A column header's parts: its caption split at runs of two or more blanks.
inline std::vector<std::string> headerParts(const std::string& caption) {
    std::vector<std::string> parts;
    std::string part;
    std::size_t blanks = 0;
    for (char c : caption) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        if (blanks >= 2 && !part.empty()) {
            parts.push_back(part);
            part.clear();
        } else if (blanks == 1 && !part.empty()) {
            part += ' ';
        }
        blanks = 0;
        part += c;
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// Each base followed by each number from..to: numbered({"RDeg"}, 1, 6).
inline Names numbered(const std::vector<std::string>& bases, int from, int to) {
    Names names;
    for (int i = from; i <= to; ++i)
        for (const auto& base : bases)
            names.insert(base + std::to_string(i));
    return names;
}

inline Names with(Names names, const Names& more) {
    names.insert(more.begin(), more.end());
    return names;
}

inline Names without(Names names, const std::string& name) {
    names.erase(name);
    return names;
}

// Every box of a window, the list boxes included.
inline std::vector<ui::TextBox*> boxes(const ui::Window& window) {
    std::vector<ui::TextBox*> all;
    for (ui::Control* c : window.controls())
        if (auto* box = dynamic_cast<ui::TextBox*>(c)) all.push_back(box);
    return all;
}

inline Names emptyBoxes(const ui::Window& window) {
    Names names;
    for (ui::TextBox* box : boxes(window))
        if (box->text().empty()) names.insert(box->name());
    return names;
}

// Controls hidden by their own setting (a hidden container's children not counted).
inline Names hiddenControls(const ui::Window& window) {
    Names names;
    for (ui::Control* c : window.controls())
        if (!c->visible()) names.insert(c->name());
    return names;
}

// Records the order in which box texts change.
struct TextLog : ui::WindowObserver {
    std::vector<std::string> changed;
    void controlChanged(ui::Control& control, ui::Property property) override {
        if (property == ui::Property::Text) changed.push_back(control.name());
    }
    void focusChanged(ui::Control*) override {}
};

} // namespace vek::test
