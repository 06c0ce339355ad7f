// A notice form with its save commands over a host that keeps files in memory,
// and short ways to fill its boxes and options.
#pragma once

#include "support/form_fixture.hpp"
#include "writer/save.hpp"

#include <initializer_list>
#include <string>
#include <utility>

namespace vek::test {

class WriterFixture : public FormFixture {
public:
    writer::NoticeWriter writer;
    // Whether the last Next or Finish stopped (refused, or the operator went
    // back to edit), as its command returned it.
    bool stopped = false;

    forms::NoticeForm& open(common::NoticeType type, const std::string& language = "E") {
        return FormFixture::open(type, language, {&writer, &outcomes_});
    }

    // Sets box texts as the program would (no field rule runs).
    void fill(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [name, text] : texts)
            form->setText(name, text);
    }
    void select(std::initializer_list<const char*> options) {
        for (const char* name : options)
            form->option(name).setValue(true);
    }

    // The bytes of the one file the form wrote.
    const std::string& file() { return host.fs.files.at(text("FicheroOut")); }
    bool hasFile() { return host.fs.files.count(text("FicheroOut")) != 0; }

private:
    // The writer's Next and Finish, keeping what they came to.
    class Outcomes : public forms::FormBehaviour {
    public:
        explicit Outcomes(WriterFixture& fixture) : fixture_(fixture) {}
        void attach(forms::NoticeForm& form) override {
            form.commands.next = [this, &form] {
                fixture_.stopped = writer::nextClick(form) == writer::Saved::Stopped;
            };
            form.commands.finish = [this, &form] { fixture_.stopped = !writer::finishClick(form); };
        }

    private:
        WriterFixture& fixture_;
    };
    Outcomes outcomes_{*this};
};

} // namespace vek::test
