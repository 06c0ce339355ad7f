// The language of the notice forms and of the start-up window's texts.
#pragma once

#include <string_view>

namespace vek::common {

enum class Language { English, French, Spanish };

// The language a code stands for: exactly "F" French, exactly "S" Spanish, and
// any other code English.
inline Language languageOf(std::string_view code) {
    if (code == "F") return Language::French;
    if (code == "S") return Language::Spanish;
    return Language::English;
}

// The title of an error box in a language: "Erreur" in French, else "Error".
inline const char* errorTitle(Language language) {
    return language == Language::French ? "Erreur" : "Error";
}

} // namespace vek::common
