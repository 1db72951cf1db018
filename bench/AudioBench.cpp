// The mixer's cost per 10 ms of output, and the spectrum the decorations take every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Mixer.h"
#include "platform/Spectrum.h"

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

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
