#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "services/IAdRewarded.h"

namespace cadence {

class GameObject;
class SongData;

// One song row: cover, title, artist, its stars and a start button (through a rewarded
// video while the song is locked). Rows of the result screen's list play an entrance
// animation the first time they are used.
class UIItemSongBtn : public Component, public IAdRewarded {
public:
    SongData* mData = nullptr;
    std::string showUI;  // the host screen
    GameObject* 图标 = nullptr;
    GameObject* 歌名 = nullptr;
    GameObject* 作者 = nullptr;
    GameObject* 播放按钮 = nullptr;
    GameObject* 广告播放按钮 = nullptr;
    std::vector<GameObject*> 星星;
    GameObject* 结算动画 = nullptr;
    bool isFistPlayAni = false;

    static constexpr double kResultAniStep = 0.1;

    void RefreshData(SongData* song);
    // The entrance animation of the row at list position `i`, once per row.
    Routine PlayResultAni(int i);
    void OnAdRewarded(bool rewarded, AdType type) override;

protected:
    void Start() override;

private:
    // On first use: a row made by the pool has its layout's references only once it is
    // placed.
    void FindWidgets();
    void OnPlay();

    bool found_ = false;
};

}  // namespace cadence
