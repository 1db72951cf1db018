#include "data/SpriteManager.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(SpriteManagerTest, IconsComeFromTheirAtlasesWithASongFallback) {
    test::TestEngine engine;
    GameObject* object = GameObject::Create("SpriteManager");
    SpriteManager* sprites = object->AddComponent<SpriteManager>();
    ASSERT_EQ(SpriteManager::Instance(), sprites);
    sprites->IconSongAtlas = SpriteAtlas("IconSong", {"cover_neon_avenue", "cover_pixel_rush"});
    sprites->IconActorAtlas = SpriteAtlas("IconActor", {"icon_ball_classic"});
    sprites->DefIcon = Sprite{"IconSong", "cover_default"};
    sprites->SongTypeImage = {Sprite{"Badges", "hot"}, Sprite{"Badges", "new"}};

    EXPECT_EQ(sprites->GetIconSong("cover_pixel_rush"), (Sprite{"IconSong", "cover_pixel_rush"}));
    EXPECT_EQ(sprites->GetIconSong("cover_unknown"), sprites->DefIcon);
    EXPECT_EQ(sprites->GetIconActor("icon_ball_classic"),
              (Sprite{"IconActor", "icon_ball_classic"}));
    EXPECT_EQ(sprites->GetIconActor("cover_neon_avenue"), std::nullopt);  // other atlas
    EXPECT_EQ(sprites->GetSongType(1), (Sprite{"Badges", "new"}));
    EXPECT_EQ(sprites->GetSongType(2), std::nullopt);

    GameObject::Destroy(object);
    engine.Frames(1);
    EXPECT_EQ(SpriteManager::Instance(), nullptr);
}

}  // namespace
}  // namespace cadence
