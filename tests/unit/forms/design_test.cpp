// The four notice forms, one case each (form_cases.hpp): their designs against
// the caption and inventory files kept under tests/data, their loading, Reset,
// the two clearings, and the recorded assignment that the intent Add hides.
#include "forms/form_cases.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace vek;
using namespace vek::test;

namespace {

// Each FormDesign test runs once per FormCase in kFormCases. c() gives the case, and the member
// fixture f is opened in English through open(). Tests that need another language or a fresh form
// build their own FormFixture.
class FormDesign : public FormCaseTest {};

// --- Captions ---------------------------------------------------------------

TEST_P(FormDesign, CaptionTableHoldsExactlyTheRowsOfTheDataFile) {
    // The caption file's rows and the compiled table must match one for one and in the same order.
    // Index i pairs file row i with table entry i, so a reordered table fails on number, even when
    // every row still exists somewhere.
    const auto rows = readCaptionFile(c().code);
    const auto& table = c().table();
    // Compares addresses: captionTable(type) must return the very table that the case's own
    // function returns, not an equal copy.
    EXPECT_EQ(&common::captionTable(c().type), &table);
    ASSERT_EQ(rows.size(), c().captionRows);
    ASSERT_EQ(table.size(), rows.size());
    // Maps the table's enum back to the word the data file uses. at() then throws for a set the
    // map lacks, instead of inventing an entry.
    const std::map<common::Sets, std::string> sets = {{common::Sets::Title, "title"},
                                                      {common::Sets::Caption, "caption"},
                                                      {common::Sets::Tooltip, "tooltip"}};
    std::map<std::string, int> bySet;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const auto& code = table[i];
        SCOPED_TRACE("row " + std::to_string(row.no));
        ++bySet[row.sets];
        EXPECT_EQ(code.no, row.no);
        // A row whose target is "window" is the title, which the table stores with an empty
        // target. Other targets are compared in the design's spelling, so T12's trgEmi must appear
        // as TrgEmi.
        EXPECT_EQ(code.target, row.target == "window" ? "" : spelt(c(), row.target));
        EXPECT_EQ(code.element, row.element);
        EXPECT_EQ(sets.at(code.sets), row.sets);
        EXPECT_EQ(code.english, row.text[0]);
        EXPECT_EQ(code.french, row.text[1]);
        EXPECT_EQ(code.spanish, row.text[2]);
    }
    EXPECT_EQ(bySet, c().captionSets);
}

TEST_P(FormDesign, EveryCaptionRowShowsItsTextInEachLanguage) {
    const auto rows = readCaptionFile(c().code);
    ASSERT_EQ(rows.size(), c().captionRows);
    for (std::size_t language = 0; language < kLanguages.size(); ++language) {
        // A new fixture per language means each language is checked as opened, not as switched
        // from another.
        FormFixture fixture;
        open(fixture, kLanguages[language]);
        ui::Window& w = fixture.window();
        std::map<std::string, int> byTarget;
        for (const auto& row : rows) {
            SCOPED_TRACE("row " + std::to_string(row.no) + " " + row.target + " language " +
                         kLanguages[language]);
            const std::string& text = row.text[language];
            if (row.sets == "title") {
                // The title has no control, so it is tallied under kindName(nullptr), the key the
                // case's captionTargets gives its single title.
                ++byTarget[kindName(nullptr)];
                EXPECT_EQ(row.target, "window");
                EXPECT_EQ(w.title(), text);
                continue;
            }
            ui::Control* target = w.find(row.target);
            ASSERT_NE(target, nullptr);
            // The design's own spelling, and no other control of that name.
            EXPECT_EQ(target->name(), spelt(c(), row.target));
            EXPECT_EQ(target->element(), row.element);
            ++byTarget[kindName(target)];
            if (row.sets == "caption") {
                EXPECT_TRUE(hasCaption(*target));
                EXPECT_EQ(captionOf(*target), text);
            } else {
                EXPECT_EQ(row.sets, "tooltip");
                // Tooltip rows may only target text boxes and combo boxes; T12's one list row is
                // counted through kindName as "list".
                EXPECT_TRUE(target->kind() == ui::Kind::TextBox ||
                            target->kind() == ui::Kind::ComboBox);
                EXPECT_EQ(target->tooltip(), text);
            }
        }
        EXPECT_EQ(byTarget, c().captionTargets);
    }
}

