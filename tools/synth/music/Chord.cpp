/*
 * Reads chord symbols and chooses the pitches to play them with. Parse splits off a slash bass,
 * takes the root, and looks the remainder up in a fixed table whose intervals it copies into the
 * chord. Voice then works from root and intervals alone; it ignores bass, so C/E is voiced like C
 * and a caller that wants the bass note has to add it.
 */
#include "tools/synth/music/Chord.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

#include "tools/synth/music/Pitch.h"

namespace cadence::synth {
namespace {

struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
};

const std::vector<Quality>& Qualities() {
    // Longest suffixes first so that "m7" is not read as "m" followed by junk.
    static const std::vector<Quality> kQualities = {
        {"maj9", {0, 4, 7, 11, 14}},
        {"maj7", {0, 4, 7, 11}},
        {"madd9", {0, 3, 7, 14}},
        {"m7b5", {0, 3, 6, 10}},
        {"7sus4", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 14}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"dim7", {0, 3, 6, 9}},
        {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},
        {"m11", {0, 3, 7, 10, 17}},
        {"m9", {0, 3, 7, 10, 14}},
        {"m7", {0, 3, 7, 10}},
        {"m6", {0, 3, 7, 9}},
        {"9", {0, 4, 7, 10, 14}},
        {"7", {0, 4, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"5", {0, 7}},
        {"m", {0, 3, 7}},
        {"", {0, 4, 7}},
    };
    return kQualities;
}

}  // namespace

std::optional<Chord> Chord::Parse(std::string_view symbol) {
    Chord chord;
    chord.symbol = std::string(symbol);
    std::string_view body = symbol;
    std::optional<int> bass;
    // "C/E" leaves "C" as the body and E as the bass. An unreadable bass rejects the whole symbol.
    if (const auto slash = symbol.find('/'); slash != std::string_view::npos) {
        bass = Pitch::ParsePitchClass(symbol.substr(slash + 1));
        if (!bass) return std::nullopt;
        body = symbol.substr(0, slash);
    }
    // A second character of '#' or 'b' belongs to the root, so "Bb7" splits into "Bb" and "7". The
    // std::min calls below keep substr in range when the body is empty, as in "/E".
    const std::size_t rootLength = body.size() > 1 && (body[1] == '#' || body[1] == 'b') ? 2 : 1;
    const auto root = Pitch::ParsePitchClass(body.substr(0, std::min(rootLength, body.size())));
    if (!root) return std::nullopt;
    const std::string_view suffix = body.substr(std::min(rootLength, body.size()));
    for (const Quality& quality : Qualities()) {
        // The remainder must match in full: "Am7" leaves "m7" and gets 0, 3, 7, 10, while an
        // unknown suffix yields no chord.
        if (quality.suffix == suffix) {
            chord.root = *root;
            // Without a slash, bass equals root, and LayChords relies on that to tell whether a
            // separate bass note is needed.
            chord.bass = bass.value_or(*root);
            chord.intervals = quality.intervals;
            return chord;
        }
    }
    return std::nullopt;
}

std::vector<int> Chord::Voice(int centre, const std::vector<int>& previous) const {
    // Try every inversion placed with its lowest note near centre - 6 and keep the one whose
    // notes lie closest to the previous chord's (or to the centre for the first chord).
    std::vector<int> best;
    int bestCost = std::numeric_limits<int>::max();
    const int count = static_cast<int>(intervals.size());
    for (int inversion = 0; inversion < count; ++inversion) {
        std::vector<int> notes;
        for (int i = 0; i < count; ++i) {
            const int k = (i + inversion) % count;
            // Tones that wrap past the end of the list go up an octave: inversion 1 of 0, 4, 7
            // becomes 4, 7, 12.
            const int octaveUp = i + inversion >= count ? 12 : 0;
            notes.push_back(root + intervals[static_cast<std::size_t>(k)] % 12 + octaveUp +
                            (intervals[static_cast<std::size_t>(k)] >= 12 ? 12 : 0));
        }
        // Wide chords can come out of order: inversion 3 of 0, 4, 7, 14 gives 14, 12, 16, 19. The
        // code below needs the lowest note first and the highest last.
        std::sort(notes.begin(), notes.end());
        for (int shift = -2; shift <= 2; ++shift) {
            std::vector<int> candidate = notes;
            // The division rounds to whole octaves, so the shifts try two octaves either side. For
            // centre 55 and a lowest note of 4 the base is 36 at shift 0, putting that note at 40,
            // or at 52 with shift 1.
            const int base = (centre - 6 - notes.front()) / 12 * 12 + shift * 12;
            for (int& n : candidate)
                n += base;
            int cost = 0;
            // With no previous chord, C major around 55 settles on 52, 55, 60 at a cost of 3 + 0 +
            // 5 = 8, ahead of 48, 52, 55 at 10.
            if (previous.empty()) {
                for (int n : candidate)
                    cost += std::abs(n - centre);
            } else {
                // From 52, 55, 60 to F major, 53, 57, 60 costs 1 + 2 + 0 = 3. Several notes may
                // measure against the same previous one, so the two chords can differ in size.
                for (std::size_t i = 0; i < candidate.size(); ++i) {
                    int nearest = std::numeric_limits<int>::max();
                    for (int p : previous)
                        nearest = std::min(nearest, std::abs(candidate[i] - p));
                    cost += nearest;
                }
                // Keep the voicing in its register.
                const int mid = (candidate.front() + candidate.back()) / 2;
                cost += std::abs(mid - centre) / 2;
            }
            // The strict comparison makes ties go to the lower inversion, then to the lower shift.
            if (cost < bestCost) {
                bestCost = cost;
                best = std::move(candidate);
            }
        }
    }
    return best;
}

}  // namespace cadence::synth
