/*
 * Turns the text of one cell into an integer, a floating-point number, an enumeration value or
 * unquoted text. Integers go through ReadSigned. Floating-point cells are checked by ScanNumber,
 * then converted by ConvertExactly if they are short enough and by from_chars otherwise.
 * ReadWholeNumber tries the integer path first and the float path second. The numeric and
 * enumeration readers write their output only when they return None, so a rejected cell leaves the
 * old value in place.
 */
#include "data/TableCell.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>
#include <type_traits>

namespace cadence {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
// Unlike std::isspace it does not depend on the locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename I>
TableCell::Fault ReadSigned(std::string_view cell, I& value) {
    using U = std::make_unsigned_t<I>;
    const std::string_view text = TableCell::Trim(cell);
    std::size_t i = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || negative)) ++i;
    // An empty or blank cell ends here, and so does a lone sign.
    if (i == text.size()) return TableCell::Fault::NotInteger;
    // The negative side reaches one further: for 32 bits the limit is 2147483647, or 2147483648
    // after a minus sign.
    const U limit = static_cast<U>(std::numeric_limits<I>::max()) + (negative ? 1 : 0);
    U magnitude = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return TableCell::Fault::NotInteger;
        // After an overflow the sum is no longer updated, but the loop runs on so that a later
        // non-digit still counts: "99999999999x" is NotInteger, not OutOfRange.
        overflow = overflow || __builtin_mul_overflow(magnitude, U{10}, &magnitude) ||
                   __builtin_add_overflow(magnitude, static_cast<U>(text[i] - '0'), &magnitude) ||
                   magnitude > limit;
    }
    if (overflow) return TableCell::Fault::OutOfRange;
    // Negating in the unsigned type keeps the minimum defined: 2147483648 has no positive int32
    // counterpart, but its unsigned negation converts to -2147483648.
    value = static_cast<I>(negative ? U{0} - magnitude : magnitude);
    return TableCell::Fault::None;
}

// The number syntax of the tables: [+-] digits (`,` may follow any integral digit) [. digits]
// [e [+-] digits], with at least one mantissa digit. No infinities, no NaN, no hexadecimal.
struct NumberText {
    bool negative = false;
    bool grouped = false;
    std::string_view body;  // without sign; what from_chars reads once the commas are gone
    long magnitude = 0;     // decimal exponent of the leading significant digit
    // The value is digits × 10^scale, while the digits fit.
    std::uint64_t digits = 0;
    // Once false it stays false, and digits is then meaningless because a digit was left out.
    bool digitsFit = true;
    long scale = 0;
};

constexpr long kExponentCap = 1'000'000;  // far beyond any float, small enough not to wrap

void AddDigit(NumberText& number, char c) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Same test as digits * 10 + digit > max, rearranged so that the test itself cannot overflow.
    if (number.digits > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
        number.digitsFit = false;
    else
        number.digits = number.digits * 10 + digit;
}

// Walks sign, integral part, fraction and exponent in one pass and accepts the text only if
// nothing is left over. The fields are filled along the way, so after false they must not be used.
bool ScanNumber(std::string_view text, NumberText& number) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
    // The body starts after the sign because from_chars does not accept a plus; ReadFloating
    // applies the sign at the end.
    const std::size_t start = i;
    bool anyDigit = false;
    long integral = 0;  // significant integral digits
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            anyDigit = true;
            AddDigit(number, text[i]);
            // Leading zeros are not counted: "007" has one significant integral digit.
            if (integral > 0 || text[i] != '0') integral = std::min(integral + 1, kExponentCap);
        } else if (text[i] == ',' && anyDigit) {
            // Group sizes are not checked: "1,2,34" reads as 1234. A comma before the first digit
            // ends the scan, so ",5" is refused.
            number.grouped = true;
        } else {
            break;
        }
    }
    long fractionZeros = 0;  // zeros between the point and the first significant digit
    if (i < n && text[i] == '.') {
        bool significant = integral > 0;
        for (++i; i < n && IsDigit(text[i]); ++i) {
            anyDigit = true;
            AddDigit(number, text[i]);
            // Each fraction digit goes into digits and lowers the scale by one: "1.25" becomes
            // digits 125, scale -2.
            number.scale = std::max(number.scale - 1, -kExponentCap);
            if (significant) continue;
            if (text[i] == '0')
                fractionZeros = std::min(fractionZeros + 1, kExponentCap);
            else
                significant = true;
        }
    }
    // Refuses texts such as "." or "+", and an exponent with no mantissa.
    if (!anyDigit) return false;
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == n || !IsDigit(text[i])) return false;
        // Capping at every step keeps the product small, however many exponent digits follow.
        for (; i < n && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
        if (negativeExponent) exponent = -exponent;
    }
    if (i != n) return false;
    number.body = text.substr(start);
    // "123.4" has three integral digits and gives 2; "0.05" has one zero after the point and gives
    // -2. The written exponent is added to that.
    number.magnitude = (integral > 0 ? integral - 1 : -(fractionZeros + 1)) + exponent;
    // "1.25e3" ends with scale -2 + 3 = 1, that is 125 × 10.
    number.scale += exponent;
    return true;
}

