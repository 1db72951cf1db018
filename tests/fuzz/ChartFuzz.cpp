// Feeds arbitrary bytes to the chart parser, the raw grid and the chart-to-level step.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gameplay/chart/MusicNoteData.h"
#include "gameplay/level/LevelDump.h"
#include "tests/fuzz/TableFuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    cadence::fuzz::CheckRecords<cadence::MusicNoteData>(text);
    cadence::fuzz::CheckGrid(text);
    // Any chart that parses builds a level, or is refused with a message.
    (void)cadence::LevelDump::FromChart(text, "fuzz");
    return 0;
}
