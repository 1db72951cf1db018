#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "services/AdNetwork.h"
#include "services/AdsManager.h"
#include "services/IAdRewarded.h"
#include "services/IAdScreens.h"

namespace cadence::test {

// A network whose state the test sets, counting what the manager asks of it.
struct ScriptedNetwork : AdNetwork {
    bool videoLoaded = false;
    bool interLoaded = true;
    int videoLoads = 0;
    int videoShows = 0;
    int interLoads = 0;
    std::vector<AdType> interShows;
    int bannerCreates = 0;
    int bannerShows = 0;
    int bannerHides = 0;

    void Ready() { initialized = true; }
    bool isAdVideoAvailable() override { return videoLoaded; }
    void cacheAdVideo() override { ++videoLoads; }
    void showAdVideo() override {
        ++videoShows;
        videoLoaded = false;
    }
    bool isInterstitialVideoAvailable() override { return interLoaded; }
    void cacheInterstitialVideo() override { ++interLoads; }
    void showInterstitialVideo(AdType type) override { interShows.push_back(type); }
    void cacheBanner() override { ++bannerCreates; }
    void showBanner() override { ++bannerShows; }
    void hideBanner() override { ++bannerHides; }
};

// Every answer a rewarded request got.
struct Asker : IAdRewarded {
    struct Answer {
        bool rewarded;
        AdType type;
        bool operator==(const Answer&) const = default;
    };
    std::vector<Answer> answers;
    void OnAdRewarded(bool rewarded, AdType type) override { answers.push_back({rewarded, type}); }
};

// What the manager showed of its own.
struct RecordedAdScreens : IAdScreens {
    bool waitShown = false;
    int waitHides = 0;
    std::vector<int> times;  // each change of the countdown's number
    std::vector<std::string> tips;

    void ShowWaitAd() override { waitShown = true; }
    void SetWaitAdTime(int seconds) override {
        if (times.empty() || times.back() != seconds) times.push_back(seconds);
    }
    void HideWaitAd() override {
        waitShown = false;
        ++waitHides;
    }
    void ShowTip(std::string_view key) override { tips.emplace_back(key); }

    Registration registration{*this};
};

// An advertisement manager on its own object of the test engine's world.
inline AdsManager& AddAdsManager(AdNetwork& network) {
    GameObject* object = GameObject::Create("AdsManager");
    World::Current().DontDestroyOnLoad(object);
    return *object->AddComponent<AdsManager>(network);
}

}  // namespace cadence::test
