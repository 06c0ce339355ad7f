// What every window of the program shares: the application and the language
// chosen in the start-up window.
#pragma once

#include "common/language.hpp"
#include "ui/application.hpp"

#include <string>

namespace vek::common {

struct Session {
    explicit Session(ui::Application& application) : app(application) {}

    ui::Application& app;
    ui::Host& host() { return app.host(); }

    // "E", "F" or "S"; only the start-up window writes it. Everything else reads
    // it as a language.
    std::string languageCode = "E";
    Language language() const { return languageOf(languageCode); }
};

} // namespace vek::common
