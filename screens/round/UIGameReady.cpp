/*
 * Introduces a round and lets the player try outfits before it starts. A tab number ties the parts
 * together: it indexes the carousels, option buttons, row tables and outfit kinds, which therefore
 * share one order. Centring a row previews it through ChangeModel without storing it, while
 * equipping or unlocking goes through OutfitRules and then refreshes the view. ApplyEquipped puts
 * the stored outfits back when the screen shows or the panel closes. Closing takes two steps:
 * ClosePanel starts the animation, and OnPanelEvent deactivates the panel later.
 */
#include "screens/round/UIGameReady.h"

#include "data/ActorDataManager.h"
#include "data/DataManager.h"
#include "data/Global.h"
#include "data/OutfitRules.h"
#include "data/RoadDataManager.h"
#include "data/SceneDataManager.h"
#include "data/SongData.h"
#include "data/UILocalization.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/level/IScene.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"
#include "screens/core/MessageName.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/outfits/GameShopCell.h"
#include "screens/outfits/GameShopScrollView.h"
#include "screens/outfits/OutfitVideo.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/overlays/UITop.h"
#include "screens/round/RoundEvents.h"
#include "screens/round/UIGameMain.h"
#include "screens/round/Widgets.h"
#include "screens/views/Switcher.h"
#include "screens/widgets/DisplayText.h"
#include "screens/widgets/WidgetAccess.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

constexpr int kMenusFromResults = 2;  // result screens seen before the way back shows
// Indexed by tab, so the order has to match TabKind and TabRows: balls, roads, scenes.
constexpr std::array<const char*, UIGameReady::kTabCount> kScrollViewNames = {"滚动", "块滚动",
                                                                              "场景滚动"};

// An unknown name gives an empty list. The found order is kept, which matters for 选项, where the
// position is the tab number passed to SetToggle.
std::vector<GameObject*> NamedObjects(ParamList& list, std::string_view name) {
    std::vector<GameObject*> objects;
    if (const auto* found = list.FindSceneObjectArray(name))
        for (const Handle<GameObject>& object : *found)
            objects.push_back(object.Get());
    return objects;
}

// Collects the addresses of the table's rows, not copies, so the rows must stay where they are for
// as long as the list is used.
template <class Table>
std::vector<const ActorData*> TableRows(Table& table) {
    std::vector<const ActorData*> rows;
    for (const ActorData& row : table.GetAllItem())
        rows.push_back(&row);
    return rows;
}

// The rows of each tab's table, in Id order.
std::vector<const ActorData*> TabRows(int tab) {
    switch (tab) {
        case 0:
            return TableRows(ActorDataManager::Instance());
        case 1:
            return TableRows(RoadDataManager::Instance());
        default:
            return TableRows(SceneDataManager::Instance());
    }
}

OutfitKind TabKind(int tab) {
    constexpr std::array<OutfitKind, UIGameReady::kTabCount> kinds = {
        OutfitKind::Ball, OutfitKind::Road, OutfitKind::Scene};
    return kinds[static_cast<std::size_t>(tab)];
}

// Turns the stored outfit id into a carousel position by subtracting the base of its kind's range:
// with a base of 200, a selected id of 203 gives 3. This matches the row only while the table's
// ids run on from the base without gaps.
int StoredIndex(int tab) {
    const OutfitKind kind = TabKind(tab);
    return OutfitRules::SelectedId(kind) - OutfitRules::RangeBase(kind);
}

}  // namespace

void UIGameReady::Init() {
    ParamList& widgets = *paramList;
    歌名 = Widgets::Find<Text>(widgets, "歌名");
    最高分 = Widgets::Find<Text>(widgets, "最高分");
    开始游戏按钮 = widgets.FindSceneObject("开始游戏按钮", true);
    返回按钮 = widgets.FindSceneObject("返回按钮", true);
    角色选择按钮 = widgets.FindSceneObject("角色选择按钮", true);
    角色选择 = widgets.FindSceneObject("角色选择", true);
    隐藏 = NamedObjects(widgets, "隐藏");
    选项 = NamedObjects(widgets, "选项");
    for (int tab = 0; tab < kTabCount; ++tab) {
        GameObject* view = widgets.FindSceneObject(kScrollViewNames[tab], true);
        auto* carousel = view ? view->GetComponent<GameShopScrollView>() : nullptr;
        scrollViews[static_cast<std::size_t>(tab)] = carousel;
        // A missing view stays null in scrollViews; the later loops and CurrentCell test for that.
        if (!carousel) continue;
        // The preview takes the cell that changed, but the buttons take the open tab's cell, so a
        // change in another tab's carousel cannot put its row on the buttons.
        carousel->selectionChanged = [this](GameShopCell& cell) {
            ChangeModel(cell.data);
            if (CurrentCell()) BtnRefresh(CurrentData());
        };
    }
    // On the press, not the click: a press dragged off the button still starts.
    Widgets::OnPointerDown(开始游戏按钮, [this] { StartRound(); });
    Widgets::OnClick(返回按钮, [this] { Back(); });
    Widgets::OnClick(角色选择按钮, [this] { OpenPanel(); });
    for (std::size_t i = 0; i < 选项.size(); ++i)
        Widgets::OnClick(选项[i], [this, i] { SetToggle(static_cast<int>(i)); });
    if (角色选择) {
        WidgetAccess::SetActive(角色选择, false);
        // The handler drops the event's text, so whichever event the panel's animation sends will
        // hide the panel. A clip meant to leave it open must send none.
        WidgetAccess::OnAnimationEvent(角色选择, [this](const std::string&) { OnPanelEvent(); });
        Widgets::OnClick(角色选择->FindChild("返回按钮"), [this] { ClosePanel(); });
        if (GameObject* holder = 角色选择->FindChild("按钮"))
            buttons_ = OutfitButtons::Under(*holder, {.equip = [this] { Equip(); },
                                                      .price = [this] { OnUseCoin(); },
                                                      .advert = [this] { AdClick(); },
                                                      .activity = {}});
    }
}

