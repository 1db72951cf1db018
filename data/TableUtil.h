#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cadence {

// The `|`-separated lists some table cells hold. Empty parts keep their place.
class TableUtil {
public:
    // Each part as a 32-bit integer; a part that is not one gives 0. "" gives {0}.
    static std::vector<int> IntArray(std::string_view text);
    static std::vector<std::string> StringArray(std::string_view text);
};

}  // namespace cadence
