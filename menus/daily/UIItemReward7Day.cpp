/*
 * Draws one day of the daily reward from the table row the screen hands over. Init collects the
 * child widgets that the other methods work on, and the screen then sets the row and the claimed
 * or current mark. Start draws the row later, as coins or as an outfit.
 */
#include "menus/daily/UIItemReward7Day.h"

#include <string>

#include "data/DailyReward.h"
#include "data/RewardDayData.h"
#include "data/Sprite.h"
#include "data/UILocalization.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

// The last position has its own look, so several steps below leave it out.
constexpr int kLastCell = DailyReward::kCellCount - 1;
constexpr glm::vec4 kCoinDayColour{199 / 255.0f, 166 / 255.0f, 255 / 255.0f, 1.0f};  // #C7A6FF
constexpr glm::vec4 kOutfitDayColour{1.0f};                                          // #FFFFFF
constexpr float kOutfitIconScale = 0.5f;

// Does nothing for a missing label or one without a Text.
void Colour(GameObject* label, const glm::vec4& colour) {
    if (Text* text = label ? label->GetComponent<Text>() : nullptr) text->color = colour;
}

}  // namespace

void UIItemReward7Day::Init() {
    GameObject& cell = gameObject();
    btn = &cell;
    select = cell.FindDescendant("select");
    rewarded = cell.FindDescendant("rewarded");
    value = cell.FindDescendant("value");
    dayText = cell.FindDescendant("dayText");
    icon = cell.FindDescendant("icon");
    bgCoin = cell.FindDescendant("bgCoin");
    bgOther = cell.FindDescendant("bgOther");
}

void UIItemReward7Day::SetCurrent() {
    WidgetAccess::SetActive(rewarded, false);
    WidgetAccess::SetActive(select, true);
}

void UIItemReward7Day::SetRewarded() {
    WidgetAccess::SetActive(rewarded, true);
    WidgetAccess::SetActive(select, false);
}

void UIItemReward7Day::Start() {
    // A cell without a row keeps its template's look.
    if (!data) return;
    WidgetAccess::SetActive(value, false);
    // Ids count from 0 and wrap after each round of cells: were kCellCount 7, id 9 would show day
    // 3.
    WidgetAccess::SetText(dayText,
                          UILocalization::Name("Day", data->Id % DailyReward::kCellCount + 1));
    WidgetAccess::SetActive(bgCoin, false);
    WidgetAccess::SetActive(bgOther, false);
    if (data->rewardType() == RewardType::Coin)
        ShowCoins();
    else
        ShowOutfit();
}

void UIItemReward7Day::ShowCoins() {
    WidgetAccess::SetActive(value, true);
    std::string amount = "x";
    amount += std::to_string(data->Value);
    WidgetAccess::SetText(value, amount);
    WidgetAccess::SetActive(bgCoin, true);
    // The last cell keeps its template's label colour on a coin day; ShowOutfit colours the label
    // in every cell.
    if (data->Id % DailyReward::kCellCount != kLastCell) Colour(dayText, kCoinDayColour);
    const auto position = static_cast<std::size_t>(data->Id % DailyReward::kCellCount);
    // With no picture list, or one too short for this position, the icon stays as it was.
    if (sprites && position < sprites->size()) WidgetAccess::SetSprite(icon, (*sprites)[position]);
}

void UIItemReward7Day::ShowOutfit() {
    WidgetAccess::SetActive(value, true);
    WidgetAccess::SetText(value, UILocalization::Name("new_skin"));
    // The last cell gets neither the outfit background nor the smaller icon.
    if (data->Id % DailyReward::kCellCount != kLastCell) {
        WidgetAccess::SetActive(bgOther, true);
        if (icon) icon->transform().SetLocalScale(glm::vec3(kOutfitIconScale));
    }
    Colour(dayText, kOutfitDayColour);
}

}  // namespace cadence
