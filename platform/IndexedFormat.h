#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace cadence {

// Renders one argument the way the game's messages show it: booleans as True/False, numbers
// in the invariant (en-US) format, in full and in the shortest form that reads back to the
// same value (1234567.0 -> "1234567", 0.1f -> "0.1", 1e21 -> "1e+21").
template <class T>
std::string FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        static_assert(std::is_arithmetic_v<T>, "FormatIndexed takes text, numbers and bools");
        std::array<char, 64> text;
        const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
        return std::string(text.data(), end);
    }
}

// Replaces "{0}", "{1}", ... with the given arguments. "{{" and "}}" stand for braces; a
// placeholder without a matching argument is kept as written.
std::string FormatIndexedStrings(std::string_view pattern, const std::string* args,
                                 std::size_t count);

template <class... Args>
std::string FormatIndexed(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> rendered{FormatArgument(args)...};
    return FormatIndexedStrings(pattern, rendered.data(), rendered.size());
}

}  // namespace cadence
