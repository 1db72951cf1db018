/*
 * Maps each profile property to a fixed key and a default in the current preference store. Getters
 * keep no copy, so a change is visible to the next read, and a missing key reads as the default
 * given here. Changes to three currencies also pass through one helper that notifies a single
 * observer. Only the first-launch answer is cached, because working it out changes the store.
 * Nothing here takes a lock around the shared statics.
 */
#include "data/DataManager.h"

#include <algorithm>

#include "data/OfferedLanguages.h"
#include "data/ShortDate.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace cadence {
namespace {

// Looked up on each call, so the accessors follow whichever store is current.
Preferences& Store() {
    return Preferences::Current();
}

// Integer flags: some read true only at exactly 1, others at any positive value.
bool FlagIsOne(std::string_view key, int defaultValue) {
    // A stored 2 is false here but true in FlagIsPositive, so swapping the two helpers changes how
    // existing profiles read.
    return Store().GetInt(key, defaultValue) == 1;
}
bool FlagIsPositive(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue) > 0;
}
void SetFlag(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

// A static inside a function is built on first use, so it exists even for a caller that runs
// during static initialisation. It is empty until an observer is set.
std::function<void(DataManager::Currency)>& CurrencyObserver() {
    static std::function<void(DataManager::Currency)> observer;
    return observer;
}

void SetCurrency(std::string_view key, float value, DataManager::Currency currency) {
    // The value is stored before the call, so an observer that reads the getter sees the new
    // amount. The call is made even when the value is unchanged.
    Store().SetFloat(key, value);
    if (CurrencyObserver()) CurrencyObserver()(currency);
}

}  // namespace

float DataManager::CoinCount() {
    return Store().GetFloat("CoinCount", 0);
}
void DataManager::SetCoinCount(float v) {
    SetCurrency("CoinCount", v, Currency::Coin);
}
float DataManager::SkinCount() {
    return Store().GetFloat("SkinCount", 0);
}
void DataManager::SetSkinCount(float v) {
    SetCurrency("SkinCount", v, Currency::Skin);
}
float DataManager::RewardCount() {
    // The key differs from the property name. It must match the setter's, and renaming it would
    // lose stored balances.
    return Store().GetFloat("RewardCountCoin", 0);
}
void DataManager::SetRewardCount(float v) {
    SetCurrency("RewardCountCoin", v, Currency::Reward);
}
float DataManager::StarCount() {
    return Store().GetFloat("StarCount", 0);
}
void DataManager::SetStarCount(float v) {
    // Written directly: stars have no Currency value, so the observer is not told.
    Store().SetFloat("StarCount", v);
}
void DataManager::SetCurrencyObserver(std::function<void(Currency)> observer) {
    CurrencyObserver() = std::move(observer);
}

int DataManager::SelectActor() {
    // The defaults 1000, 2000 and 3000 are the first ids of the ball, road and scene ranges, so a
    // new profile has one of each selected.
    return Store().GetInt("SelectActor", 1000);
}
void DataManager::SetSelectActor(int id) {
    Store().SetInt("SelectActor", id);
}
int DataManager::SelectRoad() {
    return Store().GetInt("SelectRoad", 2000);
}
void DataManager::SetSelectRoad(int id) {
    Store().SetInt("SelectRoad", id);
}
int DataManager::SelectScene() {
    return Store().GetInt("SelectScene", 3000);
}
void DataManager::SetSelectScene(int id) {
    Store().SetInt("SelectScene", id);
}

