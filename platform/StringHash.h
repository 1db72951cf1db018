#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace cadence {

// Hash for maps keyed by std::string that are searched with a string_view, so a lookup
// builds no key: std::unordered_map<std::string, V, StringHash, std::equal_to<>>.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace cadence
