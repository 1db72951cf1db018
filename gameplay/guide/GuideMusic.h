#pragma once

namespace cadence {

class AudioSource;

// The guide section's own music, which runs under the guide in step with its clock.
class GuideMusic {
public:
    // Guide distances assume this many world units a second.
    static constexpr float kUnitsPerSecond = 10;

    // The guide music of the open game scene, or null.
    static AudioSource* Source();
    // Where the music stands when the clock reads `gameTime` during the guide.
    static float TimeAt(float gameTime);
};

}  // namespace cadence
