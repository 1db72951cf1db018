#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/synth/voices/PatchKeys.h"
#include "tools/synth/voices/Presets.h"

namespace cadence::synth {
namespace {

TEST(Presets, TheBuiltInFileReadsWithEveryPresetItsKind) {
    const Presets& presets = Presets::Builtin();
    EXPECT_EQ(presets.All().size(), 39u);
    ASSERT_NE(presets.Find("kick808"), nullptr);
    EXPECT_TRUE(presets.Find("kick808")->drum);
    EXPECT_DOUBLE_EQ(presets.Find("kick808")->drumPatch.length, 2.4);
    const Instrument* reese = presets.Find("bass_reese");
    ASSERT_NE(reese, nullptr);
    EXPECT_FALSE(reese->drum);
    EXPECT_EQ(reese->role, "bass");
    EXPECT_EQ(reese->octave, 2);
    EXPECT_EQ(reese->tonePatch.unison, 2);
    EXPECT_DOUBLE_EQ(reese->tonePatch.spread, 14.0);
    EXPECT_EQ(presets.Find("no_such_preset"), nullptr);
}

// A track's keys go over its preset's, through the same table.
TEST(Presets, TrackKeysOverrideThePreset) {
    const Instrument bass =
        Presets::Builtin().Make("bass_saw", {{"cutoff", "500"}, {"wave", "square"}});
    EXPECT_DOUBLE_EQ(bass.tonePatch.cutoff, 500.0);
    EXPECT_EQ(bass.tonePatch.wave1, Wave::Square);
    EXPECT_DOUBLE_EQ(bass.tonePatch.sub, 0.6);
    EXPECT_THROW(Presets::Builtin().Make("bass_saw", {{"tune", "2"}}), Presets::Error);
}

TEST(Presets, FileErrorsNameTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a tone\nb tonal", "p.txt:2: expected <name> drum|tone key=value ..."},
        {"a tone\na drum", "p.txt:2: preset defined twice: a"},
        {"a drum cutoff=100", "p.txt:1: unknown key for a drum instrument: cutoff"},
        {"a tone level=9", "p.txt:1: level=9 is not in 0..4"},
        {"a tone level", "p.txt:1: expected key=value: level"},
        {"a tone level=1 level=2", "p.txt:1: key given twice: level"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Presets::Parse(text, "p.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Presets::Error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// Every key of the table moves a field of the instrument (mixer keys are the track's own),
// so a song file reaches all of them; a key whose setter writes nothing shows here.
TEST(PatchKeys, EveryInstrumentKeySetsAField) {
    for (const PatchKeys::Description& key : PatchKeys::Describe()) {
        if (key.mixer) continue;
        SCOPED_TRACE(key.name);
        // Both ends of a range, or the first and last word of a list: one is not the default.
        const std::string& range = key.range;
        const bool numeric = range.find("..") != std::string::npos;
        const std::vector<std::string> ends =
            numeric ? std::vector<std::string>{range.substr(0, range.find("..")),
                                               range.substr(range.find("..") + 2)}
                    : std::vector<std::string>{range.substr(0, range.find('|')),
                                               range.substr(range.rfind('|') + 1)};
        Instrument defaults;
        defaults.drum = key.appliesTo == "drum";
        bool moved = false;
        for (const std::string& value : ends) {
            Instrument instrument = defaults;
            EXPECT_EQ(PatchKeys::Apply(instrument, key.name, value), std::nullopt) << value;
            moved = moved || !(instrument == defaults);
        }
        EXPECT_TRUE(moved);
    }
}

}  // namespace
}  // namespace cadence::synth