void UIGameReady::Show() {
    SongData* song = DataManager::mCurrentSong;
    std::string best = UILocalization::Name("best_score");
    best += ": \n";
    best += std::to_string(song ? song->BestScore() : 0);
    Widgets::SetText(最高分, best);
    DisplayText::ShowSongTitle(歌名, song ? std::string_view(song->Name) : "");
    if (song) DataManager::SetPlayedSong(song->SongId);
    // With 0 or 1 result screens opened, the back and outfit buttons stay hidden; from 2 on they
    // show.
    const bool menusKnown = DataManager::OpenSettlementCount() >= kMenusFromResults;
    if (返回按钮) 返回按钮->SetActive(menusKnown);
    if (角色选择按钮) 角色选择按钮->SetActive(menusKnown);
    // The stored rows are selected before the rows are loaded: on the very first show the
    // carousels are empty, and nothing is selected until a tab is chosen.
    for (int tab = 0; tab < kTabCount; ++tab) {
        GameShopScrollView* carousel = scrollViews[static_cast<std::size_t>(tab)];
        if (!carousel) continue;
        carousel->SelectCell(StoredIndex(tab), 0);
        carousel->UpdateData(TabRows(tab));
    }
    // Runs after the selection calls above, so the ball and road end up as stored, whatever those
    // calls previewed.
    ApplyEquipped();
    if (!song) return;
    // The defaults are written into the song itself, so later readers of the same object see them
    // too; a value set beforehand is kept.
    if (song->ingame_scenes.empty()) song->ingame_scenes = "new";
    if (song->ingame_type.empty()) song->ingame_type = "free";
    RoundEvents::Track(EventName::enter_ingame, {{"song_name", RoundEvents::SongName(song)},
                                                 {"ingame_scenes", song->ingame_scenes},
                                                 {"ingame_type", song->ingame_type}});
}

void UIGameReady::StartRound() {
    UIMgr& screens = *UIMgr::Instance();
    screens.Hide<UIGameReady>();
    if (screens.GetUI("UIGuide")) screens.Hide("UIGuide");
    IAdsManager::Current().HideBanner();
    GameMgr::Instance()->StartGame();
    screens.Show<UIGameMain>(ECanvas::ECanvasMain, -1);
    RoundEvents::Track(EventName::click_ingame_taptoplay,
                       {{"song_name", RoundEvents::SongName(DataManager::mCurrentSong)}});
    if (DataManager::OpenSettlementCount() == 0) RoundEvents::Track(EventName::nu_ingame_taptoplay);
}

void UIGameReady::Back() {
    UIMgr::Instance()->Hide<UIGameReady>();
    IScene::LoadScene("SceneMain");
}

void UIGameReady::OpenPanel() {
    if (!角色选择) return;
    for (GameObject* object : 隐藏)
        WidgetAccess::SetActive(object, false);
    WidgetAccess::SetActive(角色选择, true);
    WidgetAccess::Play(角色选择, "Show");
    if (UITop* bar = UIMgr::Instance()->Show<UITop>(ECanvas::ECanvasMain))
        if (GameObject* slot = 角色选择->FindChild("金币条")) bar->SetParent(slot, 0);
    // Goes through SetToggle even though the tab is unchanged, so the carousels return to the
    // stored rows and the buttons are redrawn.
    SetToggle(currentTag);
}

// Restores the stored outfits at once, but leaves the panel active until OnPanelEvent, so that the
// closing animation can be seen.
void UIGameReady::ClosePanel() {
    WidgetAccess::Play(角色选择, "Over");
    ApplyEquipped();
    if (UIMgr::Instance()->GetUI("UITop")) UIMgr::Instance()->Hide("UITop");
}