TEST_P(FormDesign, ControlsWithoutARowKeepTheirDesignCaptionAndTooltip) {
    const auto rows = readCaptionFile(c().code);
    for (std::size_t language = 0; language < kLanguages.size(); ++language) {
        Names withRow;
        // Tooltips start as the design's own (T14 has Label27's) and are overwritten by the
        // table's text for this language, giving what each control must show.
        std::map<std::string, std::string> tooltips = c().designTooltips;
        for (const auto& row : rows) {
            withRow.insert(spelt(c(), row.target));
            if (row.sets == "tooltip") tooltips[spelt(c(), row.target)] = row.text[language];
        }
        FormFixture fixture;
        open(fixture, kLanguages[language]);
        SCOPED_TRACE(kLanguages[language]);
        for (const auto& [name, caption] : c().designCaptions) {
            // A design caption must never also have a table row. Otherwise the language would
            // silently override it.
            EXPECT_EQ(withRow.count(name), 0u) << name;
            EXPECT_EQ(captionOf(fixture.control(name)), caption) << name;
        }
        for (ui::Control* ctl : fixture.window().controls()) {
            // Every caption either follows the table or is one of the design's own.
            if (hasCaption(*ctl)) {
                EXPECT_TRUE(withRow.count(ctl->name()) || c().designCaptions.count(ctl->name()))
                    << ctl->name();
            }
            // Frames show no caption in any language.
            if (ctl->kind() == ui::Kind::Frame) {
                EXPECT_EQ(captionOf(*ctl), "") << ctl->name();
            }
            // A tooltip is the table's or the design's, else there is none.
            auto tooltip = tooltips.find(ctl->name());
            EXPECT_EQ(ctl->tooltip(), tooltip == tooltips.end() ? "" : tooltip->second)
                << ctl->name();
        }
        // The window itself has no tooltip.
        EXPECT_EQ(fixture.window().tooltip(), "");
    }
}

// --- Design and tab order ---------------------------------------------------

