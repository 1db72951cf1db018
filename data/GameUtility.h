#pragma once

#include <string>
#include <string_view>

namespace cadence {

class GameUtility {
public:
    // The name under which tables, charts and audio files are stored: the lowercase hex MD5
    // of the UTF-8 bytes of `name`, 32 characters.
    static std::string GetBase64Name(std::string_view name);
};

}  // namespace cadence
