// What a frame costs on screen, at 1280x720 in SDL's offscreen GL (Mesa llvmpipe here, so the
// GPU side is software and not measured): the gameplay update of a frame and the renderer's
// submission of it (gathering the scene and issuing the draws), the draw calls a frame
// takes with a short and a very long chart, and the time from an empty process to the first
// rendered frame of a level.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/BenchRound.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace cadence {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 300;
constexpr int kMeasuredFrames = 300;

std::unique_ptr<SdlWindow> OffscreenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return SdlWindow::Open({.width = kWidth, .height = kHeight, .vsync = false});
}

// A round in steady play with a renderer beside it.
// The round (and its engine) comes first: the window tells the engine's input its size.
struct RenderedRound {
    bench::Round round;
    std::unique_ptr<SdlWindow> window = OffscreenWindow();
    std::unique_ptr<GlRenderer> renderer;

    explicit RenderedRound(int rows) : round(bench::BeatChart(rows)) {
        if (!window || !round.Build() || !round.Play()) return;
        renderer = std::make_unique<GlRenderer>();
        for (int i = 0; i < kWarmUpFrames; ++i)
            round.Frame();
    }
    Renderer::FrameInfo Render() {
        return renderer->Render(round.engine().world(), kWidth, kHeight);
    }
};

void BM_GameplayUpdate(benchmark::State& state) {
    RenderedRound r(static_cast<int>(state.range(0)));
    if (!r.renderer) {
        state.SkipWithError("no round or no GL context");
        return;
    }
    for (auto _ : state)
        r.round.Frame();
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GameplayUpdate)->Arg(1000)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

// The renderer's time for a frame; the frame's update is left out. With llvmpipe the GL
// driver shades vertices on the calling thread and waits for its raster threads when the
// glow reads the scene back, so the wall time is the software GPU's; "gather_us_median" is
// the engine's own part (walking the scene into instance batches).
void BM_RenderSubmission(benchmark::State& state) {
    RenderedRound r(static_cast<int>(state.range(0)));
    if (!r.renderer) {
        state.SkipWithError("no round or no GL context");
        return;
    }
    Renderer::FrameInfo info;
    int minCalls = 1 << 30, maxCalls = 0;
    std::vector<double> gather;
    for (auto _ : state) {
        state.PauseTiming();
        r.round.Frame();
        glFinish();
        state.ResumeTiming();
        info = r.Render();
        minCalls = std::min(minCalls, info.drawCalls);
        maxCalls = std::max(maxCalls, info.drawCalls);
        gather.push_back(info.gatherMicros);
    }
    std::nth_element(gather.begin(), gather.begin() + gather.size() / 2, gather.end());
    state.counters["gather_us_median"] = gather.empty() ? 0 : gather[gather.size() / 2];
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["draw_calls_min"] = minCalls;
    state.counters["draw_calls_max"] = maxCalls;
    state.counters["instances"] = info.instances;
}
BENCHMARK(BM_RenderSubmission)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

// From nothing to the first picture of a level: window, engine, content, level build, the
// start of play and one rendered frame.
void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench::Round round(bench::BeatChart(1000));
        auto window = OffscreenWindow();
        if (!window || !round.Build()) {
            state.SkipWithError("no round or no GL context");
            return;
        }
        GlRenderer renderer;
        renderer.Render(round.engine().world(), kWidth, kHeight);
        glFinish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_FirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
