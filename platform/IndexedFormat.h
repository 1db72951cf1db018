#pragma once

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace cadence {

// Renders one argument the way the game's messages show it: numbers in the invariant
// (en-US) format, booleans as True/False.
template <class T>
std::string FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << value;
        return out.str();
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