TEST_P(FormDesign, DesignMatchesTheInventory) {
    open();
    const auto rows = readInventory(c().code);
    // The case pins the inventory's row count, so a truncated data file fails here rather than
    // passing with fewer checks.
    ASSERT_EQ(rows.size(), c().inventoryRows);
    const std::map<std::string, ui::Kind> kinds = {{"text", ui::Kind::TextBox},
                                                   {"list", ui::Kind::ComboBox},
                                                   {"option", ui::Kind::OptionButton},
                                                   {"button", ui::Kind::CommandButton}};
    Names listed;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ui::Control* ctl = f.window().find(row.name);
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(ctl->name(), spelt(c(), row.name));
        listed.insert(ctl->name());
        EXPECT_EQ(ctl->tabIndex(), row.tab);
        EXPECT_EQ(ctl->element(), row.element);
        EXPECT_EQ(ctl->kind(), kinds.at(row.kind));
        EXPECT_EQ(ctl->look.background == forms::kLightGrey, row.grey);
        EXPECT_EQ(ctl->visible(), !row.hidden);
        EXPECT_EQ(ctl->enabled(), !row.disabled);
        // Only text boxes carry length, alignment and multi-line settings. TxtRemarks is the only
        // multi-line box.
        if (auto* box = dynamic_cast<ui::TextBox*>(ctl)) {
            EXPECT_EQ(box->maxLength(), row.maxLength);
            EXPECT_EQ(box->alignment() == ui::Align::Center, row.centred);
            EXPECT_EQ(box->multiLine(), row.name == "TxtRemarks");
            EXPECT_FALSE(box->locked());
        }
        // shown() must hold for every visible row. A row that is visible by its own setting but
        // sits inside a hidden container would fail here.
        if (!row.hidden) {
            EXPECT_TRUE(ctl->shown());
        }
    }
    // Names are unique, whatever their case (elements of one group share theirs),
    // and nothing outside the inventory takes the focus.
    Names seen;
    for (ui::Control* ctl : f.window().controls()) {
        // The key folds case and adds the element number. For example, "label6(2)" and "Label6(2)"
        // collide, but two elements of one group such as X(1) and X(2) do not.
        std::string key = lower(ctl->name()) + "(" + std::to_string(ctl->element()) + ")";
        EXPECT_TRUE(seen.insert(key).second) << ctl->name();
        // find() returns one control per name. If that control is not this one's element, the two
        // share a name, which only labels may do.
        EXPECT_EQ(f.window().find(ctl->name())->element() == ctl->element() ||
                      ctl->kind() == ui::Kind::Label,
                  true)
            << "only labels may share a name: " << ctl->name();
        // Any control that can take focus must be in the inventory, so Tab can never land on
        // something the inventory does not describe.
        if (ctl->focusable()) {
            EXPECT_TRUE(listed.count(ctl->name())) << ctl->name();
        }
    }
    // Texts and options as the operator finds them.
    auto texts = c().designTexts;
    // Besides the case's design texts, both counters open at "1" and the file name holds the
    // default for the fixture's clock.
    texts.insert({{"NtcCount", "1"}, {"TxtAntennaCnt", "1"}, {"FicheroOut", defaultFileName(c())}});
    for (ui::TextBox* box : boxes(f.window())) {
        auto text = texts.find(box->name());
        EXPECT_EQ(box->text(), text == texts.end() ? "" : text->second) << box->name();
    }
    for (const auto& name : c().lists)
        EXPECT_EQ(f.form->combo(name).count(), 0) << name;
    for (ui::Control* ctl : f.window().controls())
        if (auto* option = dynamic_cast<ui::OptionButton*>(ctl)) {
            // An option is set at opening only if the case lists it. Only T14's Prov1 is.
            EXPECT_EQ(option->value(), c().selectedAtStart.count(ctl->name()) != 0) << ctl->name();
        }
    // Shading, colours and fonts the operator relies on: the side labels and the
    // geometry options in red, the counters in blue.
    Names red;
    Names blue;
    Names fixedFont;
    for (ui::Control* ctl : f.window().controls()) {
        if (ctl->look.foreground == forms::kRed) red.insert(ctl->name());
        if (ctl->look.foreground == forms::kBlue) blue.insert(ctl->name());
        if (ctl->look.fixedFont) fixedFont.insert(ctl->name());
    }
    // Red is the side labels, plus Frame6's geometry options when the form has that frame. T14 has
    // none, so it gets only the side labels.
    auto geometry = c().optionGroups.find("Frame6");
    EXPECT_EQ(red, geometry == c().optionGroups.end() ? kSideLabels
                                                      : with(kSideLabels, geometry->second));
    EXPECT_EQ(blue, kCounters);
    EXPECT_EQ(fixedFont, c().fixedFont);
    EXPECT_EQ(f.window().look.background, forms::kWindowGrey);
    EXPECT_EQ(f.window().get<ui::Label>("LblAntennaCnt").alignment(), ui::Align::Center);
    // What the operator sees first: everything but coordProv, its label and
    // what stands behind the form.
    EXPECT_EQ(hiddenControls(f.window()), c().hiddenAtStart);
    for (ui::Control* ctl : f.window().controls()) {
        // A control inside a hidden-at-start container is out of sight although its own setting is
        // visible, so it is excused from the shown check.
        bool behind = std::any_of(c().hiddenAtStart.begin(), c().hiddenAtStart.end(),
                                  [&](const std::string& name) { return under(*ctl, name); });
        if (!c().hiddenAtStart.count(ctl->name()) && !behind) {
            EXPECT_TRUE(ctl->shown()) << ctl->name();
        }
    }
}

