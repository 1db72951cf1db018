/*
 * Plays a known tone through an audio source and checks how the decorations answer to it after a
 * set number of frames. The fixture puts a SpectrumKernel and the speaker on one root object, and
 * the tests read the kernel's static array spects next to the state of the components. A frame
 * lasts 1/60 s, so the frame counts are chosen to stop inside the half second of tone or in the
 * silence behind it. The billboard, damping and tuning panel tests start no sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "gameplay/decorations/BeatWave.h"
#include "gameplay/decorations/ChannelDebug.h"
#include "gameplay/decorations/SpectrumAcitve.h"
#include "gameplay/decorations/SpectrumActiveItem.h"
#include "gameplay/decorations/SpectrumImageFill.h"
#include "gameplay/decorations/SpectrumKernel.h"
#include "gameplay/decorations/SpectrumLight.h"
#include "gameplay/decorations/SpectrumPartVelZ.h"
#include "gameplay/decorations/SpectrumVis2.h"
#include "gameplay/decorations/SpectrumVis3.h"
#include "gameplay/decorations/billboard.h"
#include "gameplay/decorations/particle.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/ParticleSystem.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// A sine on the kernel's bin `bin` (44.1 kHz over 2048 samples: 21.5 Hz a bin) for half a
// second, then 1.5 s of silence.
AudioClipPtr PulsingTone(int bin, float amplitude) {
    constexpr int kRate = 44100;
    // For bin 4 this gives 4 * 44100 / 2048, about 86.1 Hz. The tone then fits a whole number of
    // periods, here four, into one window of 2048 samples, which keeps its energy around the
    // wanted bin.
    const double hz = bin * kRate / (2.0 * SpectrumKernel::kBins);
    std::vector<float> samples;
    for (int i = 0; i < 2 * kRate; ++i) {
        const bool on = i < kRate / 2;
        const auto x = static_cast<float>(
            on ? amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate) : 0.0);
        // Both stereo channels get the same sample, so the loop's 2 * kRate passes give a clip of
        // 2 s.
        samples.push_back(x);
        samples.push_back(x);
    }
    return std::make_shared<const AudioClip>("pulse", kRate, std::move(samples));
}

// Nothing sounds until a test calls speaker_->Play(), so frames run before that call show a
// decoration at rest. The clip carries bin 4; a test that needs another bin has to replace the
// clip before it plays.
class DecorationTest : public ::testing::Test {
protected:
    DecorationTest() {
        GameObject* root = GameObject::Create("Decorations");
        root->AddComponent<SpectrumKernel>();
        speaker_ = root->AddComponent<AudioSource>();
        speaker_->SetClip(PulsingTone(4, 0.8f));
        decoration_ = GameObject::Create("Wave", root);
    }

    test::TestEngine engine_;
    AudioSource* speaker_ = nullptr;
    GameObject* decoration_ = nullptr;
};

TEST_F(DecorationTest, BeatWaveSwellsOnTheMusicsBeatsAndShrinksBackInSilence) {
    GameObject* target = GameObject::Create("Target", decoration_);
    auto* wave = decoration_->AddComponent<BeatWave>();
    wave->theObject = target;
    engine_.Frames(5);
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 1.0f) << "nothing plays: no beat";

    speaker_->Play();
    engine_.Frames(12);  // 0.2 s into the tone
    EXPECT_GT(SpectrumKernel::spects[4], 0.1f);
    EXPECT_GT(target->transform().localScale().x, 1.5f);

    engine_.Frames(60);  // 0.7 s into the silence
    EXPECT_LT(SpectrumKernel::spects[4], 0.01f);
    EXPECT_NEAR(target->transform().localScale().x, 1.0f, 0.05f);
}

TEST_F(DecorationTest, BarsFollowTheirOwnBins) {
    std::vector<GameObject*> bars;
    for (int i = 0; i < 16; ++i)
        bars.push_back(GameObject::Create("Bar", decoration_));
    // Bar i answers to bin i by its place among the children. The check after 28 frames falls at
    // 0.47 s, just before the tone ends at 0.5 s; later the tall bar would already be easing down
    // again.
    auto* stretch = decoration_->AddComponent<SpectrumVis3>();
    stretch->maxY = 10;
    speaker_->Play();
    engine_.Frames(28);  // bars ease at 4 a second: most of the way in the tone's 0.5 s
    EXPECT_GT(bars[4]->transform().localScale().y, 1.0f) << "the tone's bin stretches";
    EXPECT_LT(bars[12]->transform().localScale().y, 0.2f) << "a quiet bin shrinks";
    EXPECT_FLOAT_EQ(bars[4]->transform().localScale().x, 1.0f) << "only the chosen axis";
}

TEST_F(DecorationTest, SpectrumLightFlaresOnBeatsAndSettlesToItsNormalIntensity) {
    auto* light = decoration_->AddComponent<Light>();
    decoration_->AddComponent<SpectrumLight>();
    speaker_->Play();
    engine_.Frames(12);
    // Read after the last frame, so that it is the value the light has just used. The flare is not
    // eased: the intensity must match bin * threshold * 3 to within 1e-5.
    const float bin = SpectrumKernel::spects[4];
    EXPECT_NEAR(light->intensity, bin * SpectrumKernel::threshold * 3, 1e-5f);
    // Together with the first 12 frames this makes 2.7 s, which is past the end of the 2 s clip.
    // The light returns to 1, not to darkness.
    engine_.Frames(150);  // 2 s into the silence
    EXPECT_NEAR(light->intensity, 1.0f, 0.02f);
}

TEST_F(DecorationTest, FillImagesAndMetersRiseWithTheirBinWithinTheirRange) {
    std::vector<Image*> images;
    std::vector<SpectrumActiveItem*> meters;
    GameObject* fills = GameObject::Create("Fills", decoration_);
    GameObject* levels = GameObject::Create("Meters", decoration_);
    for (int i = 0; i < 16; ++i) {
        images.push_back(GameObject::Create("Image", fills)->AddComponent<Image>());
        // Emptied first, so that a later fill of 0.8 has to come from the component and the quiet
        // image can be seen to stay near zero.
        images.back()->fillAmount = 0;
        GameObject* meter = GameObject::Create("Meter", levels);
        for (int k = 0; k < 3; ++k)
            GameObject::Create("Segment", meter);
        meters.push_back(meter->AddComponent<SpectrumActiveItem>());
    }
    fills->AddComponent<SpectrumImageFill>()->maxX = 0.8f;
    levels->AddComponent<SpectrumAcitve>();
    speaker_->Play();
    engine_.Frames(28);
    EXPECT_FLOAT_EQ(images[4]->fillAmount, 0.8f) << "held to maxX";
    EXPECT_LT(images[12]->fillAmount, 0.05f) << "a quiet bin";
    EXPECT_FLOAT_EQ(meters[4]->value, 1.0f);
    // Four segments (the meter and three children): child k shows while k / 4 < value.
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(meters[4]->gameObject().child(k)->activeSelf()) << k;
    // Set by hand and checked before another frame runs, so the music has no chance to change the
    // meter in between.
    meters[12]->Show(0.3f);
    const bool shown[] = {true, true, false};  // 0 < 0.3, 0.25 < 0.3, not 0.5 < 0.3
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(meters[12]->gameObject().child(k)->activeSelf(), shown[k]) << k;
}

TEST_F(DecorationTest, ParticlesAreBlownAlongZOnBeatsAndAPrewarmedEmitterStartsInFlow) {
    // This decoration is tested on bin 3, not on the fixture's bin 4, so the clip is swapped
    // before anything plays.
    speaker_->SetClip(PulsingTone(3, 0.8f));
    auto* emitter = decoration_->AddComponent<ParticleSystem>();
    decoration_->AddComponent<SpectrumPartVelZ>();
    engine_.Frames(2);
    EXPECT_EQ(emitter->velocityOverLifetimeZ, 0.0f);
    speaker_->Play();
    engine_.Frames(12);
    // Compared exactly: the drift is switched between 0 and 50 and does not ease. After 12 frames
    // the tone still sounds; 60 frames later, at 1.2 s, it has been silent for 0.7 s.
    EXPECT_EQ(emitter->velocityOverLifetimeZ, 50.0f);
    engine_.Frames(60);
    EXPECT_EQ(emitter->velocityOverLifetimeZ, 0.0f) << "silence: no drift";

    GameObject* ambient = GameObject::Create("Ambient");
    auto* flow = ambient->AddComponent<ParticleSystem>();
    // With the emitter's own start turned off, the isPlaying() check below proves that the
    // particle component started it.
    flow->playOnAwake = false;
    // Set after the component is added but before the first frame, which is early enough for the
    // value to count.
    ambient->AddComponent<particle>()->initTime = 0.3f;
    engine_.Frames(1);
    ASSERT_TRUE(flow->isPlaying());
    ASSERT_FALSE(flow->particles().empty());
    EXPECT_GT(flow->particles().front().age, 0.3f) << "already 0.3 s into the effect";
}

TEST_F(DecorationTest, BillboardFacesTheCameraAndStaysUpright) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->AddComponent<Camera>();
    camera->transform().SetPosition({10, 8, 0});
    decoration_->transform().SetPosition({0, 1, 10});
    decoration_->AddComponent<billboard>();
    engine_.Frames(1);
    // Column 2 of the matrix is the object's forward axis and column 1 its up axis. Seen from
    // above, the camera lies at (10, -10) from the decoration, which normalises to (0.707,
    // -0.707). The 7 units of height between them must not tilt it, hence a y of 0.
    const glm::mat4 world = decoration_->transform().WorldMatrix();
    const glm::vec3 facing = glm::normalize(glm::vec3(world[2]));
    EXPECT_NEAR(facing.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(facing.y, 0.0f, 1e-6f);
    EXPECT_NEAR(facing.z, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(glm::vec3(world[1]).y, 1.0f, 1e-6f) << "upright";
}

TEST(SpectrumVis2Test, HighBarsAreDampedByEveryBandTheyReached) {
    // Damping works on its argument and the caps alone, so no object or engine is needed. The
    // factors multiply up as a bar gets higher: 0.7 gives 0.3 * 0.24 = 0.072, and 0.95 passes two
    // more bands and gives 0.000648.
    SpectrumVis2 bars;  // max 1, minCap 2, maxCap 0.3
    EXPECT_FLOAT_EQ(bars.Damping(0.2f), 2.0f);
    EXPECT_FLOAT_EQ(bars.Damping(0.55f), 0.3f);
    EXPECT_FLOAT_EQ(bars.Damping(0.7f), 0.3f * 0.24f);
    EXPECT_FLOAT_EQ(bars.Damping(0.95f), 0.3f * 0.24f * 0.15f * 0.06f);
    EXPECT_FLOAT_EQ(bars.Damping(1.5f), 0.3f * 0.24f * 0.15f * 0.06f * 0.015f);
}

TEST_F(DecorationTest, TheTuningPanelShowsOnlyWhenSwitchedOnAndTunesEveryBeatDecoration) {
    auto* wave = decoration_->AddComponent<BeatWave>();
    auto* light = GameObject::Create("Lamp", decoration_)->AddComponent<SpectrumLight>();
    light->gameObject().AddComponent<Light>();
    decoration_->AddComponent<ChannelDebug>();
    engine_.Frames(2);
    EXPECT_EQ(decoration_->FindChild("ChannelDebug"), nullptr) << "off by default";

    // Gives the two decorations different channels, 4 and 7. The slider can show just one of them,
    // and the 7 must survive until somebody moves the slider.
    light->audioChannel = 7;
    ChannelDebug::SetShown(true);
    engine_.Frames(1);
    GameObject* panel = decoration_->FindChild("ChannelDebug");
    ASSERT_NE(panel, nullptr);
    auto* channel = panel->FindChild("Panel/Channel")->GetComponent<Slider>();
    auto* sensibility = panel->FindChild("Panel/Sensibility")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(channel->value, 4.0f) << "starts at the decorations' own values";
    EXPECT_FLOAT_EQ(sensibility->value, 0.15f);
    EXPECT_EQ(light->audioChannel, 7) << "showing the panel changes nothing";
    // The slider value is a float but a channel is a whole number, so 9.4 ends up as channel 9 on
    // both decorations, including the one that stood at 7.
    channel->SetValue(9.4f);
    sensibility->SetValue(0.4f);
    // The casts give both list entries the common base type, which the braced list needs in order
    // to have a single element type.
    for (const SpectrumBeat* beat :
         {static_cast<SpectrumBeat*>(wave), static_cast<SpectrumBeat*>(light)}) {
        EXPECT_EQ(beat->audioChannel, 9);
        EXPECT_FLOAT_EQ(beat->audioSensibility, 0.4f);
    }

    ChannelDebug::SetShown(false);
    engine_.Frames(1);
    // The panel is hidden and not destroyed, so the pointer found earlier can still be read here.
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace cadence
