#pragma once

#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/music/Song.h"
#include "tools/synth/music/Timeline.h"

namespace cadence::synth {

// Renders a song: every note through its track's instrument, the track mixes (filters, pan,
// gain, sidechain ducking from the kick, chorus, reverb and echo sends), section sweeps,
// risers, crashes and fades, then the master (colour, a low shelf where the bass would leave
// a phone speaker faint, loudness normalisation, limiter).
class SongRenderer {
public:
    struct Options {
        // A loop folds the tail after the last bar back onto the start and ends exactly on
        // the bar line, so the file can repeat seamlessly.
        bool loop = false;
        double targetLufs = -14.0;
        float ceiling = 0.841f;      // -1.5 dBFS, leaving room for the overshoot of lossy coding
        bool measureTracks = false;  // fill Result::trackLevels (a pass over every track)
        // Most the loudness above 300 Hz may fall below the full band's (see the renderer).
        double maxSpeakerDrop = 5.0;
    };

    struct Result {
        AudioBuffer audio;
        Timeline timeline;
        double lufs = 0.0;
        double peakDb = 0.0;
        std::vector<double> trackLevels;  // dB K-weighted power of each track against the mix
    };

    static Result Render(const Song& song, const Options& options);
};

}  // namespace cadence::synth
