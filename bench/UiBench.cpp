// The CPU cost of the UI in a frame, for a busy screen of about 200 widgets (40 rows of a
// sliced panel, an icon, a filled star bar, a button and a check mark, lined up by layout
// groups, half of them inside a clipped scroll view), on a 1080x1920 portrait screen:
// laying it out and building the frame's draw list, and hit-testing the pointer.
// The medians are over the measured frames; "batches" is the draw calls the GL pass makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr int kRows = 40;
constexpr int kFrames = 1000;

RectTransform* Widget(GameObject& parent, glm::vec2 size) {
    GameObject* o = GameObject::Create("w", &parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    return rt;
}

Image* Picture(GameObject& parent, glm::vec2 size, const char* sprite) {
    auto* image = Widget(parent, size)->gameObject().AddComponent<Image>();
    image->SetSprite("UI", sprite);
    return image;
}

// Two columns of 20 rows; the right one scrolls inside a mask.
struct BusyScreen {
    test::TestEngine engine{std::filesystem::path(CADENCE_CONTENT_DIR)};

    BusyScreen() {
        Input::SetScreenSize(1080, 1920);
        GameObject* root = GameObject::Create("canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->mode = CanvasScaler::Mode::Expand;
        GameObject& left = Column(*root, {0, 0});
        RectTransform* view = Widget(*root, {540, 1800});
        view->anchorMin = view->anchorMax = {0.75f, 0.5f};
        view->gameObject().AddComponent<RectMask>();
        view->gameObject().AddComponent<Image>()->color = {0.2f, 0.2f, 0.3f, 1};
        GameObject& right = Column(view->gameObject(), {0.5f, 0.5f});
        view->gameObject().AddComponent<ScrollRect>()->content = &right;
        for (int i = 0; i < kRows; ++i)
            Row(i < kRows / 2 ? left : right);
        engine.Frames(1);
    }

    GameObject& Column(GameObject& parent, glm::vec2 anchor) {
        RectTransform* column = Widget(parent, {540, 1800});
        column->anchorMin = column->anchorMax = column->pivot = anchor;
        auto* layout = column->gameObject().AddComponent<VerticalLayoutGroup>();
        layout->spacing = 10;
        layout->childAlignment = LayoutGroup::Alignment::UpperCenter;
        return column->gameObject();
    }

    void Row(GameObject& column) {
        Image* panel = Picture(column, {520, 80}, "row_normal");
        panel->type = Image::Type::Sliced;
        panel->border = {32, 32, 32, 32};
        GameObject& row = panel->gameObject();
        auto* layout = row.AddComponent<HorizontalLayoutGroup>();
        layout->spacing = 12;
        layout->childAlignment = LayoutGroup::Alignment::MiddleLeft;
        layout->padding = {16, 16, 0, 0};
        Picture(row, {64, 64}, "ui_music_note");
        Image* stars = Picture(row, {180, 48}, "progress_fill");
        stars->type = Image::Type::Filled;
        stars->fillAmount = 0.6f;
        Picture(row, {120, 56}, "button_primary")->gameObject().AddComponent<Button>();
        Picture(row, {56, 56}, "ui_check");
    }
};

double Median(std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_UiLayoutAndDrawList(benchmark::State& state) {
    BusyScreen screen;
    UiDrawList list;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CanvasRenderer::Build(list);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["us_median"] = Median(micros);
    state.counters["quads"] = static_cast<double>(list.vertices().size()) / 4.0;
    state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_UiLayoutAndDrawList)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
    BusyScreen screen;
    std::vector<double> micros;
    EventSystem& events = screen.engine->events();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(events.Raycast({800, 960}));
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["us_median"] = Median(micros);
}
BENCHMARK(BM_UiHitTest)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