bool DataManager::IsMusicOn() {
    // Music and sound are stored as floats while vibration is an integer; getter and setter must
    // keep the same type. Only exactly 1 counts as on.
    return Store().GetFloat("IsMusicOn", 1.0f) == 1.0f;
}
void DataManager::SetIsMusicOn(bool on) {
    Store().SetFloat("IsMusicOn", on ? 1.0f : 0.0f);
}
bool DataManager::IsSoundOn() {
    return Store().GetFloat("IsSoundOn", 1.0f) == 1.0f;
}
void DataManager::SetIsSoundOn(bool on) {
    Store().SetFloat("IsSoundOn", on ? 1.0f : 0.0f);
}
bool DataManager::IsVibrate() {
    return FlagIsOne("IsVibrate", 1);
}
void DataManager::SetIsVibrate(bool on) {
    SetFlag("IsVibrate", on);
}
void DataManager::Vibrate(int milliseconds) {
    if (IsVibrate()) Device::Vibrate(milliseconds);
}
float DataManager::DragMoveSpeed() {
    return Store().GetFloat("DragMoveSpeed", 7.0f);
}
void DataManager::SetDragMoveSpeed(float speed) {
    Store().SetFloat("DragMoveSpeed", speed);
}

int DataManager::MusicDelayTime() {
    // The SetVlaue key marks that the default was written. While it is 0, this read replaces the
    // stored delay with -100, so read the delay once before setting another. Afterwards the marker
    // is 1 and the stored delay is returned as it is.
    if (SetVlaue() == 0) {
        Store().SetInt("MusicDelayTime", -100);
        Store().SetInt("SetVlaue", 1);
    }
    return Store().GetInt("MusicDelayTime", -100);
}
void DataManager::SetMusicDelayTime(int ms) {
    Store().SetInt("MusicDelayTime", ms);
}
int DataManager::SetVlaue() {
    return Store().GetInt("SetVlaue", 0);
}

std::string DataManager::Language() {
    std::string stored = Store().GetString("Language");
    // An empty stored name counts as no choice. The fallback below is not stored, so it keeps
    // following the device language until SetLanguage is called with a name.
    if (!stored.empty()) return stored;
    std::string device = Device::LanguageName();
    // Must come before the search, which compares names exactly.
    if (device == "Chinese") device = "ChineseSimplified";
    const std::vector<std::string>& supported = OfferedLanguages();
    if (std::find(supported.begin(), supported.end(), device) != supported.end()) return device;
    return "English";
}
void DataManager::SetLanguage(const std::string& name) {
    Store().SetString("Language", name);
}
LangEnum DataManager::SystemLanguage() {
    const std::string name = Language();
    // Parsing can fail for a name taken from the store, since Language returns that one without
    // checking it against the offered languages.
    if (const std::optional<LangEnum> language = ParseLangEnum(name)) return *language;
    Log::Error("Language \"" + name + "\" is not a language the game knows; using English.");
    return LangEnum::English;
}

