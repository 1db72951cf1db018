/*
 * Builds the geometry of a picture in one of four ways: whole, nine-slice, cut straight or swept
 * around the centre. Fill looks the sprite up once and hands it to the matching method, which
 * works out positions and texture coordinates from the same fractions so the picture stays aligned
 * with its shape. A missing sprite is not an error: the same geometry goes out with a null texture
 * and full-range coordinates.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAtlases.h"

namespace cadence {
namespace {

const UiRect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

UiTexturePtr TextureOf(const UiSprite* s) {
    return s ? s->texture : nullptr;
}

UiRect UvOf(const UiSprite* s) {
    return s ? s->uv : kWholeTexture;
}

// Where a point of `rect` (in its fractions, y up) falls in `uv` (v down).
glm::vec2 UvAt(const UiRect& uv, glm::vec2 fraction) {
    return {uv.min.x + uv.width() * fraction.x, uv.max.y - uv.height() * fraction.y};
}

// The point on the square [-1, 1]^2's edge in the direction `angle` (radians).
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component pushes the unit vector out to the square: at 45 degrees
    // (0.707, 0.707) becomes (1, 1). That component is at least about 0.707, so the divisor cannot
    // be zero.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

// Assigned in place, so a row showing another picture reuses the names' memory.
void Image::SetSprite(std::string_view atlasName, std::string_view spriteName) {
    atlas = atlasName;
    sprite = spriteName;
}

const UiSprite* Image::resolvedSprite() const {
    if (atlas.empty() || sprite.empty() || !UiAtlases::HasCurrent()) return nullptr;
    // A failed lookup is kept too, so null stays the answer until one of the names changes. Empty
    // names returned above, so the cache's initial empty names cannot match here.
    if (cache_.atlas != atlas || cache_.sprite != sprite) {
        // Assigned in place, so the names reuse the cache's memory.
        cache_.found = UiAtlases::Current().Find(atlas, sprite);
        cache_.atlas = atlas;
        cache_.sprite = sprite;
    }
    return cache_.found;
}

void Image::SetNativeSize() {
    const UiSprite* s = resolvedSprite();
    RectTransform* rt = rectTransform();
    if (s && rt) rt->SetSize(s->pixelSize / std::max(0.0001f, pixelsPerUnit));
}

void Image::Fill(const UiFillContext& context) const {
    const UiSprite* s = resolvedSprite();
    switch (type) {
        case Type::Simple:
            return FillSimple(context, s);
        case Type::Sliced:
            return FillSliced(context, s);
        case Type::Filled:
            if (fillMethod == FillMethod::Radial360) return FillRadial(context, s);
            return FillLinear(context, s);
    }
}

void Image::FillSimple(const UiFillContext& context, const UiSprite* s) const {
    UiRect r = context.rect;
    if (preserveAspect && s && s->pixelSize.x > 0 && s->pixelSize.y > 0) {
        const float aspect = s->pixelSize.x / s->pixelSize.y;
        glm::vec2 size = r.size();
        // Shrinks whichever side is too long for the sprite. A 200x100 sprite (aspect 2) in a
        // 300x100 rectangle has 3 > 2, so the width drops to 200 and the result is centred.
        if (size.x / std::max(0.0001f, size.y) > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        r = {r.center() - size * 0.5f, r.center() + size * 0.5f};
    }
    context.AddRect(TextureOf(s), r, UvOf(s), drawColor());
}

void Image::FillSliced(const UiFillContext& context, const UiSprite* s) const {
    const UiRect& r = context.rect;
    const UiRect uv = UvOf(s);
    // Without a sprite, a size of 1 keeps the border divisions below defined.
    const glm::vec2 spritePixels = s ? s->pixelSize : glm::vec2(1.0f);
    // Borders in canvas units, shrunk together when the rectangle is smaller than they are.
    glm::vec2 lo(border.x, border.y);
    glm::vec2 hi(border.z, border.w);
    lo /= std::max(0.0001f, pixelsPerUnit);
    hi /= std::max(0.0001f, pixelsPerUnit);
    for (int axis = 0; axis < 2; ++axis) {
        const float total = lo[axis] + hi[axis];
        // Borders of 30 and 10 in a width of 20 shrink by 0.5 to 15 and 5, which leaves the middle
        // no width but stops the corners overlapping. The test for a positive total avoids
        // dividing by zero when there are no borders.
        if (total > r.size()[axis] && total > 0) {
            const float shrink = r.size()[axis] / total;
            lo[axis] *= shrink;
            hi[axis] *= shrink;
        }
    }
    const float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
    // Texture fractions use the full border in sprite pixels, not the shrunk one, so a squeezed
    // corner still shows its whole part of the picture.
    const float fx[4] = {0, border.x / spritePixels.x, 1 - border.z / spritePixels.x, 1};
    const float fy[4] = {0, border.y / spritePixels.y, 1 - border.w / spritePixels.y, 1};
    const UiTexturePtr texture = TextureOf(s);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const UiRect cell{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
            // Rows count from the bottom while v runs down, so the smaller v comes from the cell's
            // upper edge, row + 1.
            const glm::vec2 a = UvAt(uv, {fx[col], fy[row + 1]});
            const glm::vec2 b = UvAt(uv, {fx[col + 1], fy[row]});
            context.AddRect(texture, cell, {a, b}, drawColor());
        }
}

void Image::FillLinear(const UiFillContext& context, const UiSprite* s) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Any origin other than 1 fills from the left or bottom.
    const bool fromEnd = fillOrigin == 1;
    UiRect r = context.rect;
    glm::vec2 fracLo(0.0f), fracHi(1.0f);
    if (fromEnd) {
        // The rectangle and its fractions are cut by the same share, so the picture is cropped,
        // not squeezed. With amount 0.25 and a width of 200, the last 50 units show fractions 0.75
        // to 1.
        r.min[axis] = r.max[axis] - r.size()[axis] * amount;
        fracLo[axis] = 1 - amount;
    } else {
        r.max[axis] = r.min[axis] + r.size()[axis] * amount;
        fracHi[axis] = amount;
    }
    const UiRect uv = UvOf(s);
    const glm::vec2 a = UvAt(uv, {fracLo.x, fracHi.y});
    const glm::vec2 b = UvAt(uv, {fracHi.x, fracLo.y});
    context.AddRect(TextureOf(s), r, {a, b}, drawColor());
}

void Image::FillRadial(const UiFillContext& context, const UiSprite* s) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    constexpr float kPi = std::numbers::pi_v<float>;
    // Origins 0 to 3 give -90, 0, 90 and 180 degrees: bottom, right, top, left.
    const float start = (-0.5f + 0.5f * static_cast<float>(std::clamp(fillOrigin, 0, 3))) * kPi;
    const float sweep = amount * 2 * kPi * (fillClockwise ? -1.0f : 1.0f);
    // The fan: the centre, the sweep's start on the edge, every corner it passes, its end.
    std::array<glm::vec2, 8> square{};
    // A full turn needs seven points (centre, start, four corners, end), which fits the eight
    // slots.
    std::size_t n = 0;
    // With the centre first, each triangle spans out from it, so sweeps beyond half a turn fill
    // correctly although their outline is not convex.
    square[n++] = glm::vec2(0.0f);
    square[n++] = SquareEdge(start);
    const float step = kPi / 2;
    // Corners lie at odd multiples of 45 degrees. This finds one near the start, and the loops
    // below step to the first strictly beyond it in the sweep's direction. Half a turn clockwise
    // from -90 passes -135 and -225, then ends at -270, the top.
    float corner = std::floor((start - kPi / 4) / step) * step + kPi / 4;
    if (fillClockwise) {
        while (corner >= start)
            corner -= step;
        for (; corner > start + sweep; corner -= step)
            square[n++] = SquareEdge(corner);
    } else {
        while (corner <= start)
            corner += step;
        for (; corner < start + sweep; corner += step)
            square[n++] = SquareEdge(corner);
    }
    square[n++] = SquareEdge(start + sweep);
    const UiRect& r = context.rect;
    const UiRect uv = UvOf(s);
    std::array<glm::vec2, 8> local{};
    std::array<glm::vec2, 8> uvs{};
    for (std::size_t i = 0; i < n; ++i) {
        // Maps the square's -1..1 to fractions 0..1, so a rectangle that is not square stretches
        // the sweep with it.
        const glm::vec2 fraction = square[i] * 0.5f + 0.5f;
        local[i] = r.min + r.size() * fraction;
        uvs[i] = UvAt(uv, fraction);
    }
    context.AddFan(TextureOf(s), std::span(local.data(), n), std::span(uvs.data(), n), drawColor());
}

}  // namespace cadence
