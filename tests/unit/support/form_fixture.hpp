// A notice form loaded and shown over a scripted host, with the behaviours a
// test asks for, driven as the operator would.
#pragma once

#include "common/session.hpp"
#include "forms/designs.hpp"
#include "forms/notice_form.hpp"
#include "support/stub_host.hpp"
#include "ui/application.hpp"

#include <memory>
#include <string>
#include <vector>

namespace vek::test {

class FormFixture {
public:
    StubHost host;
    ui::Application app{host};
    common::Session session{app};
    std::unique_ptr<forms::NoticeForm> form;

    // Loads and shows the form of a type in a language ("E", "F", "S").
    forms::NoticeForm& open(common::NoticeType type, const std::string& language,
                            std::vector<forms::FormBehaviour*> behaviours) {
        session.languageCode = language;
        form = std::make_unique<forms::NoticeForm>(session, forms::formDesign(type));
        for (auto* behaviour : behaviours)
            form->addBehaviour(*behaviour);
        form->load();
        form->window()->show();
        host.take();
        host.boxes.clear();
        return *form;
    }

    ui::Window& window() { return *form->window(); }
    ui::Control& control(const std::string& name) { return form->control(name); }
    const std::string& text(const std::string& name) { return form->text(name); }
    std::string focused() {
        return window().focused() ? window().focused()->name() : std::string("none");
    }

    // Operator acts.
    void focus(const std::string& name) { window().operatorFocus(control(name)); }
    void type(const std::string& text) { window().operatorType(text); }
    void tab() { window().operatorTab(false); }
    void backtab() { window().operatorTab(true); }
    void click(const std::string& name) { window().operatorClick(control(name)); }
    // Types into a box and leaves it with Tab.
    void enter(const std::string& name, const std::string& text) {
        focus(name);
        type(text);
        tab();
    }
};

} // namespace vek::test
