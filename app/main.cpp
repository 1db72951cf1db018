#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/Engine.h"

namespace {

// The packed content sits beside the binary (build/cadence, build/content/).
std::filesystem::path DefaultContentDir(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::canonical("/proc/self/exe", ec);
    const auto base = ec ? std::filesystem::absolute(argv0).parent_path() : self.parent_path();
    return base / "content";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Cadence - a music rhythm game"};
    app.set_version_flag("--version", std::string("cadence ") + CADENCE_VERSION);
    std::string dataDir = cadence::Files::DefaultDataDir().string();
    std::string contentDir = DefaultContentDir(argv[0]).string();
    bool headless = false;
    float fixedDt = 1.0f / 60.0f;
    std::optional<std::uint64_t> frames;
    app.add_option("--data-dir", dataDir, "Writable data folder (profile, cache, log)")
        ->capture_default_str();
    app.add_option("--content-dir", contentDir, "Packed content folder")->capture_default_str();
    app.add_flag("--headless", headless, "Run without a window or audio device");
    app.add_option("--fixed-dt", fixedDt, "Frame time in seconds for headless runs")
        ->check(CLI::Range(1e-4f, 1.0f))
        ->capture_default_str();
    app.add_option("--frames", frames, "Stop after this many frames");
    CLI11_PARSE(app, argc, argv);
    if (!headless) {
        std::fprintf(stderr,
                     "cadence: this build has no window back end yet; run with --headless\n");
        return 2;
    }

    cadence::Engine engine({.contentDir = contentDir, .dataDir = dataDir});
    const auto summary = engine.RunFixed(fixedDt, frames).Summarize();
    std::printf("frames: %zu\nframe_us_median: %.2f\nframe_us_p99: %.2f\nframe_us_max: %.2f\n",
                summary.frames, summary.medianUs, summary.p99Us, summary.maxUs);
    return 0;
}
