/*
 * Wires the rating stars so that a tap travels from the star's object name to a count, which
 * SetCount paints and onClickCallback receives.
 */
#include "menus/settings/StarArrayControl.h"

#include <charconv>
#include <string>

#include "platform/GameObject.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

constexpr int kStars = 5;

}  // namespace

void StarArrayControl::Build(GameObject* holder) {
    if (!holder) return;
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "star_" + std::to_string(i);
        GameObject* star = holder->FindChild(name);
        if (!star) continue;
        WidgetAccess::OnClick(star, [this, name] { OnClickStar(name); });
        // SetCount fills by position in this list, not by the number in the name, so the order of
        // the loop matters.
        if (GameObject* filled = star->FindChild("star")) mStarList.push_back(filled);
    }
    SetCount(0);
}

void StarArrayControl::SetCount(int count) {
    for (std::size_t i = 0; i < mStarList.size(); ++i)
        mStarList[i]->SetActive(static_cast<int>(i) < count);
}

void StarArrayControl::OnClickStar(const std::string& name) {
    // "star_2" gives "2" and so a rating of 3. A name without '_' is parsed whole, since npos + 1
    // wraps to 0, and anything but a complete number is ignored.
    const std::string index = name.substr(name.rfind('_') + 1);
    int parsed = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), parsed);
    if (error != std::errc() || end != index.data() + index.size()) return;
    mRateNum = parsed + 1;
    SetCount(mRateNum);
    if (onClickCallback) onClickCallback(mRateNum);
}

}  // namespace cadence