// Digits and powers of ten that the type holds exactly: one multiplication or division of
// two exact values is correctly rounded, so short numbers need no general conversion.
template <typename F>
struct ExactDecimal;

template <>
struct ExactDecimal<float> {
    // Up to 2^24 every integer is a float. The powers stop at 1e10 because 5^10 still fits in 24
    // bits and 5^11 does not.
    static constexpr std::uint64_t kMaxDigits = 1u << 24;
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
};

template <>
struct ExactDecimal<double> {
    // The same limits for double: integers up to 2^53, and powers up to 1e22, since 5^22 fits in
    // 53 bits and 5^23 does not.
    static constexpr std::uint64_t kMaxDigits = 1ull << 53;
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
};

template <typename F>
bool ConvertExactly(const NumberText& number, F& value) {
    using Exact = ExactDecimal<F>;
    constexpr long kMaxPower = static_cast<long>(std::size(Exact::kPowers)) - 1;
    // digitsFit has to be tested as well, because digits may look small after an overflow.
    if (!number.digitsFit || number.digits > Exact::kMaxDigits) return false;
    if (number.scale < -kMaxPower || number.scale > kMaxPower) return false;
    const auto digits = static_cast<F>(number.digits);
    // "12.5" is 125 with scale -1, so it becomes 125 / 10. Dividing matters: 0.1 has no exact
    // binary form, and multiplying by it would round twice.
    value = number.scale < 0 ? digits / Exact::kPowers[-number.scale]
                             : digits * Exact::kPowers[number.scale];
    return true;
}

template <typename F>
TableCell::Fault ReadFloating(std::string_view cell, F& value) {
    NumberText number;
    if (!ScanNumber(TableCell::Trim(cell), number)) return TableCell::Fault::NotNumber;
    F parsed{};
    if (!ConvertExactly(number, parsed)) {
        std::string ungrouped;
        std::string_view body = number.body;
        // from_chars would stop at the first comma, so a grouped number is copied without them;
        // others are read in place.
        if (number.grouped) {
            ungrouped.reserve(body.size());
            std::copy_if(body.begin(), body.end(), std::back_inserter(ungrouped),
                         [](char c) { return c != ','; });
            body = ungrouped;
        }
        const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), parsed);
        // from_chars gives the same error for both ends of the range, so the magnitude tells them
        // apart: for a float, "1e40" has 40 and is refused, while "1e-50" has -50 and becomes
        // zero.
        if (error == std::errc::result_out_of_range) {
            // Too large to hold is an error; too small to hold is zero, as it is anywhere else.
            if (number.magnitude >= 0) return TableCell::Fault::OutOfRange;
            parsed = F{0};
        } else if (error != std::errc{} || end != body.data() + body.size()) {
            return TableCell::Fault::NotNumber;
        }
    }
    // Applied last, which also keeps the sign of a negative zero.
    value = number.negative ? -parsed : parsed;
    return TableCell::Fault::None;
}

}  // namespace

std::string_view TableCell::Describe(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "accepted";
        case Fault::NotInteger:
            return "not an integer";
        case Fault::NotWholeNumber:
            return "not a whole number";
        case Fault::NotNumber:
            return "not a number";
        case Fault::OutOfRange:
            return "out of range";
        case Fault::NoSuchName:
            return "names no value";
        case Fault::NotReadable:
            return "fields of this type are not read from tables";
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler that
    // checks switches can point out a new Fault without a text.
    return "rejected";
}

