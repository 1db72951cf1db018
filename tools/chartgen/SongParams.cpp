#include "tools/chartgen/SongParams.h"

#include <algorithm>

namespace cadence::chartgen {

std::optional<SongParams> SongParams::Find(const std::vector<SongData>& songs,
                                           std::string_view name) {
    const auto found = std::find_if(songs.begin(), songs.end(),
                                    [name](const SongData& song) { return song.Note == name; });
    if (found == songs.end()) return std::nullopt;
    // The road runs at 10 when the table leaves the speed at 0.
    return SongParams{std::clamp(found->DifficultyLevel, 0, 3),
                      found->Speed == 0 ? 10 : found->Speed};
}

}  // namespace cadence::chartgen
