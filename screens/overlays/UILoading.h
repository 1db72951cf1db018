#pragma once

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "content/ILoadingScreen.h"
#include "platform/Routine.h"
#include "screens/core/UI.h"

namespace cadence {

class Animator;
class GameObject;

// The loading screen of start-up and of every scene switch: a bar, a random tip and, when a
// song is loading, its cover and title with a way back to the menus. It is also what start-up
// and scene switches see as their loading screen, for as long as it lives.
class UILoading : public UI, public ILoadingScreen {
public:
    GameObject* 进度 = nullptr;  // filled image
    GameObject* 提示 = nullptr;
    GameObject* 进度显示 = nullptr;
    std::array<GameObject*, 2> 选项{};  // start-up look, song-loading look
    GameObject* 进度坐标点 = nullptr;
    GameObject* 返回按钮 = nullptr;
    GameObject* 歌曲作者 = nullptr;
    GameObject* 歌曲名字 = nullptr;
    GameObject* 歌曲图标 = nullptr;
    Animator* animator = nullptr;  // on the screen's own object
    float prePorgress = 0;
    // 0 until the loading screen has been shown once in this run, then 1.
    static inline int isFirst = 0;

    // After showing the back button, the song load has this long before the menus come back.
    static constexpr double kBackButtonDelay = 5;
    static constexpr double kGiveUpDelay = 15;

    // Moves the bar to `progress` at one unit a second; `action` runs when it arrives.
    void SetProgress(float progress, std::function<void()> action);
    void ShowBackBtn();
    void SetSongInfo();

    // What start-up and scene switches ask of it.
    void ShowLoading() override;
    void SetLoadingProgress(float progress, std::function<void()> finished) override {
        SetProgress(progress, std::move(finished));
    }
    void HideLoading() override;
    void ShowSongList() override;
    void HideSongList() override;

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    void WriteTexts(int percent);
    Routine TimeOut();
    Routine PlayEnterAnimation();

    std::mt19937 random_{std::random_device{}()};
    std::string tipKey_;  // the tip of this showing
    // Start-up and scene switches reach this screen while it lives.
    std::optional<Registration> registration_;
};

}  // namespace cadence