TableCell::Fault TableCell::ReadInteger(std::string_view cell, std::int32_t& value) {
    return ReadSigned(cell, value);
}

TableCell::Fault TableCell::ReadInteger(std::string_view cell, std::int64_t& value) {
    return ReadSigned(cell, value);
}

TableCell::Fault TableCell::ReadByte(std::string_view cell, std::uint8_t& value) {
    std::int32_t wide = 0;
    // Parsed in a wider type first, so "256" and "-1" are seen in full and refused instead of
    // wrapping.
    const Fault fault = ReadSigned(cell, wide);
    if (fault != Fault::None) return fault;
    if (wide < 0 || wide > 255) return Fault::OutOfRange;
    value = static_cast<std::uint8_t>(wide);
    return Fault::None;
}

TableCell::Fault TableCell::ReadNumber(std::string_view cell, float& value) {
    return ReadFloating(cell, value);
}

TableCell::Fault TableCell::ReadNumber(std::string_view cell, double& value) {
    return ReadFloating(cell, value);
}

TableCell::Fault TableCell::ReadWholeNumber(std::string_view cell, std::int32_t& value) {
    // An integer too large for the field is refused as it stands: read as a float it would
    // round to a neighbouring value and pass.
    const Fault integer = ReadInteger(cell, value);
    // Only NotInteger leads on to the float reading; after None the value is already stored.
    if (integer != Fault::NotInteger) return integer;
    float f = 0;
    const Fault fault = ReadNumber(cell, f);
    // The field wants an integer, so a cell that is no number at all is reported in those terms.
    if (fault == Fault::NotNumber) return Fault::NotInteger;
    if (fault != Fault::None) return fault;
    // Truncation is defined only inside the int range; outside it there is no whole value.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return Fault::OutOfRange;
    const auto n = static_cast<std::int32_t>(f);
    const auto whole = static_cast<float>(n);
    // The tolerance is a millionth of the value: 2.5 is 0.5 away from 2 and fails, while 1500000.5
    // passes as 1500000. The denormal term keeps it above zero, without which 0.0 would fail the
    // strict comparison below.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(f), std::fabs(whole)),
                                     8 * std::numeric_limits<float>::denorm_min());
    if (!(std::fabs(whole - f) < tolerance)) return Fault::NotWholeNumber;
    value = n;
    return Fault::None;
}

TableCell::Fault TableCell::ReadEnum(std::string_view cell, std::span<const EnumName> names,
                                     std::int64_t min, std::int64_t max, std::int64_t& value) {
    std::string_view text = Trim(cell);
    if (text.empty()) return Fault::NoSuchName;
    // The first character decides the form, so a name starting with a digit or sign is never
    // looked up, and "1,Big" fails as an integer.
    if (IsDigit(text.front()) || text.front() == '-' || text.front() == '+') {
        std::int64_t number = 0;
        const Fault fault = ReadInteger(text, number);
        if (fault != Fault::None) return fault;
        // A number within the bounds is accepted even if no name stands for it.
        if (number < min || number > max) return Fault::OutOfRange;
        value = number;
        return Fault::None;
    }
    std::int64_t combined = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view part = Trim(text.substr(0, comma));
        const auto found = std::find_if(names.begin(), names.end(), [part](const EnumName& entry) {
            return entry.name == part;
        });
        // One unmatched part rejects the whole cell. A trailing comma leaves an empty part, which
        // has to match too.
        if (found == names.end()) return Fault::NoSuchName;
        // Names worth 1 and 4 joined by a comma give 5.
        combined |= found->value;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    value = combined;
    return Fault::None;
}

void TableCell::CollapseQuotes(std::string_view cell, std::string& out) {
    if (cell.find('"') == std::string_view::npos) {
        out.assign(cell);
        return;
    }
    // The cell must not be a view into out, whose contents are dropped here before the cell is
    // read.
    out.clear();
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        out.push_back(cell[i]);
        // Skips the second quote of a pair, so pairs are taken from the left: three quotes in a
        // row become two.
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
}

void TableCell::Unquote(std::string_view cell, std::string& out) {
    CollapseQuotes(cell, out);
    // Tested after collapsing, so a cell of four quotes becomes two and stays that way, being no
    // longer than two characters.
    if (out.size() > 2 && out.front() == '"' && out.back() == '"') {
        out.pop_back();
        out.erase(0, 1);
    }
}

std::string_view TableCell::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace cadence
