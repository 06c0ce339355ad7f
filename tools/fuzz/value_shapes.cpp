#include "fuzz/value_shapes.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace vek::fuzz {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

// Whether a text of digits alone gives a number from `low` to `high`.
bool digitsWithin(std::string_view digits, int low, int high) {
    if (!allDigits(digits)) return false;
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() > 5) return false;
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value >= low && value <= high;
}

// Operating hours: the hours rule takes digits alone whose number is 0 to 2400,
// and the writer pads them to four and writes hh:mm. The number is read whole,
// so 2399 (23:99) is in shape; a letter, a lost digit or 2401 is not.
bool fitsHours(std::string_view value) {
    if (value.size() != 5 || value[2] != ':' || !allDigits(value.substr(0, 2)) ||
        !allDigits(value.substr(3)))
        return false;
    const int hours = (value[0] - '0') * 10 + (value[1] - '0');
    const int minutes = (value[3] - '0') * 10 + (value[4] - '0');
    return hours * 100 + minutes <= 2400;
}

// A date, year-month-day as typed: the date rules of every form take digits
// alone, the day 1 to 31, the month 1 to 12 and the year as four characters.
// The year's window moves with the clock, so only its length is judged.
bool fitsDate(std::string_view value) {
    const std::size_t first = value.find('-');
    if (first == std::string_view::npos) return false;
    const std::size_t second = value.find('-', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view year = value.substr(0, first);
    const std::string_view month = value.substr(first + 1, second - first - 1);
    const std::string_view day = value.substr(second + 1);
    return year.size() == 4 && allDigits(year) && digitsWithin(month, 1, 12) &&
           digitsWithin(day, 1, 31);
}

// The largest whole number the box of a coordinate part takes; none for the
// shape alone.
constexpr int kAnyPart = -1;

// Whether the number a part reads stands for one that its box's rule took. The
// rule rounds the number it reads half to even and wants 0 to `high`, so it took
// the numbers from -0.5 to high + 0.5 (that end itself only for an even `high`);
// the writer rounds them to 15 digits, which may give high + 0.5 for any `high`.
// `whole` is the number's whole part (capped), `tenths` its first fraction digit
// (0 without one) and `more` whether a digit past it is not 0.
bool partWithin(int high, bool negative, int whole, int tenths, bool more) {
    if (high == kAnyPart) return true;
    const bool halfAtMost = tenths < 5 || (tenths == 5 && !more);
    if (negative) return whole == 0 && halfAtMost;
    return whole < high || (whole == high && halfAtMost);
}

// Where one part of a coordinate may end, from `at`: the coordinate writer
// gives each part as its plain digits, or as the number it reads (a sign, digits
// and a fraction, never an exponent) after the one or two zeros the reading
// dropped. With `high`, only where the part's number is one its box takes.
void partEnds(std::string_view text, std::size_t at, int high, std::vector<bool>& ends) {
    constexpr int kCap = 100000;
    for (std::size_t zeros = 0; zeros <= 2; ++zeros) {
        std::size_t i = at;
        bool fits = true;
        for (std::size_t z = 0; z < zeros && fits; ++z, ++i)
            fits = i < text.size() && text[i] == '0';
        if (!fits) return;
        // The zeros stand before a minus only; before digits they are digits.
        const bool negative = i < text.size() && text[i] == '-';
        if (negative)
            ++i;
        else if (zeros > 0)
            continue;
        const std::size_t digits = i;
        int whole = 0;
        while (i < text.size() && isDigit(text[i])) {
            whole = std::min(kCap, whole * 10 + (text[i] - '0'));
            ++i;
            if (partWithin(high, negative, whole, 0, false)) ends[i] = true;
        }
        if (i == digits) continue;
        if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
            const int tenths = text[i + 1] - '0';
            bool more = false;
            for (i += 2;; ++i) {
                if (partWithin(high, negative, whole, tenths, more)) ends[i] = true;
                if (i >= text.size() || !isDigit(text[i])) break;
                more = more || text[i] != '0';
            }
        }
    }
}

// A coordinate: the sign of its hemisphere, then degrees, minutes and seconds
// run together. The coordinate writer gives this shape whatever the boxes hold,
// refused text included, and it is the only writer of these keys. With
// `highs`, the largest whole numbers the parts' boxes take: every box of every
// coordinate, on every form, has a rule that holds its number to its range
// before a save writes it (the leave rule, or for the one box whose rule runs as
// it is typed, the save's own test). Where the parts can be split in more than
// one way, one split within the ranges is enough.
bool fitsCoordinate(std::string_view value, const std::array<int, 3>& highs) {
    if (value.size() < 4 || (value.front() != '+' && value.front() != '-')) return false;
    const std::string_view parts = value.substr(1);
    std::vector<bool> reached(parts.size() + 1, false);
    reached[0] = true;
    for (int high : highs) {
        std::vector<bool> next(parts.size() + 1, false);
        for (std::size_t at = 0; at < parts.size(); ++at)
            if (reached[at]) partEnds(parts, at, high, next);
        reached.swap(next);
    }
    return reached[parts.size()];
}

