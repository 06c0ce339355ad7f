#include "forms/notice_form.hpp"

#include "common/captions.hpp"

#include <stdexcept>

namespace vek::forms {

namespace {

ui::Container& containerOf(ui::Window& window, const ControlSpec& spec) {
    if (spec.container.empty()) return window;
    auto* container = dynamic_cast<ui::Container*>(window.find(spec.container));
    if (container == nullptr)
        throw std::logic_error("control " + spec.name + " placed in unknown " + spec.container);
    return *container;
}

void applyLook(ui::Control& control, const ControlSpec& spec) {
    control.placement = spec.place;
    control.look.widthChars = spec.width;
    control.look.fixedFont = (spec.flags & FixedFont) != 0;
    control.look.bold = (spec.flags & Bold) != 0;
    control.look.plain = (spec.flags & Plain) != 0;
    control.look.tokenColumns = spec.tokenColumns;
    if (spec.flags & Grey) control.look.background = kLightGrey;
    if (spec.flags & Red) control.look.foreground = kRed;
    if (spec.flags & Blue) control.look.foreground = kBlue;
    control.setTabIndex(spec.tab);
    if (!spec.tooltip.empty()) control.setTooltip(spec.tooltip);
    if (spec.flags & Hidden) control.setVisible(false);
    if (spec.flags & Disabled) control.setEnabled(false);
}

ui::Align alignmentOf(const ControlSpec& spec) {
    if (spec.flags & Centred) return ui::Align::Center;
    if (spec.flags & RightAligned) return ui::Align::Right;
    return ui::Align::Left;
}

} // namespace

NoticeForm::NoticeForm(common::Session& session, const FormSpec& spec)
    : session_(session), spec_(spec) {}

void NoticeForm::build() {
    window_ = std::make_unique<ui::Window>(session_.app, std::string(windowName(spec_.type)));
    ui::Window& w = *window_;
    w.setTitle(spec_.designTitle);
    w.look.background = kWindowGrey;
    for (const ControlSpec& spec : spec_.controls) {
        ui::Container& parent = containerOf(w, spec);
        ui::Control* made = nullptr;
        switch (spec.kind) {
        case ui::Kind::Frame: {
            auto& frame = parent.add<ui::Frame>(spec.name, spec.element);
            frame.setCaption(spec.caption);
            made = &frame;
            break;
        }
        case ui::Kind::Label: {
            auto& label = parent.add<ui::Label>(spec.name, spec.element);
            label.setCaption(spec.caption);
            label.setAlignment(alignmentOf(spec));
            made = &label;
            break;
        }
        case ui::Kind::Line: made = &parent.add<ui::Line>(spec.name); break;
        case ui::Kind::TextBox:
        case ui::Kind::ComboBox: {
            ui::TextBox* box = nullptr;
            if (spec.kind == ui::Kind::ComboBox) {
                auto& combo = parent.add<ui::ComboBox>(spec.name, spec.element);
                for (const auto& item : spec.items) combo.addItem(item);
                box = &combo;
            } else {
                box = &parent.add<ui::TextBox>(spec.name, spec.element);
            }
            box->setMaxLength(spec.maxLength);
            box->setMultiLine((spec.flags & MultiLine) != 0);
            box->setAlignment(alignmentOf(spec));
            box->setText(spec.text);
            made = box;
            break;
        }
        case ui::Kind::OptionButton: {
            auto& option = parent.add<ui::OptionButton>(spec.name, spec.element);
            option.setCaption(spec.caption);
            if (spec.flags & Selected) option.setValue(true);
            made = &option;
            break;
        }
        case ui::Kind::CommandButton: {
            auto& button = parent.add<ui::CommandButton>(spec.name, spec.element);
            button.setCaption(spec.caption);
            made = &button;
            break;
        }
        case ui::Kind::Window: throw std::logic_error("a window inside a form");
        }
        applyLook(*made, spec);
    }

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
    for (const char* intent : {"Int_Add", "Int_Mod", "Int_Sup", "Int_Wdraw"})
        bindOption(intent, [this] { setVisibilityByIntent(); });
    for (const char* geometry : {"Rpoint", "multipt", "zone", "Rcircle", "Tcircle"})
        bindOption(geometry, [this] { setVisibilityByGeometry(); });
    w.onUnload = [this](bool& cancel) {
        if (commands.unload) commands.unload(cancel);
    };
}

void NoticeForm::open() {
    load();
    window_->showModal();
}

void NoticeForm::load() {
    build();
    for (FormBehaviour* behaviour : behaviours_) behaviour->attach(*this);
    formLoad();
}

void NoticeForm::formLoad() {
    common::applyCaptions(*window_, common::captionTable(spec_.type), session_.languageCode);
    // Antenna sections added for a notice that was never written belong to no
    // notice of this opening.
    state.pendingAntennaText.clear();
    state.outputFileOpen = false;
    state.keepEditing = false;
    state.noticeCounter = 1;
    setText("NtcCount", "1");
    setText("TxtAntennaCnt", "1");
    ui::DateTime now = host().now();
    std::string name = std::string(typeText(spec_.type)) + "-" + std::to_string(now.year) +
                       std::to_string(now.month) + std::to_string(now.day) + "-" +
                       std::to_string(now.hour) + std::to_string(now.minute) + ".txt";
    setText("FicheroOut", name);
}

void NoticeForm::newClick() {
    if (spec_.type == NoticeType::T11) {
        InitalizeAntenna();
        InitalizeNotice();
    } else {
        InitalizeNotice();
        InitalizeAntenna();
    }
}

void NoticeForm::InitalizeNotice() {
    setText("TxtAntennaCnt", "1");
    state.pendingAntennaText.clear();
    for (const std::string& name : spec_.noticeClear) setText(name, "");
}

void NoticeForm::InitalizeAntenna() {
    for (const std::string& name : spec_.antennaClear) setText(name, "");
    for (const std::string& name : spec_.antennaLists) combo(name).clear();
}

void NoticeForm::setGroupVisible(const std::vector<std::string>& group, bool visible) {
    for (const std::string& name : group) control(name).setVisible(visible);
}

void NoticeForm::setVisibilityByIntent() { setGroupVisible(spec_.recordedGroup, !selected("Int_Add")); }

void NoticeForm::setVisibilityByGeometry() {
    switch (spec_.type) {
    case NoticeType::T11: setGroupVisible(spec_.stationColumns, !selected("multipt")); break;
    case NoticeType::T12:
        // Each test reads its option as it comes; at most one is selected.
        if (selected("zone")) {
            setGroupVisible(spec_.zoneGroup, true);
            setGroupVisible(spec_.circleGroup, false);
            setGroupVisible(spec_.pointGroup, false);
        }
        if (selected("multipt")) {
            setGroupVisible(spec_.pointGroup, true);
            setGroupVisible(spec_.zoneGroup, false);
            setGroupVisible(spec_.circleGroup, false);
        }
        if (selected("Rcircle")) {
            setGroupVisible(spec_.circleGroup, true);
            setGroupVisible(spec_.zoneGroup, false);
            setGroupVisible(spec_.pointGroup, false);
        }
        break;
    case NoticeType::T13: {
        bool circle = selected("Tcircle");
        setGroupVisible(spec_.circleGroup, circle);
        setGroupVisible(spec_.zoneGroup, !circle);
        break;
    }
    case NoticeType::T14: break;
    }
}

ui::Control& NoticeForm::control(const std::string& name) {
    if (!window_) throw std::logic_error("form not open");
    ui::Control* c = window_->find(name);
    if (c == nullptr) throw std::logic_error("no control " + name + " on " + window_->name());
    return *c;
}

ui::TextBox& NoticeForm::box(const std::string& name) { return window_->get<ui::TextBox>(name); }
ui::ComboBox& NoticeForm::combo(const std::string& name) {
    return window_->get<ui::ComboBox>(name);
}
ui::OptionButton& NoticeForm::option(const std::string& name) {
    return window_->get<ui::OptionButton>(name);
}
ui::CommandButton& NoticeForm::button(const std::string& name) {
    return window_->get<ui::CommandButton>(name);
}

void NoticeForm::setFocus(const std::string& name) { window_->setFocus(control(name)); }

} // namespace vek::forms
