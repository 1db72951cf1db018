#pragma once

#include <functional>
#include <string>

#include "data/LangEnum.h"

namespace cadence {

class SongData;

// The player's profile: the only way to persisted player data. Every property reads and
// writes the preference store under its fixed key at once; the statics below it are the
// process-wide state of the current run.
class DataManager {
public:
    enum class Currency { Coin, Skin, Reward };

    // Currencies: floats in the store, always changed by whole numbers.
    static float CoinCount();
    static void SetCoinCount(float value);
    static float SkinCount();
    static void SetSkinCount(float value);
    static float RewardCount();
    static void SetRewardCount(float value);
    static float StarCount();
    static void SetStarCount(float value);
    // Told after every change of one of the three currencies (the currency bar redraws).
    static void SetCurrencyObserver(std::function<void(Currency)> observer);

    static int SelectActor();
    static void SetSelectActor(int id);
    static int SelectRoad();
    static void SetSelectRoad(int id);
    static int SelectScene();
    static void SetSelectScene(int id);

    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);
    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);
    static bool IsVibrate();
    static void SetIsVibrate(bool on);
    // Vibrates the device, if the player allows it.
    static void Vibrate(int milliseconds);
    static float DragMoveSpeed();
    static void SetDragMoveSpeed(float speed);
    // Milliseconds; a fresh install reads -100, a delay set later stays as set.
    static int MusicDelayTime();
    static void SetMusicDelayTime(int milliseconds);
    static int SetVlaue();

    // The chosen language's name; with none stored, the device language when the language
    // table offers it ("Chinese" read as "ChineseSimplified"), else "English".
    static std::string Language();
    static void SetLanguage(const std::string& name);
    // Language() as a language; a stored name that is none reads as English (logged).
    static LangEnum SystemLanguage();

    static int LastSongID();
    static void SetLastSongID(int id);
    static int OpenSettlementCount();
    static void SetOpenSettlementCount(int count);
    static int ClickSettlementHomeCount();
    static void SetClickSettlementHomeCount(int count);
    static int OpenRate();
    static void SetOpenRate(int value);
    static int NewHand();
    // Writes only while the key does not exist yet: the first state set stays.
    static void SetNewHand(int value);
    static bool IsNewPlayer();
    static void SetIsNewPlayer(bool value);
    static bool IsGuideFirstEnterMain();
    static void SetIsGuideFirstEnterMain(bool value);
    static bool IsFirstStoreToMainGuide();
    static void SetIsFirstStoreToMainGuide(bool value);
    static bool IsShowFirstPopReward();
    static void SetIsShowFirstPopReward(bool value);
    static bool IsEnterSongList();
    static void SetIsEnterSongList(bool value);
    static std::string FirstOpenGameTime();
    static void SetFirstOpenGameTime(const std::string& shortDate);
    static int AdvShow();
    static void SetAdvShow(int value);
    static int ATTResult();
    static void SetATTResult(int value);
    // The shop's free packs: the local date-time text of the last free claim, "" for none.
    static std::string CurrentCoinRefreshTime();
    static void SetCurrentCoinRefreshTime(const std::string& stamp);
    static std::string CurrentRewardRefreshTime();
    static void SetCurrentRewardRefreshTime(const std::string& stamp);
    static int IsFirstEnterShop();
    static void SetIsFirstEnterShop(int value);
    // False on the very first launch, true on every later one (computed once per process).
    static bool IsNoFirstGame();

    static void SetPlayedSong(int songId);
    // The stored marker of a played song, or -1.
    static int GetUnlockAndPlayedSongID(int songId);

    // Process-wide state, not persisted.
    static inline SongData* mCurrentSong = nullptr;
    static inline int mCurrentSongStarNum = 0;
    static inline int CurrentPlaySongID = 0;
    static inline int CurrentDownSongID = 0;
    static inline int RecommendSongListIndex = 2;
    static inline int RecommendSongListInterval = 1;
    static inline int ArrowIndex = 0;
    static inline int sceneBlockId = 0;
    static inline bool ADNoModel = false;
    static inline bool IsDisableModel = false;

    // Forgets the cached first-launch answer; for tests that start a fresh profile.
    static void ResetProcessState();

private:
    static inline int mIsFirst = -1;
};

}  // namespace cadence