// Stops are the visible, enabled inventory rows sorted by tab index. The first stop holds focus
// after opening.
TEST_P(FormDesign, TabVisitsTheInventoryOrderSkippingHiddenAndDisabledBoxes) {
    open();
    std::vector<std::pair<int, std::string>> stops;
    for (const auto& row : readInventory(c().code))
        if (!row.hidden && !row.disabled) stops.emplace_back(row.tab, spelt(c(), row.name));
    std::sort(stops.begin(), stops.end());
    ASSERT_EQ(f.focused(), stops.front().second);
    // Tabbing size times wraps round. With 3 stops, i runs 1, 2, 3 and i % 3 gives stops 1, 2, 0,
    // so the last Tab must return to the first stop.
    for (std::size_t i = 1; i <= stops.size(); ++i) {
        f.tab();
        ASSERT_EQ(f.focused(), stops[i % stops.size()].second) << "stop " << i;
    }
    // From the first stop, Shift+Tab must go back to the last stop.
    f.backtab();
    EXPECT_EQ(f.focused(), stops.back().second);
    // Pairs where Tab skips something. In T11, Tab from the remarks passes the hidden power box
    // and lands on the file name.
    for (const auto& [from, to] : c().tabAfter) {
        f.focus(from);
        f.tab();
        EXPECT_EQ(f.focused(), to) << "after " << from;
    }
}

// --- Layout -----------------------------------------------------------------

TEST_P(FormDesign, LayoutKeepsEachControlInItsOwnCellAndHeadersOverTheirBoxes) {
    for (const char* language : kLanguages) {
        FormFixture fixture;
        open(fixture, language);
        // Controls are grouped by parent, so cells are compared only among siblings of one
        // container.
        std::map<const ui::Container*, std::vector<const ui::Control*>> byContainer;
        for (ui::Control* ctl : fixture.window().controls())
            byContainer[ctl->parent()].push_back(ctl);
        for (const auto& [container, children] : byContainer) {
            for (std::size_t i = 0; i < children.size(); ++i)
                for (std::size_t j = i + 1; j < children.size(); ++j) {
                    const ui::Placement& a = children[i]->placement;
                    const ui::Placement& b = children[j]->placement;
                    // Spans are half-open. For example, a at row 2 with rowSpan 1 and b at row 3
                    // are apart, since 2+1 <= 3. Two controls overlap only when both their row
                    // ranges and their column ranges meet.
                    bool apart = a.row + a.rowSpan <= b.row || b.row + b.rowSpan <= a.row ||
                                 a.column + a.columnSpan <= b.column ||
                                 b.column + b.columnSpan <= a.column;
                    EXPECT_TRUE(apart)
                        << children[i]->name() << " overlaps " << children[j]->name();
                }
        }
        for (ui::Control* ctl : fixture.window().controls()) {
            const auto& columns = ctl->look.tokenColumns;
            if (columns.empty()) continue;
            SCOPED_TRACE(ctl->name() + " " + language);
            // The header's token columns are checked against each language's caption, since the
            // caption's parts must still fit one column each after translation.
            EXPECT_EQ(columns.size(), headerParts(captionOf(*ctl)).size());
            // adjacent_find with greater_equal finds the first pair that fails to rise, so none
            // means the columns strictly increase. {3, 5, 5} would fail.
            EXPECT_TRUE(std::adjacent_find(columns.begin(), columns.end(),
                                           std::greater_equal<int>()) == columns.end());
            EXPECT_GE(columns.front(), ctl->placement.column);
            EXPECT_LT(columns.back(), ctl->placement.column + ctl->placement.columnSpan);
        }
    }
    // Reopens f in English for the checks that do not vary by language.
    open();
    for (const auto& header : c().headers)
        EXPECT_FALSE(f.control(header).look.tokenColumns.empty()) << header;
    // Each option group is the options of one frame.
    for (ui::Control* ctl : f.window().controls()) {
        if (ctl->kind() != ui::Kind::OptionButton) continue;
        ASSERT_NE(ctl->parent(), nullptr);
        auto group = c().optionGroups.find(ctl->parent()->name());
        ASSERT_NE(group, c().optionGroups.end()) << ctl->name();
        EXPECT_TRUE(group->second.count(ctl->name())) << ctl->name();
    }
    for (const auto& [frame, options] : c().optionGroups)
        for (const auto& option : options)
            EXPECT_EQ(f.control(option).parent()->name(), frame) << option;
    // Sections: a box is cleared with the frame it stands in.
    for (const auto& name : c().inNotice)
        EXPECT_TRUE(under(f.control(name), "Frame1")) << name;
    for (const auto& name : c().inAntenna)
        EXPECT_TRUE(under(f.control(name), "Frame2")) << name;
    for (const auto& name : kSideColumn)
        EXPECT_TRUE(under(f.control(name), "SideColumn")) << name;
}

