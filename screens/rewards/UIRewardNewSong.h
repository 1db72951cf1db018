#pragma once

#include <functional>
#include <optional>

#include "screens/core/UI.h"
#include "screens/core/UIAni.h"

namespace cadence {

class GameObject;
class SongData;

// The one-time gift of a new song over the result screen: the song is unlocked when the
// gift shows, its audio previews, and the player may play it at once.
class UIRewardNewSong : public UI {
public:
    static inline UIRewardNewSong* Instance = nullptr;

    SongData* mData = nullptr;
    // Runs once when the player chooses to play the gift.
    std::function<void()> OKAction;
    std::optional<UIAni> ani;
    GameObject* 歌名 = nullptr;
    GameObject* 歌曲作者 = nullptr;
    GameObject* 图标 = nullptr;
    GameObject* 新手引导 = nullptr;

    static UIRewardNewSong* ShowForSong(SongData* data);

    void ShowAction() override;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void Close();
    void Confirm();
};

}  // namespace cadence
