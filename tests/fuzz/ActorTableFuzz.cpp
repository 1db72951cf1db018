// Feeds arbitrary bytes to the parser of the outfit tables (Actor, Road, Scene, Item):
// integer cells with the whole-number fallback, and text cells with quote handling.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/ActorData.h"
#include "tests/fuzz/TableFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    cadence::fuzz::CheckRecords<cadence::ActorData>(text);
    return 0;
}
