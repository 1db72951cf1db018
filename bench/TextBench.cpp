// Cost of text: laying out a label of 40 glyphs with its glyphs not yet rasterised (cold)
// and already in the atlas (cached), and the whole Arabic column of the language table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/text/TextLayouter.h"

namespace cadence {
namespace {

const std::string kLabel = "Slide right to move the ball, 120 coins!";  // 40 characters

struct TextSetup {
    Resources resources{std::filesystem::path(CADENCE_CONTENT_DIR) / "Resources"};
    TextLayouter layouter{resources};
    TextStyle style;
    TextSetup() { style.fontSize = 28; }
};

void BM_LayoutLabelCold(benchmark::State& state) {
    TextSetup text;
    for (auto _ : state) {
        state.PauseTiming();
        text.layouter.atlas().Clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(text.layouter.Layout(kLabel, text.style, {600, 60}));
    }
}
BENCHMARK(BM_LayoutLabelCold)->Unit(benchmark::kMicrosecond);

void BM_LayoutLabelCached(benchmark::State& state) {
    TextSetup text;
    text.layouter.Layout(kLabel, text.style, {600, 60});
    for (auto _ : state)
        benchmark::DoNotOptimize(text.layouter.Layout(kLabel, text.style, {600, 60}));
}
BENCHMARK(BM_LayoutLabelCached)->Unit(benchmark::kMicrosecond);

std::vector<std::string> ArabicTexts() {
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" /
                      "tables" / "Languages.tsv";
    std::ifstream in(file);
    std::vector<std::string> texts;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        std::istringstream cells(line);
        std::string key, english, arabic;
        if (row >= 2 && std::getline(cells, key, '\t') && std::getline(cells, english, '\t') &&
            std::getline(cells, arabic, '\t') && !arabic.empty())
            texts.push_back(arabic);
    }
    return texts;
}

void BM_LayoutArabicColumn(benchmark::State& state) {
    TextSetup text;
    const std::vector<std::string> texts = ArabicTexts();
    for (auto _ : state)
        for (const std::string& line : texts)
            benchmark::DoNotOptimize(text.layouter.Layout(line, text.style, {600, 200}));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_LayoutArabicColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