bool fitsCoordinate(std::string_view value) {
    return fitsCoordinate(value, {kAnyPart, kAnyPart, kAnyPart});
}

bool longitudeWithin(std::string_view value) {
    return fitsCoordinate(value, {180, 59, 59});
}

bool latitudeWithin(std::string_view value) {
    return fitsCoordinate(value, {90, 59, 59});
}

// A frequency in MHz: the writer's number text, never an exponent, no leading
// zero but that of "0.", no trailing zero in a fraction, never "-0".
bool fitsFrequency(std::string_view value) {
    std::string_view number = value;
    const bool negative = !number.empty() && number.front() == '-';
    if (negative) number.remove_prefix(1);
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    if (!allDigits(whole) || (whole.size() > 1 && whole.front() == '0')) return false;
    if (point == std::string_view::npos) return !(negative && whole == "0");
    const std::string_view fraction = number.substr(point + 1);
    return allDigits(fraction) && fraction.back() != '0';
}

// A number kept as typed where its box's rule takes only a number: blanks
// around it, a sign, digits with at most one point, an exponent with its digits.
bool fitsNumber(std::string_view value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && blank(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && blank(value.back()))
        value.remove_suffix(1);
    std::size_t i = 0;
    auto skipDigits = [&] {
        const std::size_t from = i;
        while (i < value.size() && isDigit(value[i]))
            ++i;
        return i - from;
    };
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
    std::size_t digits = skipDigits();
    if (i < value.size() && value[i] == '.') {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0) return false;
    if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
        ++i;
        if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
        if (skipDigits() == 0) return false;
    }
    return i == value.size();
}

struct Shape {
    std::string_view kind;
    bool (*fits)(std::string_view);
    // A value in shape may still hold a number its field's rule refuses.
    bool (*within)(std::string_view) = nullptr;
};

constexpr std::string_view kCoordinateRange = "coordinate part out of its range";

const Shape kHours{"hours value out of shape", fitsHours};
const Shape kDate{"date value out of shape", fitsDate};
const Shape kLongitude{"coordinate value out of shape", fitsCoordinate, longitudeWithin};
const Shape kLatitude{"coordinate value out of shape", fitsCoordinate, latitudeWithin};
const Shape kFrequency{"frequency value out of shape", fitsFrequency};
const Shape kNumber{"number value out of shape", fitsNumber};

struct KeyShape {
    std::string_view key;
    const Shape* shape;
};

// A key is listed only when every form that writes it gives it this shape: the
// numbers are those whose boxes have a numeric leave rule on every such form
// (not the noise temperature, height, distance or altitude, which have none).
// clang-format off
const std::array<KeyShape, 26> kKeyShapes{{
    {"t_op_hh_fr", &kHours},          {"t_op_hh_to", &kHours},
    {"t_trg_op_hh_fr", &kHours},      {"t_trg_op_hh_to", &kHours},
    {"t_d_adm_ntc", &kDate},          {"t_d_inuse", &kDate},
    {"t_long", &kLongitude},          {"t_lat", &kLatitude},
    {"t_trg_long", &kLongitude},      {"t_trg_lat", &kLatitude},
    {"t_freq_assgn", &kFrequency},    {"t_freq_carr", &kFrequency},
    {"t_trg_freq_assgn", &kFrequency},
    {"t_op_agcy", &kNumber},          {"t_freq_dev", &kNumber},
    {"t_energy_dsp", &kNumber},       {"t_radius", &kNumber},
    {"t_pwr_ant", &kNumber},          {"t_pwr_dbw", &kNumber},
    {"t_pwr_dens", &kNumber},         {"t_azm_max_e", &kNumber},
    {"t_bmwdth", &kNumber},           {"t_elev", &kNumber},
    {"t_gain_max", &kNumber},         {"t_azm_fr", &kNumber},
    {"t_azm_to", &kNumber},
}};
// clang-format on

} // namespace

std::optional<std::string_view> valueShapeFault(std::string_view line) {
    if (line.size() < 3 || line[0] != 't' || line[1] != '_') return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, equals);
    for (const KeyShape& entry : kKeyShapes) {
        if (entry.key != key) continue;
        const std::string_view value = line.substr(equals + 1);
        if (!entry.shape->fits(value)) return entry.shape->kind;
        if (entry.shape->within != nullptr && !entry.shape->within(value)) return kCoordinateRange;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vek::fuzz
