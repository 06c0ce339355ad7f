// Text helpers shared by the platform layer and the system.
//
// Every text in the program is UTF-8. Files are written in Windows-1252, and the
// boxes take only characters that Windows-1252 can hold, so the conversion at
// write time never loses anything.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vek::ui {

// Code points of a UTF-8 text; an invalid byte gives U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t cp);
std::string encodeUtf8(const std::vector<char32_t>& cps);

// Length in characters (code points), as box lengths and field lengths count.
std::size_t charCount(std::string_view text);

// The first `count` characters of a text.
std::string leftChars(std::string_view text, std::size_t count);

// Whether Windows-1252 holds this character (its five unassigned bytes excluded).
bool isCp1252(char32_t cp);
bool isCp1252(std::string_view text);

// Windows-1252 bytes of a text; a character the code page cannot hold becomes '?'
// (never reached from the boxes, which refuse such characters).
std::string toCp1252(std::string_view text);
// Whether every byte is ASCII, which Windows-1252 writes as it stands.
bool isAscii(std::string_view text);
std::string fromCp1252(std::string_view bytes);

// Upper case, one character for one character, within Windows-1252: a-z, the
// accented Latin-1 letters, š, œ, ž and ÿ. Other characters are kept.
char32_t upperChar(char32_t cp);
std::string toUpper(std::string_view text);

// Compares two texts without regard to ASCII letter case.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace vek::ui
