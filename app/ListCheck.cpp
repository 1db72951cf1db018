/*
 * Looks through the event system's canvases for active recycling lists and compares their rows
 * with the stretch of view they should fill. Everything is measured in screen pixels along the
 * scroll axis, so layout distances are scaled first. The first fault becomes the answer, prefixed
 * with the list and its screen.
 */
#include "ListCheck.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "WidgetFinder.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ScrollRect.h"

namespace cadence {
namespace {

// Half a pixel either way is rounding.
constexpr float kTolerance = 0.5f;

UiRect OnScreen(const RectTransform& rt) {
    return TransformBounds(rt.LocalToScreen(), rt.rect());
}

std::string Where(const GameObject& view) {
    return view.name() + " on " + WidgetFinder::ScreenOf(view).name();
}

std::string Span(const char* what, float from, float to) {
    char text[64];
    std::snprintf(text, sizeof text, "%s at %.0f..%.0f px", what, from, to);
    return text;
}

// In screen pixels along the list's axis.
std::string RowFault(const RecyclingScrollList& list, const ScrollRect& scroll) {
    const RectTransform* content = scroll.contentRect();
    const RectTransform* view = scroll.viewRect();
    if (!content || !view || view->rect().empty()) return {};
    // Index into the vectors: 1 is y, 0 is x. A list that scrolls both ways is checked as
    // vertical.
    const int a = scroll.vertical ? 1 : 0;
    const UiRect shown = OnScreen(*view);
    // Screen pixels per layout unit: a view 400 units long shown over 800 px gives 2, so a spacing
    // of 10 counts as 20 px.
    const float scale = shown.size()[a] / view->rect().size()[a];
    const UiRect bounds = OnScreen(*content);
    // Vertical lists start at the top, horizontal ones at the left.
    const float padLow = (a == 1 ? list.paddingEnd : list.paddingStart) * scale;
    // Screen y grows upwards, so a vertical list's start padding lies at the high end.
    const float padHigh = (a == 1 ? list.paddingStart : list.paddingEnd) * scale;
    // From `lo` to `hi` is the part of the view where rows are due: the view cut to the content
    // without its padding.
    const float lo = std::max(shown.min[a], bounds.min[a] + padLow);
    const float hi = std::min(shown.max[a], bounds.max[a] - padHigh);
    if (hi <= lo) return {};
    std::vector<std::pair<float, float>> rows;
    for (std::size_t i = 0; i < content->gameObject().childCount(); ++i) {
        const GameObject* cell = content->gameObject().child(i);
        const RectTransform* rt = cell->GetComponent<RectTransform>();
        // Inactive cells and cells being destroyed do not count as cover.
        if (!cell->activeSelf() || cell->isDestroying() || !rt) continue;
        const UiRect r = OnScreen(*rt);
        if (r.max[a] > lo && r.min[a] < hi) rows.emplace_back(r.min[a], r.max[a]);
    }
    std::sort(rows.begin(), rows.end());
    const float slack = kTolerance + list.spacing * scale;
    // Sweeps upwards from `lo`. With a spacing of 10 px the slack is 10.5: after a row ending at
    // 100, one starting at 110 passes, while one at 112 reports "no row at 100..112 px".
    float reached = lo;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first row is exempt, since the view's edge may cut through it and it then starts
        // below `lo`.
        if (i > 0 && rows[i].first < reached - kTolerance)
            return Span("rows overlap", rows[i].first, reached);
        if (rows[i].first > reached + slack) return Span("no row", reached, rows[i].first);
        reached = std::max(reached, rows[i].second);
    }
    // Catches a gap after the last row, and also a view with no rows at all, where `reached` is
    // still `lo`.
    if (hi > reached + slack) return Span("no row", reached, hi);
    return {};
}

}  // namespace

std::string ListCheck::Faults() {
    std::string fault;
    for (Canvas* canvas : EventSystem::Current().canvases())
        WalkCanvas(
            *canvas,
            [&](const UiNode& node) {
                const auto* list = node.object.GetComponent<RecyclingScrollList>();
                const auto* scroll = node.object.GetComponent<ScrollRect>();
                // The walk goes on after a fault, but later lists are skipped so the first report
                // stands.
                if (!fault.empty() || !list || !scroll || !list->isActiveAndEnabled()) return;
                if (std::string rows = RowFault(*list, *scroll); !rows.empty())
                    fault = Where(node.object) + ": " + rows;
            },
            [](const UiNode&) {});
    return fault;
}

}  // namespace cadence
