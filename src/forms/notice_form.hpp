// A notice form: one instance per notice type for the whole run, holding the
// form's private state; each opening builds its window afresh from the design.
#pragma once

#include "common/session.hpp"
#include "forms/field_id.hpp"
#include "forms/form_design.hpp"
#include "ui/window.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vek::forms {

class NoticeForm;

// What the other subsystems add to a form: the writer its commands, the field
// rules their handlers. Attached to every new window before the form loads.
class FormBehaviour {
public:
    virtual ~FormBehaviour() = default;
    virtual void attach(NoticeForm& form) = 0;
};

// The intent options of the notice, one selected at most.
enum class Intent { None, Add, Modify, Suppress, Withdraw };

// The state that outlives the window.
struct NoticeState {
    std::string pendingAntennaText;
    std::int32_t noticeCounter = 1;
    // The output file of this run, from the first save to Finish.
    std::unique_ptr<ui::OutputFile> outputFile;
    bool outputFileOpen() const { return outputFile != nullptr; }
};

class NoticeForm {
public:
    NoticeForm(common::Session& session, const FormDesign& design);
    NoticeForm(const NoticeForm&) = delete;
    NoticeForm& operator=(const NoticeForm&) = delete;

    NoticeType type() const { return design_.type; }
    const FormDesign& design() const { return design_; }
    common::Session& session() { return session_; }
    ui::Host& host() { return session_.host(); }

    void addBehaviour(FormBehaviour& behaviour) { behaviours_.push_back(&behaviour); }

    // Builds the window, loads the form and shows it modally; returns when it closed.
    void open();
    // Builds the window and loads the form without showing it (open's first half).
    void load();
    // The window of the current opening; null before the first.
    ui::Window* window() { return window_.get(); }
    bool isOpen() const { return window_ && window_->isShown() && !window_->isClosed(); }

    // The controls of the current window by name, compared as ui::Window::find
    // does; each is looked up once per opening, at its first use.
    ui::Control& control(FieldId name);
    // Throws std::logic_error: the window has no control of that name and kind.
    [[noreturn]] static void noControlOfKind(FieldId name);
    // Inline: the save reads a few hundred boxes.
    ui::TextBox& box(FieldId name) {
        ui::Control* c = find(name);
        if (c == nullptr || (c->kind() != ui::Kind::TextBox && c->kind() != ui::Kind::ComboBox))
            noControlOfKind(name);
        return static_cast<ui::TextBox&>(*c);
    }
    ui::ComboBox& combo(FieldId name);
    ui::OptionButton& option(FieldId name);
    ui::CommandButton& button(FieldId name);
    const std::string& text(FieldId name) { return box(name).text(); }
    void setText(FieldId name, std::string text) { box(name).setText(std::move(text)); }
    bool selected(FieldId optionName) { return option(optionName).value(); }

    // The intent chosen, and the two questions asked of it: whether the notice
    // brings a new or changed assignment, and whether it refers to a recorded one.
    Intent intent();
    bool addsOrModifies() {
        const Intent chosen = intent();
        return chosen == Intent::Add || chosen == Intent::Modify;
    }
    bool hasRecordedAssignment() {
        const Intent chosen = intent();
        return chosen != Intent::None && chosen != Intent::Add;
    }

    // Sound and boxes of this form.
    void beep() { session_.app.beep(); }
    ui::Answer messageBox(const ui::MessageBoxRequest& box) { return session_.app.messageBox(box); }
    void setFocus(FieldId name);

    // Clears a section for the next entry.
    void InitalizeNotice();
    void InitalizeAntenna();

    // Shows or hides the recorded-assignment group by the intent, and the area
    // groups by the geometry option.
    void setVisibilityByIntent();
    void setVisibilityByGeometry();

    // The private state.
    NoticeState state;

    // Stored operations that other subsystems fill in; until then they do nothing.
    struct Commands {
        std::function<void()> next;
        std::function<void()> finish;
        std::function<void()> add;
        // Runs when the window is being closed; may cancel the close.
        std::function<void(bool& cancel)> unload;
        // The button a close by the operator stands for, when the close will save.
        std::function<ui::Control*()> closeActsAs;
        // Whether the rule that runs as a box changes (and not when it is left)
        // takes its text as it stands; a refusal beeps, shows the rule's box and
        // sends the focus where the rule sends it. True without such a rule.
        std::function<bool(FieldId box)> ruleAccepts;
    } commands;

private:
    // The controls of a list of names in the design, found when the window is built.
    struct Groups {
        std::vector<ui::TextBox*> noticeClear, antennaClear;
        std::vector<ui::ComboBox*> antennaLists;
        std::vector<ui::Control*> recorded, stationColumns, zone, point, circle;
    };

    void build();
    void bindHandlers();
    void findGroups();
    void formLoad();
    void newClick();
    static void setGroupVisible(const std::vector<ui::Control*>& group, bool visible);
    // The control of a name in this opening; null when the window has none.
    ui::Control* find(FieldId name) {
        const std::size_t n = name.number();
        if (n < found_.size() && found_[n].first) return found_[n].second;
        return lookUp(name);
    }
    ui::Control* lookUp(FieldId name);

    common::Session& session_;
    const FormDesign& design_;
    std::unique_ptr<ui::Window> window_;
    std::vector<FormBehaviour*> behaviours_;
    // By name number: whether the name was looked up in this opening, and its control.
    std::vector<std::pair<bool, ui::Control*>> found_;
    Groups groups_;
};

} // namespace vek::forms
