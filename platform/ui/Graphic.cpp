/*
 * Turns shapes given in a widget's own space into screen-space geometry on the draw list. Corners
 * go through the context's matrix, texture coordinates pass unmapped, and the groups' opacity is
 * folded into one colour for the whole shape.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <array>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace cadence {

glm::u8vec4 UiFillContext::VertexColor(glm::vec4 color) const {
    color.a *= alpha;
    // The clamp keeps a bright tint within a byte, and adding 0.5 makes the cast round: 0.5 gives
    // 127.5 + 0.5 = 128.
    return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void UiFillContext::AddRect(const UiTexturePtr& texture, const UiRect& local, const UiRect& uv,
                            glm::vec4 color) const {
    if (local.empty()) return;
    const glm::vec2 corners[4] = {ToScreen(local.min), ToScreen({local.max.x, local.min.y}),
                                  ToScreen(local.max), ToScreen({local.min.x, local.max.y})};
    // uv's v runs down the image, own space's y up: the lower edge takes uv.max.y.
    const glm::vec2 uvs[4] = {{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min};
    list.AddQuad(texture, corners, uvs, VertexColor(color));
}

void UiFillContext::AddFan(const UiTexturePtr& texture, std::span<const glm::vec2> local,
                           std::span<const glm::vec2> uvs, glm::vec4 color) const {
    constexpr std::size_t kMostCorners = 16;
    std::array<glm::vec2, kMostCorners> screen{};
    // Corners past the sixteenth are dropped, and the uvs are cut to the same count.
    const std::size_t n = std::min(local.size(), kMostCorners);
    for (std::size_t i = 0; i < n; ++i)
        screen[i] = ToScreen(local[i]);
    list.AddFan(texture, std::span(screen.data(), n), uvs.first(std::min(n, uvs.size())),
                VertexColor(color));
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

}  // namespace cadence
