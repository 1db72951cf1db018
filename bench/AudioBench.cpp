// The mixer's cost per 10 ms of output, and the spectrum the decorations take every frame
// (with the heap allocations per frame or call, which should be none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/CountingAllocator.h"
#include "gameplay/decorations/SpectrumKernel.h"
#include "gameplay/music/SoundManager.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Mixer.h"
#include "platform/Spectrum.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr int kRate = 44100;

AudioClipPtr Tone(double hz, double seconds) {
    std::vector<float> samples;
    for (int i = 0; i < static_cast<int>(kRate * seconds); ++i) {
        const auto x = static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * hz * i / kRate));
        samples.push_back(x);
        samples.push_back(x);
    }
    return std::make_shared<const AudioClip>("tone", kRate, std::move(samples));
}

// Eight looping sources (a song, effects) mixed 10 ms at a time, as a device takes them.
void BM_MixTenMillisecondsOfEightSources(benchmark::State& state) {
    Mixer mixer(kRate);
    for (int i = 0; i < 8; ++i) {
        const Mixer::SourceId id = mixer.CreateSource();
        mixer.SetClip(id, Tone(220.0 * (i + 1), 3.0));
        mixer.SetLoop(id, true);
        mixer.SetVolume(id, 0.5f);
        mixer.Play(id);
    }
    std::vector<float> out(kRate / 100 * 2);
    for (auto _ : state) {
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixTenMillisecondsOfEightSources);

void BM_SpectrumOf1024Bins(benchmark::State& state) {
    Spectrum spectrum(1024);
    std::vector<float> signal(2048, 0.25f);
    std::vector<float> bins(1024);
    for (auto _ : state) {
        spectrum.Compute(signal, bins);
        benchmark::DoNotOptimize(bins.data());
    }
}
BENCHMARK(BM_SpectrumOf1024Bins);

// An engine frame with music playing and the decorations' kernel sampling it.
void BM_SpectrumKernelFrame(benchmark::State& state) {
    test::TestEngine engine;
    GameObject* root = GameObject::Create("Decorations");
    root->AddComponent<SpectrumKernel>();
    auto* speaker = root->AddComponent<AudioSource>();
    speaker->SetClip(Tone(440, 3.0));
    speaker->loop = true;
    speaker->Play();
    engine.Frames(2);  // Start runs here, not in the measured frames
    const std::size_t before = bench::Allocations();
    for (auto _ : state)
        engine->RunFrame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        double(bench::Allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_SpectrumKernelFrame)->Unit(benchmark::kMicrosecond);

// The music player's spectrum on request, as a decoration would ask for it every frame.
void BM_GetSpectrumData(benchmark::State& state) {
    test::TestEngine engine;
    SoundManager* sound = SoundManager::Instance();
    sound->PlayMusic(Tone(440, 3.0), true, 0, 1);
    engine.Frames(2);
    const int bins = static_cast<int>(state.range(0));
    benchmark::DoNotOptimize(sound->GetSpectrumData(bins));  // the first of a size sets up
    const std::size_t before = bench::Allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(sound->GetSpectrumData(bins));
    state.counters["allocs_per_call"] =
        double(bench::Allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_GetSpectrumData)->Arg(1024);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
