#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/Routine.h"
#include "screens/core/UI.h"
#include "screens/core/UIAni.h"
#include "screens/result/ResultRecord.h"
#include "screens/rewards/IRewardHost.h"
#include "services/IAdRewarded.h"

namespace cadence {

class GameObject;
class SongData;
class UIItemTask;

// The end of every round: counts the score up, lights the stars, pays the accuracy coins,
// stores stars and best score, moves the round task on and offers five songs, the first as
// the next one (free when unlocked, else for a reward ticket or a rewarded video).
class UIGameResult : public UI, public IAdRewarded, public IRewardHost {
public:
    static inline UIGameResult* Instace = nullptr;
    static constexpr double kInterstitialDelay = 0.7;

    GameObject* 滚动 = nullptr;  // the recommended songs
    std::array<GameObject*, 3> 星星{};
    GameObject* 金币数量 = nullptr;
    GameObject* 分数 = nullptr;
    GameObject* 最高分 = nullptr;
    GameObject* 歌名 = nullptr;
    GameObject* 连击 = nullptr;
    GameObject* 击中 = nullptr;
    GameObject* 未击中 = nullptr;
    GameObject* 金币动画 = nullptr;
    UIItemTask* 任务 = nullptr;
    GameObject* 激励币按钮 = nullptr;
    std::optional<UIAni> ani;
    // The show animation passed its "Show" event: home, next and replay work from then on.
    bool isShowOver = false;
    float preStarCount = 0;
    SongData* Nextdata = nullptr;
    SongData* CurrentData = nullptr;
    std::vector<SongData*> songDatas;
    bool isDrag = false;

    bool isAddCoin() const { return record_.isAddCoin; }

    // Previews the next song and marks it as the one playing.
    void PlayMusic() override;
    void HideHost() override;
    void OnAdRewarded(bool rewarded, AdType type) override;
    void AdClick();

    void ShowAction() override { isShowOver = true; }
    void PlayAction(const std::string& ani) override;

    // The stars, accuracy coins and level size of the round just played.
    static int StarsEarned();
    static int GetHitAddCoin();

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void FillList();
    void ShowCurrencyBar();
    void ShowTexts();
    void ShowNextButtons();
    void ReportEnter();
    void CreditCoins();
    // Plays the hide animation on the way to another scene.
    void Leave();
    void OnHome();
    void OnNext();
    void OnRewardTicket();
    void OnReplay();
    Routine ResultSequence();
    Routine CountScore(int score);
    Routine ShowList();

    ResultRecord record_;
    std::vector<GameObject*> 广告按钮显示;
    std::vector<GameObject*> 通过显示;
    GameObject* 主界面按钮 = nullptr;
    std::array<GameObject*, 2> 下一关按钮{};
    GameObject* 新手引导 = nullptr;
    GameObject* 金币条 = nullptr;
    std::vector<GameObject*> cells_;
    // The reward screens reach this screen while it lives.
    std::optional<IRewardHost::Registration> hostRegistration_;
};

}  // namespace cadence
