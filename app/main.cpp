/*
 * Turns the command line into one run of the game: options are parsed into locals, checked and
 * normalised, then components are registered, the engine is built and one mode takes over. The
 * modes are tested in a fixed order and each returns its own exit code: level dump, song list,
 * script, screenshot, headless round, window, and last a headless run of the whole game. When the
 * options fit several modes, the earlier one wins. Option values rejected after parsing exit with
 * 2, while a missing folder or unreadable chart exits with 1.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "GameSession.h"
#include "RoundCommand.h"
#include "ScratchFolder.h"
#include "ScriptCommand.h"
#include "StartupCommand.h"
#include "WindowCommand.h"
#include "content/ResourcesManager.h"
#include "data/SpriteManager.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/decorations/ChannelDebug.h"
#include "gameplay/level/LevelDump.h"
#include "platform/Engine.h"
#include "screens/localization/LocalizationComponents.h"
#include "services/AnalyticsServices.h"

namespace {

// The packed content sits beside the binary (build/cadence, build/content/).
std::filesystem::path DefaultContentDir(const char* argv0) {
    // The error_code overload reports failure instead of throwing, which allows the fallback to
    // argv[0]. canonical also resolves symlinks, so a link to the binary still leads to the
    // content beside the real file: /opt/game/cadence gives /opt/game/content.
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
    // Streaming an empty file sets the fail bit on `text`, but text.str() still returns an empty
    // string, so FromChart decides what an empty chart means.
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
    // The defaults have to be in place before the options are added, because capture_default_str
    // copies the current value into the help text. Parsing then writes into these same locals by
    // reference.
    std::string dataDir = cadence::Files::DefaultDataDir().string();
    std::string contentDir = DefaultContentDir(argv[0]).string();
    bool headless = false;
    float fixedDt = 1.0f / 60.0f;
    // The optionals keep "not given" apart from a real value: --song 0 still selects a song, since
    // the tests below ask whether a value is present, not whether it is non-zero.
    std::optional<std::uint64_t> frames;
    std::optional<std::uint32_t> jitter;
    // Read from a default Options so that the help shows the bot's own default and leaving the
    // option out changes nothing when the value is copied back after the bot is parsed.
    float fingerSpeed = cadence::AutoPlayBot::Options{}.fingerSpeed;
    std::optional<int> song;
    std::string bot = "perfect";
    std::string revive = "decline";
    std::string report = "-";
    std::string chart;
    std::string dumpLevel;
    bool listSongs = false;
    bool quitAfterStart = false;
    bool showFps = false;
    bool tuneDecorations = false;
    std::string contentUrl = cadence::ResourcesManager::ContentServer();
    std::string screenshot;
    float at = 0;
    std::string size = "720x1280";
    std::string capture;
    std::string script;
    std::string ads;
    // The option pointer is kept because the value alone cannot tell a default from the same path
    // typed by the user; count() can.
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "Writable data folder (profile, cache, log)")
            ->capture_default_str();
    app.add_option("--content-dir", contentDir, "Packed content folder")->capture_default_str();
    // No default shown: the build's server address is a setting the game does not display.
    app.add_option("--content-url", contentUrl,
                   "Base address of the content server (default: the build's setting)")
        ->check([](const std::string& url) {
            // A CLI11 check accepts by returning an empty string; any other string is the error
            // shown to the user.
            return url.starts_with("http://") || url.starts_with("https://")
                       ? std::string()
                       : std::string("must start with http:// or https://");
        });
    auto* headlessFlag =
        app.add_flag("--headless", headless, "Run without a window or audio device");
    app.add_option("--fixed-dt", fixedDt, "Frame time in seconds for headless runs")
        ->check(CLI::Range(1e-4f, 1.0f))
        ->capture_default_str();
    app.add_option("--jitter", jitter,
                   "Round frame times drawn from this seed (4-40 ms, some 100 ms stalls) instead "
                   "of --fixed-dt");
    app.add_option("--frames", frames, "Stop after this many frames");
    auto* songOption =
        app.add_option("--song", song,
                       "Play a round of this SongId: in a window after start-up (the player "
                       "steers unless --bot is given), or headless with the bot");
    auto* botOption =
        app.add_option("--bot", bot,
                       "Autoplay: perfect, die-at=N (miss tile N of the road, counted from 0), "
                       "guide-die=N (run into death N of the first-play guide once), "
                       "random or random:SEED")
            ->capture_default_str();
    app.add_option("--finger-speed", fingerSpeed,
                   "Fastest the autoplay finger moves, in screen widths per second (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--revive", revive, "What a death leads to")
        ->check(CLI::IsMember({"ticket", "decline"}))
        ->capture_default_str();
    app.add_option("--report", report, "Where the round's JSON report goes (- for stdout)")
        ->capture_default_str();
    app.add_option("--chart", chart, "Play this plain chart file instead of the packed one");
    app.add_option("--dump-level", dumpLevel, "Print the level a plain chart builds, as JSON");
    app.add_flag("--quit-after-start", quitAfterStart,
                 "Headless: stop once start-up reaches the menus or the first song, and say "
                 "how long it took")
        ->needs(headlessFlag);
    app.add_flag("--show-fps", showFps, "Show the frame rate in the top-left corner");
    app.add_flag("--tune-decorations", tuneDecorations,
                 "Show a panel that sets the beat decorations' channel and sensibility");
    app.add_flag("--list-songs", listSongs, "Print SongId and Name of every song, one per line");
    app.add_option("--screenshot", screenshot,
                   "With --song: write the frame at --at seconds of game time to this PNG, "
                   "with no window or display")
        ->needs(songOption);
    app.add_option("--at", at, "Game time of the screenshot, seconds")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--capture", capture,
                   "In a window with --frames: write the last frame shown to this PNG");
    app.add_option("--size", size, "Window or screenshot size in pixels, WIDTHxHEIGHT")
        ->capture_default_str();
    app.add_option("--script", script,
                   "Run this end-to-end script from start-up (headless or in a window) and "
                   "exit non-zero at the first line that fails")
        ->excludes(songOption);
    app.add_option("--ads", ads,
                   "The simulated advertisement network: off, or settings as key=value pairs "
                   "separated by commas (fill, init, load, show, display-fail, close-early, "
                   "revenue, seed; default: every load fills after 1 s, ads last 5 s)");
    // The macro returns from main on a parse error and also for --help and --version, so none of
    // these reaches the engine or touches a folder.
    CLI11_PARSE(app, argc, argv);

    // Comes before the content folder check and the engine, so a chart can be dumped without
    // packed content.
    if (!dumpLevel.empty()) return DumpLevel(dumpLevel);
    std::optional<cadence::SimulatedMediation::Options> adNetwork;
    // An empty adNetwork means the network is off. Every other text goes through Parse, including
    // the one left when the option is not given, so an empty result inside this block is always an
    // error, explained by `why`.
    if (ads != "off") {
        std::string why;
        adNetwork = cadence::SimulatedMediation::Parse(ads, why);
        if (!adNetwork) {
            std::fprintf(stderr, "cadence: --ads: %s\n", why.c_str());
            return 2;
        }
    }
    if (!contentUrl.ends_with("/")) contentUrl += "/";
    cadence::ResourcesManager::ContentServer() = contentUrl;
    // With an error_code, is_directory returns false rather than throwing, so a folder that cannot
    // be examined is handled like a missing one.
    if (std::error_code ec; !std::filesystem::is_directory(contentDir, ec)) {
        std::fprintf(stderr,
                     "cadence: the content folder %s does not exist (build the content or "
                     "pass --content-dir)\n",
                     contentDir.c_str());
        return 1;
    }
    // Songs are read through file:// addresses, which need whole paths.
    contentDir = std::filesystem::absolute(contentDir).string();
    dataDir = std::filesystem::absolute(dataDir).string();
    int width = 0;
    int height = 0;
    // sscanf returns how many numbers it read: "720x1280" gives 2, while "720" gives 1 and is
    // refused. The bounds accept 16 to 8192 on each side.
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 16 || height < 16 ||
        width > 8192 || height > 8192) {
        std::fprintf(stderr, "cadence: --size wants WIDTHxHEIGHT, got %s\n", size.c_str());
        return 2;
    }
    // A script never touches the player's own profile unless it is given a data folder.
    std::optional<cadence::ScratchFolder> scratch;
    if (!script.empty() && dataDirOption->count() == 0) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::fprintf(stderr, "cadence: no scratch data folder could be made\n");
            return 1;
        }
        dataDir = scratch->path().string();
    }
    cadence::RegisterGameplayComponents();
    cadence::ChannelDebug::SetShown(tuneDecorations);
    cadence::RegisterLocalizationComponents();
    cadence::RegisterStartupComponents();
    cadence::Engine engine({.contentDir = contentDir, .dataDir = dataDir});
    // Returns before the analytics are created, so listing songs starts none.
    if (listSongs) return cadence::ListSongs();
    cadence::SpriteManager::CreateShipped();
    // Declared after the engine so that it is destroyed first, while the engine it is attached to
    // still exists. This holds for every return below.
    cadence::AnalyticsServices analytics(cadence::AnalyticsServices::FromBuildSettings(dataDir));
    analytics.Attach(engine);
    analytics.Start();
    // Scripts leave before --bot is parsed and receive no bot or revive choice from the command
    // line.
    if (!script.empty())
        return cadence::RunScript(engine, {.file = script,
                                           .headless = headless,
                                           .dt = fixedDt,
                                           .width = width,
                                           .height = height,
                                           .ads = adNetwork});
    auto botOptions = cadence::AutoPlayBot::Parse(bot);
    if (!botOptions) {
        std::fprintf(stderr, "cadence: unknown --bot %s\n", bot.c_str());
        return 2;
    }
    // The speed is a separate option, so it replaces whatever Parse put there, for every kind of
    // bot.
    botOptions->fingerSpeed = fingerSpeed;
    // A chart needs all three conditions: --song 5 --headless passes, but adding --screenshot is
    // refused because that mode is not given the chart.
    if (!chart.empty() && !(song && headless && screenshot.empty())) {
        std::fprintf(stderr, "cadence: --chart plays a headless round: give --headless --song\n");
        return 2;
    }
    // Frames without a window outrun the network; they wait for it while a download runs.
    engine.SetNetworkPacing(headless || !screenshot.empty());
    // Tested before the headless round, so --screenshot wins when --headless is given too.
    if (song && !screenshot.empty())
        return cadence::RenderScreenshot(engine, {.songId = *song,
                                                  .bot = *botOptions,
                                                  .dt = fixedDt,
                                                  .file = screenshot,
                                                  .atSeconds = at,
                                                  .width = width,
                                                  .height = height});
    if (song && headless)
        return cadence::RunRound(
            engine, {.songId = *song,
                     .bot = *botOptions,
                     .revive = revive == "ticket" ? cadence::HeadlessRound::ReviveChoice::Ticket
                                                  : cadence::HeadlessRound::ReviveChoice::Decline,
                     .report = report,
                     .chartFile = chart,
                     .dt = fixedDt,
                     .jitter = jitter,
                     .maxFrames = frames});
    // botOptions always holds a value here, since "perfect" is the default. Only
    // botOption->count() shows whether the user asked for a bot; otherwise an empty optional is
    // passed and the player steers.
    if (!headless)
        return cadence::PlayInWindow(engine, {.songId = song,
                                              .bot = botOption->count() ? botOptions : std::nullopt,
                                              .width = width,
                                              .height = height,
                                              .frames = frames,
                                              .capture = capture,
                                              .showFps = showFps,
                                              .ads = adNetwork});
    // Reached only when headless and without a song. The session is named, not a temporary, so
    // that it stays alive while the engine runs the frames below.
    const cadence::GameSession game(engine, showFps, adNetwork);
    if (quitAfterStart) return cadence::RunUntilStarted(engine, fixedDt, frames);
    const auto summary = engine.RunFixed(fixedDt, frames).Summarize();
    std::printf("frames: %zu\nframe_us_median: %.2f\nframe_us_p99: %.2f\nframe_us_max: %.2f\n",
                summary.frames, summary.medianUs, summary.p99Us, summary.maxUs);
    return 0;
}
