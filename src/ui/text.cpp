/*
 * Converts text between UTF-8 and code points and between UTF-8 and Windows-1252 bytes, and
 * upper-cases and compares text. decodeUtf8 and encodeUtf8 are the base for the rest: leftChars,
 * isCp1252 and toUpper decode, work on each code point, then re-encode. The private cp1252Byte
 * maps a code point to its byte through kHigh, and fromCp1252 reads the same table the other way.
 */
#include "ui/text.hpp"

#include <algorithm>

#include <array>
#include <cstdint>
#include <cstring>

namespace vek::ui {

namespace {

// Code points of the Windows-1252 bytes 0x80 to 0x9F; 0 marks an unassigned byte.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Returns the byte for a code point, or -1. Values below 0x80 and from 0xA0 to 0xFF are their own
// byte. The rest are searched in kHigh, where index i means byte 0x80 + i, so the entry at index 2
// gives 0x82.
int cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        // The lead byte fixes how many continuation bytes follow (0 to 3) and supplies the top
        // bits; for example 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1Fu;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0Fu;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07u;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text gives U+FFFD for its lead byte alone; each
        // continuation byte after it then also fails every lead test and gives one more U+FFFD.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh on
        // the next turn.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Picks 1 to 4 bytes by range; for example 0xE9 gives 0xC3 0xA9.
std::string encodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string encodeUtf8(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps)
        out += encodeUtf8(cp);
    return out;
}

// Counts every byte that is not a continuation byte (10xxxxxx), without decoding.
std::size_t charCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string leftChars(std::string_view text, std::size_t count) {
    // Cuts by code point so that no character is split; invalid bytes come back as U+FFFD.
    auto cps = decodeUtf8(text);
    if (cps.size() > count) cps.resize(count);
    return encodeUtf8(cps);
}

bool isCp1252(char32_t cp) {
    return cp1252Byte(cp) >= 0;
}

bool isCp1252(std::string_view text) {
    for (char32_t cp : decodeUtf8(text))
        if (!isCp1252(cp)) return false;
    return true;
}

bool isAscii(std::string_view text) {
    // Eight bytes at a time: a whole notice is tested on every save.
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    std::size_t i = 0;
    // A word with any byte at 0x80 or above has a high bit set; memcpy reads an unaligned word
    // without undefined behaviour. Fewer than eight bytes left are checked one by one.
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & highBits) != 0) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

std::string toCp1252(std::string_view text) {
    // ASCII, as nearly every notice is, stands for itself.
    if (isAscii(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : decodeUtf8(text)) {
        int b = cp1252Byte(cp);
        out += static_cast<char>(b >= 0 ? b : '?');
    }
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        char32_t cp = b;
        // Bytes below 0x80 and from 0xA0 up are the same code point; 0x80 to 0x9F go through
        // kHigh, and its unassigned entries give U+FFFD.
        if (b >= 0x80 && b < 0xA0) cp = kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : 0xFFFD;
        out += encodeUtf8(cp);
    }
    return out;
}

char32_t upperChar(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') return cp - 0x20;
    // These lower-case letters sit 0x20 above their capitals, so 0xE9 gives 0xC9; 0xF7 is kept.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    switch (cp) {
    case 0xFF:
        return 0x178; // ÿ
    case 0x161:
        return 0x160; // š
    case 0x153:
        return 0x152; // œ
    case 0x17E:
        return 0x17D; // ž
    default:
        return cp;
    }
}

std::string toUpper(std::string_view text) {
    auto cps = decodeUtf8(text);
    for (auto& cp : cps)
        cp = upperChar(cp);
    return encodeUtf8(cps);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Only a-z are folded, byte by byte; any other byte, including each byte of a non-ASCII
    // character, must match exactly.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

} // namespace vek::ui
