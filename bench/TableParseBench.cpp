// Parsing speed of note charts: a generated 10,000-row chart with every chart column, read
// from memory and from a file, and turned into a level. scripts/bench-table-parse.sh runs
// pandas.read_csv beside it.
//   --write-chart=PATH  writes the chart and exits
//   --chart=PATH        reads this chart file instead of writing a temporary one
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableParser.h"
#include "gameplay/chart/LevelBuilder.h"
#include "gameplay/chart/MusicNoteData.h"

namespace {

using cadence::MusicNoteData;
using cadence::TableParser;

// Parse compares its result with this count and Report multiplies by it, so a file given with
// --chart must hold exactly 10,000 data rows, or its benchmark reports an error.
constexpr int kRows = 10000;

// A fixed linear congruential sequence, so every run and every tool sees the same chart.
class Sequence {
public:
    // Returns a value in [0, bound), so `bound` must not be 0. The state wraps modulo 2^64 through
    // unsigned arithmetic.
    std::uint32_t Next(std::uint32_t bound) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a sequence repeat after short periods, so the top 31 bits feed the
        // remainder.
        return static_cast<std::uint32_t>(state_ >> 33) % bound;
    }

private:
    std::uint64_t state_ = 20240601;
};

std::string MakeChart(int rows) {
    // Repeated values act as weights: a draw gives kind 2 four times in 11 and kind 0 twice in 11,
    // and an item cell stays empty half of the time.
    static const int kKinds[] = {2, 2, 2, 2, 6, 7, 0, 0, 3, 4, 5};
    static const char* const kItems[] = {"", "", "", "coin", "star", "gem"};
    static const char* const kNodes[] = {"None", "None", "None", "RoadCube"};
    Sequence random;
    std::ostringstream out;
    out << "位置\t开始\t结束\t时长\t道具\t条件\t动作\t音效\t音量\t类型\t炮\t节点\t目标\t变色\t事件"
           "\t皮肤\r\n";
    out << "Line\tStartTime\tEndTime\tDuration\tItem\tCondition\tAction\tSoundEffects\tVolume"
           "\tIsHit\tGunbolt\teType\tbossTargetNum\tdiscolor\tEvent\tSkin\r\n";
    std::uint32_t time = 1000;
    char line[256];
    for (int row = 0; row < rows; ++row) {
        // Gaps run from 150 to 599, so the first row starts between 1150 and 1599 and start times
        // only rise. 10,000 rows stay below 6,000,000, well inside 32 bits.
        time += 150 + random.Next(450);
        const int kind = kKinds[random.Next(std::size(kKinds))];
        // Only kinds 2 and 0 can be long, one in ten of them. A long row at 2000 with length 500
        // ends at 2500; other rows write 0 for both end and duration.
        const bool isLong = (kind == 2 || kind == 0) && random.Next(10) == 0;
        const std::uint32_t length = isLong ? 500 + random.Next(1500) : 0;
        const std::uint32_t end = isLong ? time + length : 0;
        // The arguments must keep the order of the 16 header columns. StartTime takes two of them,
        // so 2000 and 7 print as 2000.7.
        std::snprintf(line, sizeof line,
                      "%u\t%u.%u\t%u\t%u\t%s\t%s\t%s\t%u\t0.%u\t%d\t%s\t%s\t%u\t%s\t%u\t%u\r\n",
                      156 + random.Next(201), time, random.Next(10), end, length,
                      kItems[random.Next(std::size(kItems))], random.Next(20) == 0 ? "c1" : "",
                      random.Next(8) == 0 ? "jump" : "", random.Next(4), 5 + random.Next(5), kind,
                      random.Next(50) == 0 ? "g1" : "", kNodes[random.Next(std::size(kNodes))],
                      random.Next(3), random.Next(6) == 0 ? "0.5" : "0", random.Next(2),
                      random.Next(30) == 0 ? 2001 + random.Next(5) : 0);
        out << line;
    }
    return out.str();
}

// Binary mode keeps the CRLF line ends, so the bytes read match the size asked for. file_size
// throws when the path does not exist.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::filesystem::file_size(path), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Benchmark functions receive only their state, so main leaves the path here before it runs them.
std::filesystem::path& ChartPath() {
    static std::filesystem::path path;
    return path;
}

// Freeing the parsed notes also falls into the caller's timed loop, as they live only inside this
// call.
void Parse(benchmark::State& state, std::string_view text) {
    const auto notes = TableParser::ParseValue<MusicNoteData>(text);
    if (!notes || notes->size() != kRows) state.SkipWithError("chart did not parse");
    benchmark::DoNotOptimize(notes);
}

void Report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                  benchmark::Counter::kIsRate);
}

void BM_ParseChart(benchmark::State& state) {
    const std::string text = MakeChart(kRows);
    for (auto _ : state)
        Parse(state, text);
    Report(state, text.size());
}
BENCHMARK(BM_ParseChart)->Unit(benchmark::kMillisecond);

// The whole chart-to-level step of entering a song: parse, classify, spans, side tiles.
void BM_BuildLevel(benchmark::State& state) {
    const std::string text = MakeChart(kRows);
    for (auto _ : state) {
        // A fresh object for each pass keeps one build's output from reaching the next.
        cadence::LevelNodes param;
        const auto nodes = cadence::LevelBuilder::BuildNodes(text, "bench", param);
        // A built level has one node more than the chart has rows, here 10,001.
        if (!nodes || nodes->size() != kRows + 1) state.SkipWithError("chart did not build");
        benchmark::DoNotOptimize(param);
    }
    Report(state, text.size());
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond);

// Reading the file each time, as pandas.read_csv does.
void BM_ParseChartFile(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = ReadFile(ChartPath());
        bytes = text.size();
        Parse(state, text);
    }
    Report(state, bytes);
}
BENCHMARK(BM_ParseChartFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    std::filesystem::path writeTo;
    // The two chart options are taken out first, because ReportUnrecognizedArguments would reject
    // them below. argv[0] matches neither and stays first in `rest`, where Initialize expects the
    // program name.
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--write-chart="))
            writeTo = arg.substr(std::string_view("--write-chart=").size());
        else if (arg.starts_with("--chart="))
            ChartPath() = arg.substr(std::string_view("--chart=").size());
        else
            rest.push_back(argv[i]);
    }
    if (!writeTo.empty()) return WriteFile(writeTo, MakeChart(kRows)) ? 0 : 1;

    // Noted before the path is filled in, so that only a chart written here is deleted at the end,
    // never one named by the caller.
    const bool temporary = ChartPath().empty();
    if (temporary) {
        ChartPath() = std::filesystem::temp_directory_path() / "cadence-bench-chart.tsv";
        if (!WriteFile(ChartPath(), MakeChart(kRows))) return 1;
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (temporary) std::filesystem::remove(ChartPath());
    return 0;
}
