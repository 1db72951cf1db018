/*
 * Checks how sprites are looked up by name in their atlases and what a lookup gives when the name
 * is absent. A song icon falls back to DefIcon, while actor icons and song types give null. The
 * shared Instance is set when the component is added to its object and cleared once that object is
 * destroyed, so the tests run frames before they look at it after a change.
 */
#include "data/SpriteManager.h"

#include <gtest/gtest.h>

#include "data/SongDataManager.h"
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
    // Compares addresses: the fallback is DefIcon itself and not an equal copy.
    EXPECT_EQ(&sprites->GetIconSong("cover_unknown"), &sprites->DefIcon);
    ASSERT_NE(sprites->GetIconActor("icon_ball_classic"), nullptr);
    EXPECT_EQ(*sprites->GetIconActor("icon_ball_classic"),
              (Sprite{"IconActor", "icon_ball_classic"}));
    EXPECT_EQ(sprites->GetIconActor("cover_neon_avenue"), nullptr);  // other atlas
    ASSERT_NE(sprites->GetSongType(1), nullptr);
    EXPECT_EQ(*sprites->GetSongType(1), (Sprite{"Badges", "new"}));
    EXPECT_EQ(sprites->GetSongType(2), nullptr);

    GameObject::Destroy(object);
    engine.Frames(1);
    EXPECT_EQ(SpriteManager::Instance(), nullptr);
}

TEST(SpriteManagerTest, ShippedAtlasesHoldEverySongCoverAndSurviveSceneSwitches) {
    test::TestEngine engine(test::PackedContent());
    const SpriteManager& sprites = SpriteManager::CreateShipped();
    SongDataManager& songs = SongDataManager::Instance();
    songs.Reload();
    ASSERT_GT(songs.GetAllCount(), 0);
    for (int i = 0; i < songs.GetAllCount(); ++i) {
        const std::string& cover = songs.GetItemIndex(i).Cover;
        // Expecting the cover's own name catches a missing cover, since the fallback would come
        // back as DefIcon.
        EXPECT_EQ(sprites.GetIconSong(cover), (Sprite{"IconSongAtlas", cover}));
    }
    EXPECT_EQ(sprites.GetIconSong("cover_of_no_song"), (Sprite{"IconSongAtlas", "DefIcon"}));

    (*engine).scenes().LoadScene("Empty");
    engine.Frames(2);
    // The address must match as well, so a manager made anew after the switch would fail.
    EXPECT_EQ(SpriteManager::Instance(), &sprites);
}

TEST(SpriteManagerTest, AMissingPackedAtlasGivesNoSprites) {
    test::TestEngine engine;
    EXPECT_EQ(SpriteAtlas::Packed("NoSuchAtlas").GetSprite("DefIcon"), nullptr);
}

}  // namespace
}  // namespace cadence
