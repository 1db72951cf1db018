#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "RoundCommand.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/level/LevelDump.h"
#include "platform/Engine.h"

namespace {

// The packed content sits beside the binary (build/cadence, build/content/).
std::filesystem::path DefaultContentDir(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::canonical("/proc/self/exe", ec);
    const auto base = ec ? std::filesystem::absolute(argv0).parent_path() : self.parent_path();
    return base / "content";
}

// Prints the level a plain chart builds; a chart that does not parse fails.
int DumpLevel(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cadence: cannot read %s\n", file.c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto level = cadence::LevelDump::FromChart(text.str(), file);
    if (!level) return 1;
    std::cout << level->dump(2) << '\n';
    return 0;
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
    std::optional<int> song;
    std::string bot = "perfect";
    std::string revive = "decline";
    std::string report = "-";
    std::string chart;
    std::string dumpLevel;
    bool listSongs = false;
    app.add_option("--data-dir", dataDir, "Writable data folder (profile, cache, log)")
        ->capture_default_str();
    app.add_option("--content-dir", contentDir, "Packed content folder")->capture_default_str();
    app.add_flag("--headless", headless, "Run without a window or audio device");
    app.add_option("--fixed-dt", fixedDt, "Frame time in seconds for headless runs")
        ->check(CLI::Range(1e-4f, 1.0f))
        ->capture_default_str();
    app.add_option("--frames", frames, "Stop after this many frames");
    app.add_option("--song", song, "Play a round of this SongId (headless, autoplay)");
    app.add_option("--bot", bot,
                   "Autoplay: perfect, die-at=N (miss tile N of the road, counted from 0), "
                   "random or random:SEED")
        ->capture_default_str();
    app.add_option("--revive", revive, "What a death leads to")
        ->check(CLI::IsMember({"ticket", "decline"}))
        ->capture_default_str();
    app.add_option("--report", report, "Where the round's JSON report goes (- for stdout)")
        ->capture_default_str();
    app.add_option("--chart", chart, "Play this plain chart file instead of the packed one");
    app.add_option("--dump-level", dumpLevel, "Print the level a plain chart builds, as JSON");
    app.add_flag("--list-songs", listSongs, "Print SongId and Name of every song, one per line");
    CLI11_PARSE(app, argc, argv);

    if (!dumpLevel.empty()) return DumpLevel(dumpLevel);
    if (std::error_code ec; !std::filesystem::is_directory(contentDir, ec)) {
        std::fprintf(stderr,
                     "cadence: the content folder %s does not exist (build the content or "
                     "pass --content-dir)\n",
                     contentDir.c_str());
        return 1;
    }
    cadence::RegisterGameplayComponents();
    cadence::Engine engine({.contentDir = contentDir, .dataDir = dataDir});
    if (listSongs) return cadence::ListSongs();
    if (!headless) {
        std::fprintf(stderr,
                     "cadence: this build has no window back end yet; run with --headless\n");
        return 2;
    }
    if (song) {
        const auto options = cadence::AutoPlayBot::Parse(bot);
        if (!options) {
            std::fprintf(stderr, "cadence: unknown --bot %s\n", bot.c_str());
            return 2;
        }
        return cadence::RunRound(
            engine, {.songId = *song,
                     .bot = *options,
                     .revive = revive == "ticket" ? cadence::HeadlessRound::ReviveChoice::Ticket
                                                  : cadence::HeadlessRound::ReviveChoice::Decline,
                     .report = report,
                     .chartFile = chart,
                     .dt = fixedDt,
                     .maxFrames = frames});
    }
    const auto summary = engine.RunFixed(fixedDt, frames).Summarize();
    std::printf("frames: %zu\nframe_us_median: %.2f\nframe_us_p99: %.2f\nframe_us_max: %.2f\n",
                summary.frames, summary.medianUs, summary.p99Us, summary.maxUs);
    return 0;
}