// --- Loading ----------------------------------------------------------------

TEST_P(FormDesign, LoadProposesTheFileNameWithoutLeadingZeros) {
    struct Case {
        ui::DateTime now;
        const char* tail;
    };
    // Year, month, day, hour and minute are written without zero padding, and seconds are dropped.
    // So 14:05:09 gives "145", and 01:23 and 12:03 both give "123", as the fourth and fifth cases
    // pin.
    for (Case k : {Case{{2026, 12, 9, 14, 5, 9}, "-2026129-145.txt"},
                   Case{{2006, 3, 4, 9, 7, 0}, "-200634-97.txt"},
                   Case{{2027, 1, 1, 0, 0, 59}, "-202711-00.txt"},
                   Case{{2026, 5, 6, 1, 23, 0}, "-202656-123.txt"},
                   Case{{2026, 5, 6, 12, 3, 0}, "-202656-123.txt"},
                   Case{{2026, 10, 31, 23, 59, 0}, "-20261031-2359.txt"}}) {
        FormFixture fixture;
        fixture.host.clock = k.now;
        open(fixture);
        EXPECT_EQ(fixture.text("FicheroOut"), c().code + k.tail);
    }
}

// The geometry options of a form, or one pass without any.
std::vector<std::string> geometryOrNone(const FormCase& c) {
    std::vector<std::string> options;
    for (const auto& [option, hides] : c.geometry)
        options.push_back(option);
    if (options.empty()) options.push_back("");
    return options;
}

TEST_P(FormDesign, EachLoadStartsAfreshAndDropsPendingAntennaSections) {
    for (const std::string& geometry : geometryOrNone(c())) {
        SCOPED_TRACE(geometry);
        FormFixture fixture;
        auto& form = open(fixture);
        EXPECT_EQ(form.text("FicheroOut"), defaultFileName(c()));
        fillEveryBox(fixture);
        for (const std::string& option :
             {std::string("Int_Add"), std::string("FirstNtf"), geometry})
            if (!option.empty()) fixture.click(option);
        // Seeds state a previous session could leave behind: pending antenna text, a raised
        // counter and an open output file. load() must discard all of it.
        form.state.pendingAntennaText = "<ANTENNA>\r\nt_pwr_type=X\r\n</ANTENNA>\r\n";
        form.state.noticeCounter = 6;
        std::string error;
        form.state.outputFile = fixture.host.fs.create("left-open.txt", false, error);
        ASSERT_TRUE(form.state.outputFileOpen());

        fixture.host.clock = {2027, 2, 3, 4, 5, 6};
        // Loads again on the same, already used form, under a new clock. 2027-02-03 04:05 must
        // give "-202723-45.txt".
        form.load();
        EXPECT_EQ(form.state.pendingAntennaText, "");
        EXPECT_EQ(form.state.noticeCounter, 1);
        EXPECT_FALSE(form.state.outputFileOpen());
        auto texts = c().designTexts;
        texts.insert({{"NtcCount", "1"},
                      {"TxtAntennaCnt", "1"},
                      {"FicheroOut", c().code + "-202723-45.txt"}});
        for (ui::TextBox* box : boxes(fixture.window())) {
            auto text = texts.find(box->name());
            EXPECT_EQ(box->text(), text == texts.end() ? "" : text->second) << box->name();
        }
        for (const auto& name : c().lists)
            EXPECT_EQ(form.combo(name).count(), 0) << name;
        for (ui::Control* ctl : fixture.window().controls())
            if (auto* option = dynamic_cast<ui::OptionButton*>(ctl)) {
                EXPECT_EQ(option->value(), c().selectedAtStart.count(ctl->name()) != 0)
                    << ctl->name();
            }
        EXPECT_EQ(hiddenControls(fixture.window()), c().hiddenAtStart);
    }
}

