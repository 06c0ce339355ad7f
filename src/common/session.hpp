// What every window of the program shares: the application and the language
// chosen in the start-up window.
#pragma once

#include "ui/application.hpp"

#include <string>

namespace vek::common {

struct Session {
    explicit Session(ui::Application& application) : app(application) {}

    ui::Application& app;
    ui::Host& host() { return app.host(); }

    // "E", "F" or "S"; only the start-up window writes it. Readers test "F", then
    // "S", and take anything else as English.
    std::string languageCode = "E";
};

enum class Language { English, French, Spanish };

inline Language languageOf(const std::string& code) {
    if (code == "F") return Language::French;
    if (code == "S") return Language::Spanish;
    return Language::English;
}

} // namespace vek::common
