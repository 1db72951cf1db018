// Cost of text: laying out a label of 40 glyphs with its glyphs not yet rasterised (cold)
// and already in the atlas (cached), the whole Arabic column of the language table, and a
// frame of a screen of 30 unchanged labels (what the UI pays each frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/text/Text.h"
#include "platform/text/TextLayouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Must stay above the BENCHMARK_CAPTURE lines: they take its c_str() during static initialisation,
// which runs in order of definition within a source file.
const std::string kLabel = "Slide right to move the ball, 120 coins!";  // 40 characters

// `resources` has to come before `layouter`, which is constructed from it; members are built in
// order of declaration and destroyed in reverse.
struct TextSetup {
    Resources resources{std::filesystem::path(CADENCE_CONTENT_DIR) / "Resources"};
    TextLayouter layouter{resources};
    TextStyle style;
    TextSetup() { style.fontSize = 28; }
};

void BM_LayoutLabelCold(benchmark::State& state) {
    TextSetup text;
    for (auto _ : state) {
        // Emptying the atlas on every pass makes each Layout rasterise its glyphs again, and the
        // pause keeps the emptying itself out of the measured time.
        state.PauseTiming();
        text.layouter.atlas().Clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(text.layouter.Layout(kLabel, text.style, {600, 60}));
    }
}
BENCHMARK(BM_LayoutLabelCold)->Unit(benchmark::kMicrosecond);

void BM_LayoutLabelCached(benchmark::State& state, const char* label) {
    TextSetup text;
    // This untimed layout puts the label's glyphs into the atlas, so the loop measures layout
    // without rasterising.
    text.layouter.Layout(label, text.style, {600, 60});
    for (auto _ : state)
        benchmark::DoNotOptimize(text.layouter.Layout(label, text.style, {600, 60}));
}
BENCHMARK_CAPTURE(BM_LayoutLabelCached, Latin, kLabel.c_str())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutLabelCached, Arabic, "اسحب إلى اليمين لتحريك الكرة واجمع 120 قطعة")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutLabelCached, Chinese,
                  "向右滑动来移动小球，收集一百二十枚金币，然后继续前进吧！")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutLabelCached, Thai, "ลากไปทางขวาเพื่อขยับลูกบอลและเก็บเหรียญ 120 เหรียญ")
    ->Unit(benchmark::kMicrosecond);

// Finds the table from this source file's own path, two levels up and then into assets/tables, so
// it reads the source tree and not the built content.
std::vector<std::string> ArabicTexts() {
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" /
                      "tables" / "Languages.tsv";
    std::ifstream in(file);
    std::vector<std::string> texts;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        std::istringstream cells(line);
        std::string key, english, arabic;
        // The first two lines are skipped as headers. The three reads must run in this order,
        // since each takes the next cell: a line with cells a, b, c, d adds c. A line with a
        // missing or empty third cell adds nothing.
        if (row >= 2 && std::getline(cells, key, '\t') && std::getline(cells, english, '\t') &&
            std::getline(cells, arabic, '\t') && !arabic.empty())
            texts.push_back(arabic);
    }
    return texts;
}

// Nothing is laid out beforehand, so the first pass also pays for rasterising. One iteration is
// the whole column, and the item count turns that into texts: 10 passes over 50 texts count as
// 500.
void BM_LayoutArabicColumn(benchmark::State& state) {
    TextSetup text;
    const std::vector<std::string> texts = ArabicTexts();
    for (auto _ : state)
        for (const std::string& line : texts)
            benchmark::DoNotOptimize(text.layouter.Layout(line, text.style, {600, 200}));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_LayoutArabicColumn)->Unit(benchmark::kMicrosecond);

void BM_ScreenOf30UnchangedLabels(benchmark::State& state) {
    test::TestEngine engine{std::filesystem::path(CADENCE_CONTENT_DIR)};
    // Set before the first Build, so that the untimed layout and the measured frames see the same
    // screen size.
    Input::SetScreenSize(1080, 1920);
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    const std::vector<std::string> texts = ArabicTexts();
    for (int i = 0; i < 30; ++i) {
        GameObject* o = GameObject::Create("label" + std::to_string(i), root);
        auto* rect = o->AddComponent<RectTransform>();
        // Labels step down by 60 from y = 900 to y = -840 for the last one; at a height of 56 they
        // leave a gap of 4 and do not overlap.
        rect->anchoredPosition = {0.0f, 900.0f - 60.0f * static_cast<float>(i)};
        rect->sizeDelta = {1000.0f, 56.0f};
        auto* label = o->AddComponent<Text>();
        label->fontSize = 36;
        // Even labels are Latin and odd ones Arabic, 15 of each. The remainder wraps round when
        // the table has fewer texts than there are labels.
        label->text = i % 2 == 0 ? kLabel : texts[static_cast<std::size_t>(i) % texts.size()];
    }
    UiDrawList list;
    CanvasRenderer::Build(list);  // the first frame lays every label out
    for (auto _ : state) {
        CanvasRenderer::Build(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
}
BENCHMARK(BM_ScreenOf30UnchangedLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
