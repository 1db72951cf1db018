// Feeds arbitrary bytes to the chart parser and the raw grid.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gameplay/chart/MusicNoteData.h"
#include "tests/fuzz/TableFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    cadence::fuzz::CheckRecords<cadence::MusicNoteData>(text);
    cadence::fuzz::CheckGrid(text);
    return 0;
}