// --- Reset and the clearings ------------------------------------------------

TEST_P(FormDesign, ResetClearsInTheFormsOrderAndKeepsTheRest) {
    for (const std::string& geometry : geometryOrNone(c())) {
        SCOPED_TRACE(geometry);
        FormFixture fixture;
        auto& form = open(fixture);
        fixture.click("Int_Add");
        if (!geometry.empty()) fixture.click(geometry);
        fillEveryBox(fixture);
        // Right alignment is set so that Reset is shown to leave alignment alone; it empties texts
        // only.
        form.box("dUseYY").setAlignment(ui::Align::Right);
        form.box("stnCls").setAlignment(ui::Align::Right);
        form.state.pendingAntennaText = "<ANTENNA>\r\n</ANTENNA>\r\n";
        // Notice counter 4 must survive Reset, while antenna counter 3 must fall back to "1".
        form.state.noticeCounter = 4;
        form.setText("NtcCount", "4");
        form.setText("TxtAntennaCnt", "3");
        const Names hiddenBefore = hiddenControls(fixture.window());
        TextLog log;
        // The log records the name of each box whose text changes, in order. It is detached right
        // after New, so later reads do not add entries.
        fixture.window().setObserver(&log);

        fixture.click("New");

        fixture.window().setObserver(nullptr);
        // Kept: what no clearing touches and the notice counter; the antenna
        // counter starts again.
        for (ui::TextBox* box : boxes(fixture.window())) {
            const std::string& name = box->name();
            // Untouched boxes still hold the fill text, "7" and the name's first two letters, put
            // there by fillEveryBox.
            if (c().untouched.count(name))
                EXPECT_EQ(box->text(), "7" + name.substr(0, 2)) << name;
            else if (name == "NtcCount")
                EXPECT_EQ(box->text(), "4");
            else if (name == "TxtAntennaCnt")
                EXPECT_EQ(box->text(), "1");
            else
                EXPECT_EQ(box->text(), "") << name;
        }
        for (const auto& name : c().lists)
            EXPECT_EQ(form.combo(name).count(), 0) << name;
        EXPECT_EQ(form.state.pendingAntennaText, "");
        EXPECT_EQ(form.state.noticeCounter, 4);
        EXPECT_EQ(form.box("dUseYY").alignment(), ui::Align::Right);
        EXPECT_EQ(form.box("stnCls").alignment(), ui::Align::Right);
        EXPECT_TRUE(form.selected("Int_Add"));
        if (!geometry.empty()) {
            EXPECT_TRUE(form.selected(geometry));
        }
        // Reset hides and shows nothing: the Add intent's and the geometry option's hiding stay as
        // they were.
        EXPECT_EQ(hiddenControls(fixture.window()), hiddenBefore);

        // One section after the other in the form's order; the notice clearing
        // starts with the antenna counter.
        ASSERT_EQ(log.changed.size(), 1u + c().noticeBoxes + c().antennaBoxes);
        auto at = log.changed.begin();
        // The log is cut into segments in the case's order. T11 clears the antenna section first,
        // the others the notice section first.
        for (Clearing clearing : c().resetOrder) {
            std::size_t count = c().antennaBoxes;
            if (clearing == Clearing::Notice) {
                EXPECT_EQ(*at, "TxtAntennaCnt") << "at " << (at - log.changed.begin());
                ++at;
                count = c().noticeBoxes;
            }
            // Taken as a set, so order within a section is not checked, only its membership and
            // its position among sections.
            Names cleared(at, at + static_cast<std::ptrdiff_t>(count));
            at += static_cast<std::ptrdiff_t>(count);
            EXPECT_EQ(cleared, clearing == Clearing::Notice ? noticeSection(fixture.window())
                                                            : antennaSection(fixture.window()))
                << (clearing == Clearing::Notice ? "notice" : "antenna");
        }
    }
}

