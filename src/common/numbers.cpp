#include "common/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace vek::common {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view s, std::size_t pos) {
    while (pos < s.size() && isDigit(s[pos]))
        ++pos;
    return pos;
}

// Length of the longest decimal number at the start of `s`, 0 when there is none.
// The mantissa needs one digit at least; an exponent counts only when it is complete.
std::size_t scanDecimal(std::string_view s) {
    std::size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
    const std::size_t intStart = pos;
    pos = skipDigits(s, pos);
    std::size_t digits = pos - intStart;
    if (pos < s.size() && s[pos] == '.') {
        const std::size_t fracStart = pos + 1;
        const std::size_t fracEnd = skipDigits(s, fracStart);
        digits += fracEnd - fracStart;
        pos = fracEnd;
    }
    if (digits == 0) return 0;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        std::size_t expPos = pos + 1;
        if (expPos < s.size() && (s[expPos] == '+' || s[expPos] == '-')) ++expPos;
        const std::size_t expEnd = skipDigits(s, expPos);
        if (expEnd > expPos) pos = expEnd;
    }
    return pos;
}

// Decimal order of magnitude of a number that the conversion found out of range, used
// only to tell an overflow (positive) from an underflow. `s` is unsigned and well formed.
long long orderOfMagnitude(std::string_view s) {
    const std::size_t ePos = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::size_t pos = ePos + 1;
        bool negative = false;
        if (s[pos] == '+' || s[pos] == '-') negative = s[pos++] == '-';
        for (; pos < s.size(); ++pos) {
            // Saturate: anything beyond a billion is far past the range of a double.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[pos] - '0');
        }
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return std::numeric_limits<long long>::min();
    const auto lead = first < point ? static_cast<long long>(point - first - 1)
                                    : -static_cast<long long>(first - point);
    return lead + exponent;
}

// Value of a text that scanDecimal accepted in full.
double convertDecimal(std::string_view s) {
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    double value = 0.0;
    const auto result =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = orderOfMagnitude(s) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (result.ec != std::errc{})
        value = 0.0;
    return negative ? -value : value;
}

} // namespace

double readLeadingNumber(std::string_view text) {
    std::string packed;
    packed.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') packed.push_back(c);
    const std::size_t length = scanDecimal(packed);
    if (length == 0) return 0.0;
    return convertDecimal(std::string_view(packed).substr(0, length));
}

std::optional<std::int16_t> roundToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Explicit half-to-even: the floating-point rounding mode is global state.
    const double below = std::floor(value);
    const double fraction = value - below; // exact for every finite double
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> readWholeNumber(std::string_view text) {
    return roundToInt16(readLeadingNumber(text));
}

bool isNumeric(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty() || scanDecimal(text) != text.size()) return false;
    return std::isfinite(convertDecimal(text));
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "0";
    // 15 significant digits in scientific form, d.dddddddddddddde[+-]x, correctly rounded.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));

    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    // The significant digits, gathered in place: every frequency saved comes here.
    char digitBuffer[sizeof buffer];
    std::size_t digitCount = 0;
    for (char c : sci.substr(0, ePos))
        if (isDigit(c)) digitBuffer[digitCount++] = c;
    while (digitCount > 0 && digitBuffer[digitCount - 1] == '0')
        --digitCount;
    if (digitCount == 0) return "0"; // also turns -0 into 0
    const std::string_view digits(digitBuffer, digitCount);

    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    std::string out = negative ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        const auto intDigits = static_cast<std::size_t>(exponent + 1);
        out += digits.substr(0, intDigits);
        out += '.';
        out += digits.substr(intDigits);
    }
    return out;
}

} // namespace vek::common
