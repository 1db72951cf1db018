#include "gameplay/decorations/SpectrumLevels.h"

#include <algorithm>

namespace cadence {

float SpectrumLevels::ClampLevel(float level) const {
    return std::min(std::max(level, minX), maxX);  // maxX wins over a crossed range
}

float SpectrumLevels::NextLevel(float level, float bin, float step) const {
    return ClampLevel(level + (Target(bin) - level) * step);
}

}  // namespace cadence
