/*
 * Builds a notice form's window from its design, binds the buttons and options to the stored
 * commands and the visibility methods, and resolves the design's name lists into control groups.
 * open runs load, which builds the window, lets each behaviour attach to the fresh window and then
 * runs formLoad to reset the counters and name the output file, before showing the window modally.
 * Controls are looked up by name through a cache kept per opening and indexed by name number. The
 * typed accessors test the control's kind before casting it.
 */
#include "forms/notice_form.hpp"

#include "common/captions.hpp"

#include <stdexcept>

namespace vek::forms {

namespace {

// An empty container name places the control on the window itself. Otherwise the container must
// already have been built, so a child listed before its container, or placed in a control that is
// not a container, throws logic_error.
ui::Container& containerOf(ui::Window& window, const ControlDesign& design) {
    if (design.container.empty()) return window;
    auto* container = dynamic_cast<ui::Container*>(window.find(design.container));
    if (container == nullptr)
        throw std::logic_error("control " + design.name + " placed in unknown " + design.container);
    return *container;
}

// A design with both Red and Blue ends with a blue foreground, since Blue is applied last.
void applyLook(ui::Control& control, const ControlDesign& design) {
    control.placement = design.place;
    control.look.widthChars = design.width;
    control.look.fixedFont = (design.flags & FixedFont) != 0;
    control.look.bold = (design.flags & Bold) != 0;
    control.look.plain = (design.flags & Plain) != 0;
    control.look.tokenColumns = design.tokenColumns;
    if (design.flags & Grey) control.look.background = kLightGrey;
    if (design.flags & Red) control.look.foreground = kRed;
    if (design.flags & Blue) control.look.foreground = kBlue;
    control.setTabIndex(design.tab);
    if (!design.tooltip.empty()) control.setTooltip(design.tooltip);
    if (design.flags & Hidden) control.setVisible(false);
    if (design.flags & Disabled) control.setEnabled(false);
}

// Centred wins when both Centred and RightAligned are set.
ui::Align alignmentOf(const ControlDesign& design) {
    if (design.flags & Centred) return ui::Align::Center;
    if (design.flags & RightAligned) return ui::Align::Right;
    return ui::Align::Left;
}

ui::Control& makeFrame(ui::Container& parent, const ControlDesign& design) {
    auto& frame = parent.add<ui::Frame>(design.name, design.element);
    frame.setCaption(design.caption);
    return frame;
}

ui::Control& makeLabel(ui::Container& parent, const ControlDesign& design) {
    auto& label = parent.add<ui::Label>(design.name, design.element);
    label.setCaption(design.caption);
    label.setAlignment(alignmentOf(design));
    return label;
}

// A text box, or a list box with its design entries.
ui::Control& makeBox(ui::Container& parent, const ControlDesign& design) {
    // A combo box is handled through its text-box base once its entries are added, so the length,
    // line, alignment and text settings below apply to both kinds.
    ui::TextBox* box = nullptr;
    if (design.kind == ui::Kind::ComboBox) {
        auto& combo = parent.add<ui::ComboBox>(design.name, design.element);
        for (const auto& item : design.items)
            combo.addItem(item);
        box = &combo;
    } else {
        box = &parent.add<ui::TextBox>(design.name, design.element);
    }
    box->setMaxLength(design.maxLength);
    box->setMultiLine((design.flags & MultiLine) != 0);
    box->setAlignment(alignmentOf(design));
    box->setText(design.text);
    return *box;
}

ui::Control& makeOption(ui::Container& parent, const ControlDesign& design) {
    auto& option = parent.add<ui::OptionButton>(design.name, design.element);
    option.setCaption(design.caption);
    if (design.flags & Selected) option.setValue(true);
    return option;
}

ui::Control& makeButton(ui::Container& parent, const ControlDesign& design) {
    auto& button = parent.add<ui::CommandButton>(design.name, design.element);
    button.setCaption(design.caption);
    return button;
}

// A Line takes no element. A Window kind, or any value the switch does not match, throws.
ui::Control& makeControl(ui::Container& parent, const ControlDesign& design) {
    switch (design.kind) {
    case ui::Kind::Frame:
        return makeFrame(parent, design);
    case ui::Kind::Label:
        return makeLabel(parent, design);
    case ui::Kind::Line:
        return parent.add<ui::Line>(design.name);
    case ui::Kind::TextBox:
    case ui::Kind::ComboBox:
        return makeBox(parent, design);
    case ui::Kind::OptionButton:
        return makeOption(parent, design);
    case ui::Kind::CommandButton:
        return makeButton(parent, design);
    case ui::Kind::Window:
        break;
    }
    throw std::logic_error("a window inside a form");
}

// The intent option names, read by intent() and bound in bindHandlers.
const FieldId kAdd("Int_Add");
const FieldId kModify("Int_Mod");
const FieldId kSuppress("Int_Sup");
const FieldId kWithdraw("Int_Wdraw");

} // namespace

NoticeForm::NoticeForm(common::Session& session, const FormDesign& design)
    : session_(session), design_(design) {}

// found_ is cleared because its pointers belong to the previous window, which the next line
// destroys. Handlers are bound only after every control exists, and the groups are found last:
// findGroups throws when a list names a missing control or one of the wrong kind, so a bad design
// fails at the opening.
void NoticeForm::build() {
    found_.clear();
    window_ = std::make_unique<ui::Window>(session_.app, std::string(windowName(design_.type)));
    ui::Window& w = *window_;
    w.setTitle(design_.designTitle);
    w.look.background = kWindowGrey;
    for (const ControlDesign& design : design_.controls)
        applyLook(makeControl(containerOf(w, design), design), design);
    bindHandlers();
    findGroups();
}

// The buttons run the stored commands, the intent and geometry options show and
// hide their groups, and closing the window asks the unload command.
void NoticeForm::bindHandlers() {
    // A name with no control, or one that is not a command button, is passed over without an
    // error. Each handler tests its command when clicked, so behaviours can fill the commands in
    // after binding.
    ui::Window& w = *window_;
    auto bindClick = [&w](const char* name, std::function<void()> handler) {
        if (auto* button = dynamic_cast<ui::CommandButton*>(w.find(name)))
            button->onClick = std::move(handler);
    };
    bindClick("Next", [this] {
        if (commands.next) commands.next();
    });
    bindClick("Finish", [this] {
        if (commands.finish) commands.finish();
    });
    bindClick("ADD", [this] {
        if (commands.add) commands.add();
    });
    bindClick("New", [this] { newClick(); });
    auto bindOption = [&w](const char* name, std::function<void()> handler) {
        if (auto* option = dynamic_cast<ui::OptionButton*>(w.find(name)))
            option->onClick = std::move(handler);
    };
    for (FieldId intent : {kAdd, kModify, kSuppress, kWithdraw})
        bindOption(intent.name().c_str(), [this] { setVisibilityByIntent(); });
    for (const char* geometry : {"Rpoint", "multipt", "zone", "Rcircle", "Tcircle"})
        bindOption(geometry, [this] { setVisibilityByGeometry(); });
    w.onUnload = [this](bool& cancel) {
        if (commands.unload) commands.unload(cancel);
    };
    w.closeActsAs = [this]() -> ui::Control* {
        return commands.closeActsAs ? commands.closeActsAs() : nullptr;
    };
}

// groups_ is reset so that no pointer from an earlier opening remains. box and combo throw on a
// missing name or wrong kind, and control throws on a missing name.
void NoticeForm::findGroups() {
    auto controls = [this](const std::vector<std::string>& names) {
        std::vector<ui::Control*> found;
        for (const std::string& name : names)
            found.push_back(&control(name));
        return found;
    };
    groups_ = {};
    for (const std::string& name : design_.noticeClear)
        groups_.noticeClear.push_back(&box(name));
    for (const std::string& name : design_.antennaClear)
        groups_.antennaClear.push_back(&box(name));
    for (const std::string& name : design_.antennaLists)
        groups_.antennaLists.push_back(&combo(name));
    groups_.recorded = controls(design_.recordedGroup);
    groups_.stationColumns = controls(design_.stationColumns);
    groups_.zone = controls(design_.zoneGroup);
    groups_.point = controls(design_.pointGroup);
    groups_.circle = controls(design_.circleGroup);
}

void NoticeForm::open() {
    load();
    window_->showModal();
}

// Behaviours attach after build so that they can find the new controls, and before formLoad runs.
void NoticeForm::load() {
    build();
    for (FormBehaviour* behaviour : behaviours_)
        behaviour->attach(*this);
    formLoad();
}

// The counter restarts at 1 on each opening. The file name is the type's text, a dash, the year
// followed by month and day without padding (month 3 and day 7 give "37"), a dash, hour and minute
// joined the same way, and ".txt".
void NoticeForm::formLoad() {
    common::applyCaptions(*window_, common::captionTable(design_.type), session_.language());
    // Antenna sections added for a notice that was never written belong to no
    // notice of this opening.
    state.pendingAntennaText.clear();
    state.outputFile.reset();
    state.noticeCounter = 1;
    setText("NtcCount", "1");
    setText("TxtAntennaCnt", "1");
    ui::DateTime now = host().now();
    std::string name = std::string(typeText(design_.type)) + "-" + std::to_string(now.year) +
                       std::to_string(now.month) + std::to_string(now.day) + "-" +
                       std::to_string(now.hour) + std::to_string(now.minute) + ".txt";
    setText("FicheroOut", name);
}

// The design decides which section is cleared first.
void NoticeForm::newClick() {
    if (design_.differences.resetClearsAntennaFirst) {
        InitalizeAntenna();
        InitalizeNotice();
    } else {
        InitalizeNotice();
        InitalizeAntenna();
    }
}

namespace {

// Empties a box. A box already empty, with no entry picked, is passed over:
// writing the empty text again would change nothing and raise no event. The
// antenna lists are passed over alike while they hold no entry.
void empty(ui::TextBox& box) {
    // A combo box with an entry picked but no text is still emptied, because the selection must
    // go.
    if (box.text().empty() &&
        (box.kind() != ui::Kind::ComboBox || static_cast<ui::ComboBox&>(box).selectedIndex() < 0))
        return;
    box.setText(std::string());
}

} // namespace

// The antenna count goes back to "1" and pending antenna text is dropped, because a new notice
// starts with its first antenna section.
void NoticeForm::InitalizeNotice() {
    static const FieldId antennaCount("TxtAntennaCnt");
    setText(antennaCount, "1");
    state.pendingAntennaText.clear();
    for (ui::TextBox* box : groups_.noticeClear)
        empty(*box);
}

// A list is cleared only when it has entries, a selection or text.
void NoticeForm::InitalizeAntenna() {
    for (ui::TextBox* box : groups_.antennaClear)
        empty(*box);
    for (ui::ComboBox* list : groups_.antennaLists)
        if (list->count() > 0 || list->selectedIndex() >= 0 || !list->text().empty()) list->clear();
}

void NoticeForm::setGroupVisible(const std::vector<ui::Control*>& group, bool visible) {
    for (ui::Control* control : group)
        control->setVisible(visible);
}

// The options are tested in the order Add, Modify, Suppress, Withdraw, and the first selected one
// wins. selected throws when the window has no option of that name.
Intent NoticeForm::intent() {
    if (selected(kAdd)) return Intent::Add;
    if (selected(kModify)) return Intent::Modify;
    if (selected(kSuppress)) return Intent::Suppress;
    if (selected(kWithdraw)) return Intent::Withdraw;
    return Intent::None;
}

// The recorded group is shown for every intent except Add, including when no option is selected.
void NoticeForm::setVisibilityByIntent() {
    setGroupVisible(groups_.recorded, !selected(kAdd));
}

// For T12 each option is tested on its own. When none of the three is selected, every group keeps
// its current visibility.
void NoticeForm::setVisibilityByGeometry() {
    switch (design_.type) {
    case NoticeType::T11:
        setGroupVisible(groups_.stationColumns, !selected("multipt"));
        break;
    case NoticeType::T12:
        // Each test reads its option as it comes; at most one is selected.
        if (selected("zone")) {
            setGroupVisible(groups_.zone, true);
            setGroupVisible(groups_.circle, false);
            setGroupVisible(groups_.point, false);
        }
        if (selected("multipt")) {
            setGroupVisible(groups_.point, true);
            setGroupVisible(groups_.zone, false);
            setGroupVisible(groups_.circle, false);
        }
        if (selected("Rcircle")) {
            setGroupVisible(groups_.circle, true);
            setGroupVisible(groups_.zone, false);
            setGroupVisible(groups_.point, false);
        }
        break;
    case NoticeType::T13: {
        bool circle = selected("Tcircle");
        setGroupVisible(groups_.circle, circle);
        setGroupVisible(groups_.zone, !circle);
        break;
    }
    case NoticeType::T14:
        break;
    }
}

// Throws before the first build. The first lookup in an opening sizes found_ to FieldId::count()
// entries, all unvisited. A null result is cached too, so a missing name is searched only once per
// opening.
ui::Control* NoticeForm::lookUp(FieldId name) {
    if (!window_) throw std::logic_error("form not open");
    if (name.number() >= found_.size()) found_.resize(FieldId::count(), {false, nullptr});
    auto& [looked, control] = found_[name.number()];
    if (!looked) {
        control = window_->find(name.name());
        looked = true;
    }
    return control;
}

// find gives null for a name the window lacks, and this turns that into a logic_error that names
// the window.
ui::Control& NoticeForm::control(FieldId name) {
    ui::Control* c = find(name);
    if (c == nullptr)
        throw std::logic_error("no control " + name.name() + " on " + window_->name());
    return *c;
}

void NoticeForm::noControlOfKind(FieldId name) {
    throw std::logic_error("no control " + name.name() + " of that kind");
}

namespace {

// The kind test in place of a cast that searches the class tree.
template <class T> T& ofKind(ui::Control* control, bool fits, FieldId name) {
    // The test compares the control's kind tag rather than casting. A null control and a
    // mismatched kind both throw.
    if (control == nullptr || !fits) NoticeForm::noControlOfKind(name);
    return static_cast<T&>(*control);
}

} // namespace

ui::ComboBox& NoticeForm::combo(FieldId name) {
    ui::Control* c = find(name);
    return ofKind<ui::ComboBox>(c, c != nullptr && c->kind() == ui::Kind::ComboBox, name);
}
ui::OptionButton& NoticeForm::option(FieldId name) {
    ui::Control* c = find(name);
    return ofKind<ui::OptionButton>(c, c != nullptr && c->kind() == ui::Kind::OptionButton, name);
}
ui::CommandButton& NoticeForm::button(FieldId name) {
    ui::Control* c = find(name);
    return ofKind<ui::CommandButton>(c, c != nullptr && c->kind() == ui::Kind::CommandButton, name);
}

// Throws through control when the window has no control of that name.
void NoticeForm::setFocus(FieldId name) {
    window_->setFocus(control(name));
}

} // namespace vek::forms