int DataManager::LastSongID() {
    return Store().GetInt("LastSongID", 0);
}
void DataManager::SetLastSongID(int id) {
    Store().SetInt("LastSongID", id);
}
int DataManager::OpenSettlementCount() {
    return Store().GetInt("OpenSettlementCount", 0);
}
void DataManager::SetOpenSettlementCount(int n) {
    Store().SetInt("OpenSettlementCount", n);
}
int DataManager::ClickSettlementHomeCount() {
    return Store().GetInt("ClickSettlementHomeCount", 0);
}
void DataManager::SetClickSettlementHomeCount(int n) {
    Store().SetInt("ClickSettlementHomeCount", n);
}
int DataManager::OpenRate() {
    return Store().GetInt("OpenRate", 0);
}
void DataManager::SetOpenRate(int v) {
    Store().SetInt("OpenRate", v);
}
int DataManager::NewHand() {
    return Store().GetInt("NewHand", 0);
}
void DataManager::SetNewHand(int v) {
    // The key's presence is tested because NewHand returns 0 both for a missing key and for a
    // stored 0. A stored 0 therefore also blocks later writes.
    if (!Store().HasKey("NewHand")) Store().SetInt("NewHand", v);
}
bool DataManager::IsNewPlayer() {
    // The default of 1 makes a profile without the key a new player, until SetIsNewPlayer(false)
    // is called. The two guide flags below work the same way.
    return FlagIsOne("IsNewPlayer", 1);
}
void DataManager::SetIsNewPlayer(bool v) {
    SetFlag("IsNewPlayer", v);
}
bool DataManager::IsGuideFirstEnterMain() {
    return FlagIsOne("IsGuideFirstEnterMain", 1);
}
void DataManager::SetIsGuideFirstEnterMain(bool v) {
    SetFlag("IsGuideFirstEnterMain", v);
}
bool DataManager::IsFirstStoreToMainGuide() {
    return FlagIsOne("IsFirstStoreToMainGuide", 1);
}
void DataManager::SetIsFirstStoreToMainGuide(bool v) {
    SetFlag("IsFirstStoreToMainGuide", v);
}
bool DataManager::IsShowFirstPopReward() {
    // Starts false, unlike the guide flags, and its key lacks the "Pop" of the property name.
    return FlagIsPositive("IsShowFirstReward", 0);
}
void DataManager::SetIsShowFirstPopReward(bool v) {
    SetFlag("IsShowFirstReward", v);
}
bool DataManager::IsEnterSongList() {
    return FlagIsPositive("IsEnterSongList", 0);
}
void DataManager::SetIsEnterSongList(bool v) {
    SetFlag("IsEnterSongList", v);
}
std::string DataManager::FirstOpenGameTime() {
    return Store().GetString("FirstOpenGameTime");
}
void DataManager::SetFirstOpenGameTime(const std::string& d) {
    Store().SetString("FirstOpenGameTime", d);
}
int DataManager::AdvShow() {
    return Store().GetInt("AdvShow", 0);
}
void DataManager::SetAdvShow(int v) {
    Store().SetInt("AdvShow", v);
}
int DataManager::ATTResult() {
    return Store().GetInt("ATTResult", 0);
}
void DataManager::SetATTResult(int v) {
    Store().SetInt("ATTResult", v);
}
std::string DataManager::CurrentCoinRefreshTime() {
    return Store().GetString("CurrentCoinRefreshTime");
}
void DataManager::SetCurrentCoinRefreshTime(const std::string& stamp) {
    Store().SetString("CurrentCoinRefreshTime", stamp);
}
std::string DataManager::CurrentRewardRefreshTime() {
    // The reward stamp is kept under a key that says "Skin"; getter and setter must agree on it.
    return Store().GetString("CurrentSkinRefreshTime");
}
void DataManager::SetCurrentRewardRefreshTime(const std::string& stamp) {
    Store().SetString("CurrentSkinRefreshTime", stamp);
}
int DataManager::IsFirstEnterShop() {
    return Store().GetInt("IsFirstEnterShop", 0);
}
void DataManager::SetIsFirstEnterShop(int v) {
    Store().SetInt("IsFirstEnterShop", v);
}

bool DataManager::IsNoFirstGame() {
    // -1 means not worked out yet. The old mark has to be read before today's day number replaces
    // it, otherwise the first launch would find its own mark. The result is cached for the same
    // reason: a second read in this process would see the new mark.
    if (mIsFirst == -1) {
        mIsFirst = Store().GetInt("is_first_game", 0) > 0 ? 1 : 0;
        Store().SetInt("is_first_game", ShortDate::DayOfYear(ShortDate::Today()));
    }
    return mIsFirst > 0;
}

void DataManager::SetPlayedSong(int songId) {
    // Each song has its own key: song 12 stores 12 under "playedsongid12". An unplayed song has no
    // key and reads -1.
    Store().SetInt("playedsongid" + std::to_string(songId), songId);
}
int DataManager::GetUnlockAndPlayedSongID(int songId) {
    return Store().GetInt("playedsongid" + std::to_string(songId), -1);
}

void DataManager::ResetProcessState() {
    // Back to the not-worked-out state, so the next IsNoFirstGame call reads the store again. The
    // values below repeat the initialisers in the header and must change with them; sceneBlockId,
    // ADNoModel and IsDisableModel keep their current values.
    mIsFirst = -1;
    mCurrentSong = nullptr;
    mCurrentSongStarNum = 0;
    CurrentPlaySongID = 0;
    CurrentDownSongID = 0;
    RecommendSongListIndex = 2;
    RecommendSongListInterval = 1;
    ArrowIndex = 0;
}

}  // namespace cadence