void UIGameReady::OnPanelEvent() {
    WidgetAccess::SetActive(角色选择, false);
    for (GameObject* object : 隐藏)
        WidgetAccess::SetActive(object, true);
}

void UIGameReady::SetToggle(int target) {
    // CurrentCell indexes scrollViews with currentTag unchecked, so an out-of-range target must be
    // turned away before it is stored.
    if (target < 0 || target >= kTabCount) return;
    // Drops rows that were centred but not equipped: the carousels go back to the stored selection
    // on a tab change.
    for (const int tab : {1, 0, 2})
        if (GameShopScrollView* carousel = scrollViews[static_cast<std::size_t>(tab)])
            carousel->SelectCell(StoredIndex(tab), 0);
    currentTag = target;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const bool open = tab == target;
        if (static_cast<std::size_t>(tab) < 选项.size() && 选项[tab])
            if (auto* look = 选项[tab]->GetComponent<Switcher>()) look->SetIsOn(open);
        if (GameShopScrollView* carousel = scrollViews[static_cast<std::size_t>(tab)])
            carousel->gameObject().SetActive(open);
    }
    // Has to follow the change of currentTag, because CurrentCell would otherwise give the row of
    // the tab being left.
    if (CurrentCell()) BtnRefresh(CurrentData());
}

GameShopCell* UIGameReady::CurrentCell() const {
    const GameShopScrollView* carousel = scrollViews[static_cast<std::size_t>(currentTag)];
    return carousel ? carousel->SelectedCell() : nullptr;
}

const ActorData* UIGameReady::CurrentData() const {
    const GameShopCell* cell = CurrentCell();
    return cell ? cell->data : nullptr;
}

void UIGameReady::SelectRefresh() {
    if (!CurrentCell()) return;
    ChangeModel(CurrentData());
    BtnRefresh(CurrentData());
}

void UIGameReady::BtnRefresh(const ActorData* data) {
    buttons_.Show(data);
}

// The kind comes from the id, not from the open tab, so callers need not say which table a row
// belongs to. Null is ignored, which lets ApplyEquipped pass lookup results straight in, and a
// ball or road whose manager does not exist is skipped.
void UIGameReady::ChangeModel(const ActorData* data) {
    if (!data) return;
    switch (OutfitRules::KindOf(data->Id)) {
        case OutfitKind::Ball:
            if (PlayerMgr::HasInstance()) PlayerMgr::Instance()->ChangeModel(data);
            break;
        case OutfitKind::Road:
            if (RoadMgr::HasInstance()) RoadMgr::Instance()->ChangeModel(data->Id);
            break;
        case OutfitKind::Scene:  // the level builder puts the stored scene in the next round
        case OutfitKind::None:
            break;
    }
}

void UIGameReady::ApplyEquipped() {
    ChangeModel(ActorDataManager::Instance().GetItem(DataManager::SelectActor()));
    ChangeModel(RoadDataManager::Instance().GetItem(DataManager::SelectRoad()));
    ChangeModel(SceneDataManager::Instance().GetItem(DataManager::SelectScene()));
}

void UIGameReady::Equip() {
    const ActorData* data = CurrentData();
    if (!data) return;
    // The choice is stored first, so the refresh and the message's listeners see the new one.
    OutfitRules::Select(data->Id);
    SelectRefresh();
    Global::SendMessage(MessageName::clickShopItem);
}

void UIGameReady::AdClick() {
    OutfitVideo::Request(*this);
}

void UIGameReady::OnUseCoin() {
    const ActorData* data = CurrentData();
    if (!data) return;
    // A refused purchase stops short of Granted, so no preview, reload or message follows it.
    if (!OutfitRules::Buy(*data, ECostType::Gem)) {
        UITipsDestroy::ShowTip("not_enough_coins", true);
        return;
    }
    Granted();
}

// The row is read when the callback runs, so the unlock goes to the outfit centred at that moment.
// Without a reward or a centred row nothing changes.
void UIGameReady::OnAdRewarded(bool rewarded, AdType) {
    const ActorData* data = CurrentData();
    if (!rewarded || !data) return;
    // A grant that does not go through just redraws the buttons; success continues as a coin
    // purchase does.
    if (!OutfitRules::Grant(*data)) {
        BtnRefresh(data);
        return;
    }
    Granted();
}

void UIGameReady::Granted() {
    SelectRefresh();
    ReloadCarousels();
    Global::SendMessage(MessageName::clickShopItem);
}

void UIGameReady::ReloadCarousels() {
    for (int tab = 0; tab < kTabCount; ++tab)
        if (GameShopScrollView* carousel = scrollViews[static_cast<std::size_t>(tab)])
            carousel->UpdateData(TabRows(tab));
}

}  // namespace cadence
