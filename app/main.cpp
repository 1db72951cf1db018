#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

#include "platform/Engine.h"

int main(int argc, char** argv) {
    CLI::App app{"Cadence - a music rhythm game"};
    app.set_version_flag("--version", std::string("cadence ") + CADENCE_VERSION);
    std::string dataDir;
    bool headless = false;
    float fixedDt = 1.0f / 60.0f;
    std::optional<std::uint64_t> frames;
    app.add_option("--data-dir", dataDir, "Writable data folder (profile, cache, log)");
    app.add_flag("--headless", headless, "Run without a window or audio device");
    app.add_option("--fixed-dt", fixedDt, "Frame time in seconds for headless runs")
        ->check(CLI::Range(1e-4f, 1.0f));
    app.add_option("--frames", frames, "Stop after this many frames");
    CLI11_PARSE(app, argc, argv);

    cadence::Engine engine;
    const auto summary = engine.RunFixed(fixedDt, frames).Summarize();
    std::printf("frames: %zu\nframe_us_median: %.2f\nframe_us_p99: %.2f\nframe_us_max: %.2f\n",
                summary.frames, summary.medianUs, summary.p99Us, summary.maxUs);
    return 0;
}
