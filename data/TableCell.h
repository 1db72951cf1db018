#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cadence {

// Conversions of one table cell. Numbers are read in the en-US format the tables are written
// in, whatever the process locale: blanks around a number are allowed, `.` is the decimal
// point, `,` may group the digits of a floating-point number. A value the target type cannot
// hold is rejected, never wrapped or saturated.
class TableCell {
public:
    enum class Fault {
        None,
        NotInteger,      // neither an integer nor a number
        NotWholeNumber,  // a number, but not close enough to a whole one
        NotNumber,
        OutOfRange,
        NoSuchName,   // an enumeration cell naming no value
        NotReadable,  // the field's type is never read from a table
    };

    // The reason for a fault, for messages.
    static std::string_view Describe(Fault fault);

    // Plain decimal integers: optional sign, digits, blanks around.
    static Fault ReadInteger(std::string_view cell, std::int32_t& value);
    static Fault ReadInteger(std::string_view cell, std::int64_t& value);
    // 0 to 255 in the same syntax.
    static Fault ReadByte(std::string_view cell, std::uint8_t& value);

    static Fault ReadNumber(std::string_view cell, float& value);
    static Fault ReadNumber(std::string_view cell, double& value);

    // A 32-bit integer field: a plain integer, or else a number read as a float that
    // truncates to a whole value within the relative tolerance tables have always been read
    // with, so "2.0" and "1e3" are accepted and "2.5" is not. An integer out of range stays
    // out of range.
    static Fault ReadWholeNumber(std::string_view cell, std::int32_t& value);

    struct EnumName {
        std::string_view name;
        std::int64_t value;
    };
    // An enumeration cell: a decimal number within [min, max], or value names joined by
    // commas whose values are combined as flags. Names are case-sensitive.
    static Fault ReadEnum(std::string_view cell, std::span<const EnumName> names, std::int64_t min,
                          std::int64_t max, std::int64_t& value);

    // Text cells: every `""` becomes `"`, then one pair of surrounding quotes is removed
    // when the result is longer than two characters.
    static void Unquote(std::string_view cell, std::string& out);
    // Every `""` becomes `"`; nothing else changes.
    static void CollapseQuotes(std::string_view cell, std::string& out);

    static std::string_view Trim(std::string_view text);
};

}  // namespace cadence
