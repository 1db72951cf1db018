/*
 * Converts between note names, MIDI numbers and frequencies. ReadClass reads letter and accidental
 * for both parsers; ParsePitchClass then wants nothing after them, while ParseNote reads the
 * octave from what follows. Text that does not fit gives nullopt.
 */
#include "tools/synth/music/Pitch.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace cadence::synth {
namespace {

// Pitch class of the letter and how many characters the class took (letter plus accidental).
std::optional<std::pair<int, std::size_t>> ReadClass(std::string_view text) {
    if (text.empty()) return std::nullopt;
    static constexpr std::array<int, 7> kLetters = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = text[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int pc = kLetters[static_cast<std::size_t>(letter - 'A')];
    std::size_t used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 first keeps Cb positive (-1 becomes 11), and the remainder wraps B# from 12 to 0.
    return std::pair{(pc + 12) % 12, used};
}

}  // namespace

std::optional<int> Pitch::ParsePitchClass(std::string_view text) {
    const auto read = ReadClass(text);
    if (!read || read->second != text.size()) return std::nullopt;
    return read->first;
}

std::optional<int> Pitch::ParseNote(std::string_view text) {
    const auto read = ReadClass(text);
    if (!read) return std::nullopt;
    std::string_view rest = text.substr(read->second);
    // B#4 and Cb4 cross the octave line the way musicians mean them.
    int octaveShift = 0;
    // From the letter B, class 0 can only be B#: B#4 becomes octave 5 and MIDI 72, the same as C5.
    if (text[0] == 'B' && read->first == 0) octaveShift = 1;
    if (text[0] == 'C' && read->first == 11) octaveShift = -1;
    if (rest.empty() || rest.size() > 2) return std::nullopt;
    bool negative = rest[0] == '-';
    if (negative) rest.remove_prefix(1);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') return std::nullopt;
    const int octave = (negative ? -1 : 1) * (rest[0] - '0') + octaveShift;
    const int midi = (octave + 1) * 12 + read->first;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

std::string Pitch::Name(int midi) {
    static constexpr std::array<const char*, 12> kNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                           "F#", "G",  "G#", "A",  "A#", "B"};
    // The second remainder makes negative numbers work: -1 gives class 11, not -1.
    const int pc = ((midi % 12) + 12) % 12;
    const int octave = (midi - pc) / 12 - 1;
    return std::string(kNames[static_cast<std::size_t>(pc)]) + std::to_string(octave);
}

// Takes fractions too; 12 semitones double the result, so 81 gives 880.
double Pitch::Hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace cadence::synth
