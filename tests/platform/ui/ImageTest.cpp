/*
 * Builds the draw list of a single image and checks its geometry: which columns its vertices stand
 * on, how much area its triangles cover and which part of the texture they show. Each test changes
 * the image's fields and then calls a helper that rebuilds the list, so no frame has to run in
 * between. The image starts at x = 100 and is 400 by 300, and the expected numbers follow from
 * that. Sprites come from the packed content, which must be present.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/UiAtlases.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// One image on a portrait canvas (one canvas unit a pixel), drawn from the packed UI atlas.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(test::PackedContent())) << "no packed content";
        Input::SetScreenSize(1080, 1920);
        GameObject& canvas = test::MakeCanvas("canvas", 0)->gameObject();
        image_ = test::MakeImage(canvas, "image", {0, 0}, {100, 200}, {400, 300});
        image_->SetSprite("UI", "panel");
        sprite_ = image_->resolvedSprite();
        // A fatal failure in SetUp skips the test body, so the tests can use the sprite without
        // checking it again.
        ASSERT_NE(sprite_, nullptr);
    }
    // Rebuilds the list on every call, so changes to the image show at once. The reference is to
    // the shared list, and the next call replaces its contents.
    const UiDrawList& Draw() {
        CanvasRenderer::Build(list_);
        return list_;
    }
    // The area the triangles cover, in square pixels.
    double Area() {
        double area = 0;
        const UiDrawList& list = Draw();
        for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3) {
            const glm::vec2 a = list.vertices()[list.indices()[i]].position;
            const glm::vec2 b = list.vertices()[list.indices()[i + 1]].position;
            const glm::vec2 c = list.vertices()[list.indices()[i + 2]].position;
            // Half the cross product of two edges is the triangle's area. The absolute value makes
            // the winding irrelevant, and overlapping triangles would be counted twice.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    // The distinct x positions are the image's column edges. They are compared as exact floats, so
    // the expected values must be exactly representable.
    std::set<float> Xs() {
        std::set<float> xs;
        for (const UiVertex& v : Draw().vertices())
            xs.insert(v.position.x);
        return xs;
    }

    test::TestEngine engine_{test::PackedContent()};
    Image* image_ = nullptr;
    const UiSprite* sprite_ = nullptr;
    UiDrawList list_;
};

TEST_F(ImageTest, NineSliceKeepsItsBordersAndShrinksThemWhenTooSmall) {
    image_->type = Image::Type::Sliced;
    image_->border = {40, 40, 40, 40};
    // Three by three cells with four vertices each; neighbouring cells do not share vertices.
    EXPECT_EQ(Draw().vertices().size(), 9u * 4);
    EXPECT_EQ(Xs(), (std::set<float>{100, 140, 460, 500}));
    // Texture columns: the sprite's edges and 40 of its 128 pixels in from them.
    std::set<float> us;
    for (const UiVertex& v : Draw().vertices())
        us.insert(v.uv.x);
    const float u0 = sprite_->uv.min.x;
    const float u1 = sprite_->uv.max.x;
    // The border takes the same 40 pixels from the texture, 40 / 128 = 0.3125 of the sprite's
    // width on the page, so the corners are not stretched.
    const float border = 40.0f / 128.0f * (u1 - u0);
    ASSERT_EQ(us.size(), 4u);
    EXPECT_NEAR(*us.begin(), u0, 1e-6f);
    EXPECT_NEAR(*std::next(us.begin()), u0 + border, 1e-6f);
    EXPECT_NEAR(*us.rbegin(), u1, 1e-6f);
    EXPECT_NEAR(Area(), 400.0 * 300.0, 0.5);

    // 60 wide: the two 40-unit borders shrink to 30 each and the middle column goes.
    image_->rectTransform()->sizeDelta = {60, 300};
    // The rectangle still starts at 100. With no middle column, two columns of three rows remain,
    // which gives the six cells counted below.
    EXPECT_EQ(Xs(), (std::set<float>{100, 130, 160}));
    EXPECT_EQ(Draw().vertices().size(), 6u * 4);
}

// Radial shares hold by area although the rectangle is not square. A true 45 degree sweep from the
// bottom centre would cover 150 * 150 / 2 = 11250, but an eighth must be 15000, a triangle of 200
// by 150. The sweep is thus scaled to the rectangle and an eighth ends at a corner.
TEST_F(ImageTest, FilledImagesCoverTheirShare) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        double share;  // of the rectangle's area
    };
    const Case cases[] = {
        {"horizontal quarter", Image::FillMethod::Horizontal, 0, 0.25f, 0.25},
        {"vertical from the top", Image::FillMethod::Vertical, 1, 0.6f, 0.6},
        {"radial eighth", Image::FillMethod::Radial360, 0, 0.125f, 0.125},
        {"radial quarter from the top", Image::FillMethod::Radial360, 2, 0.25f, 0.25},
        {"radial half from the left", Image::FillMethod::Radial360, 3, 0.5f, 0.5},
        {"radial whole", Image::FillMethod::Radial360, 1, 1.0f, 1.0},
        {"empty", Image::FillMethod::Radial360, 0, 0.0f, 0.0},
    };
    image_->type = Image::Type::Filled;
    for (const Case& c : cases) {
        image_->fillMethod = c.method;
        image_->fillOrigin = c.origin;
        image_->fillAmount = c.amount;
        EXPECT_NEAR(Area(), c.share * 400 * 300, 0.5) << c.name;
    }
    // A horizontal fill from the right keeps the right edge and its texture.
    image_->fillMethod = Image::FillMethod::Horizontal;
    // A quarter of 400 is 100 wide, so the fill spans 400 to 500, and its texture starts three
    // quarters of the way across the sprite: it is cut, not squeezed.
    image_->fillOrigin = 1;
    image_->fillAmount = 0.25f;
    EXPECT_EQ(Xs(), (std::set<float>{400, 500}));
    float umin = 1;
    for (const UiVertex& v : Draw().vertices())
        umin = std::min(umin, v.uv.x);
    EXPECT_NEAR(umin, sprite_->uv.min.x + 0.75f * sprite_->uv.width(), 1e-6f);
    // Clockwise from the top, a quarter lies right of the centre line.
    image_->fillMethod = Image::FillMethod::Radial360;
    image_->fillOrigin = 2;
    // The fill amount is still a quarter, and 300 is the centre, 100 + 400 / 2. A counterclockwise
    // sweep would reach further left.
    EXPECT_EQ(*Xs().begin(), 300.0f);
}

TEST_F(ImageTest, NativeSizeAspectAndMissingSprites) {
    image_->SetNativeSize();
    EXPECT_EQ(image_->rectTransform()->rect().size(), glm::vec2(128, 128));
    image_->rectTransform()->sizeDelta = {400, 100};
    image_->preserveAspect = true;
    // The sprite is square, so the height of 100 limits it. The spare 300 is split evenly, and the
    // square starts at 100 + 150 = 250.
    EXPECT_EQ(Xs(), (std::set<float>{250, 350})) << "a 100x100 square in the middle";

    // Starts capturing before the sprite is changed, so an error from either the change or the
    // drawing is counted. The list is built twice below, yet only one error may appear.
    test::LogCapture log;
    image_->SetSprite("UI", "no_such_sprite");
    EXPECT_EQ(Draw().batches().size(), 1u);
    EXPECT_EQ(Draw().batches()[0].texture, nullptr) << "drawn as a plain rectangle";
    EXPECT_EQ(log.errors().size(), 1u) << "reported once";
}

}  // namespace
}  // namespace cadence