TEST_P(FormDesign, EachClearingEmptiesItsOwnSection) {
    auto& form = open();
    const Names notice = noticeSection(f.window());
    const Names antenna = antennaSection(f.window());
    EXPECT_EQ(notice.size(), c().noticeBoxes);
    EXPECT_EQ(antenna.size(), c().antennaBoxes);
    // The remarks belong to the notice section unless the case marks them untouched. No case does,
    // so every form expects them.
    EXPECT_EQ(notice.count("TxtRemarks"), c().untouched.count("TxtRemarks") ? 0u : 1u);

    // Each clearing from full boxes: what it empties, the antenna counter and the
    // pending antenna sections it leaves, and the entries left in each list.
    const std::string pending = "<ANTENNA>\r\n</ANTENNA>\r\n";
    struct Step {
        const char* clearing;
        void (forms::NoticeForm::*run)();
        const Names& emptied;
        const char* antennaCount;
        std::string pending;
        int listEntries;
    };
    // The notice clearing resets the antenna counter and drops pending antenna text but keeps list
    // entries. The antenna clearing keeps both and empties the lists. The second fillEveryBox adds
    // a second entry, so lists hold 2 before the antenna clearing.
    for (const Step& step :
         {Step{"notice", &forms::NoticeForm::InitalizeNotice, notice, "1", "", 1},
          Step{"antenna", &forms::NoticeForm::InitalizeAntenna, antenna, "2", pending, 0}}) {
        SCOPED_TRACE(step.clearing);
        // Every box is refilled before each step, so emptyBoxes reflects only this step's
        // clearing.
        fillEveryBox(f);
        form.setText("TxtAntennaCnt", "2");
        form.state.pendingAntennaText = pending;
        (form.*step.run)();
        EXPECT_EQ(emptyBoxes(f.window()), step.emptied);
        EXPECT_EQ(form.text("TxtAntennaCnt"), step.antennaCount);
        EXPECT_EQ(form.state.pendingAntennaText, step.pending);
        for (const auto& name : c().lists)
            EXPECT_EQ(form.combo(name).count(), step.listEntries) << name;
    }
}

// --- Intent -----------------------------------------------------------------

TEST_P(FormDesign, AddHidesTheRecordedAssignmentAndEveryOtherIntentShowsIt) {
    struct Case {
        std::vector<const char*> clicks;
        bool hidden;
    };
    // The last intent clicked decides. Clicking Add twice stays hidden, while Add followed by
    // another intent shows the recorded boxes again.
    for (const Case& k :
         {Case{{"Int_Mod"}, false}, Case{{"Int_Sup"}, false}, Case{{"Int_Wdraw"}, false},
          Case{{"Int_Add"}, true}, Case{{"Int_Add", "Int_Add"}, true},
          Case{{"Int_Add", "Int_Wdraw"}, false}, Case{{"Int_Sup", "Int_Add", "Int_Mod"}, false},
          Case{{"Int_Mod", "Int_Add"}, true}}) {
        FormFixture fixture;
        open(fixture);
        for (const auto& name : c().recorded)
            fixture.form->setText(name, "9");
        for (const char* click : k.clicks)
            fixture.click(click);
        // Expected hidden controls are those of the opened form, plus the recorded boxes when Add
        // is the intent.
        Names expected = c().hiddenAtStart;
        if (k.hidden) expected = with(expected, c().recorded);
        EXPECT_EQ(hiddenControls(fixture.window()), expected) << k.clicks.back();
        // Hiding and showing must keep the texts typed into the recorded boxes.
        for (const auto& name : c().recorded)
            EXPECT_EQ(fixture.text(name), "9") << name;
    }
}

// caseName names each instantiation by its code, such as T11.
INSTANTIATE_TEST_SUITE_P(Forms, FormDesign, ::testing::ValuesIn(kFormCases), caseName);

} // namespace
