/*
 * Draws one language row and switches the language when it is tapped. Refresh in UILan fills
 * dataParam, and Split takes it apart whenever the row saves or redraws. A tap stores the language
 * first and then sends UIChangeLanguage, on which each listening row redraws itself against the
 * stored value.
 */
#include "menus/settings/UILanguageItem.h"

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/text/Text.h"
#include "screens/core/MessageName.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

constexpr glm::vec4 kSelectedColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kOtherColour{0xbc / 255.0f, 0xb9 / 255.0f, 1.0f, 1.0f};  // "#bcb9ff"

}  // namespace

std::pair<std::string, std::string> UILanguageItem::Split(const std::string& dataParam) {
    // Cuts at the first '_': "en_English" gives "en" and "English". A name may hold further
    // underscores, but a code must not.
    const std::size_t cut = dataParam.find('_');
    if (cut == std::string::npos) return {};
    return {dataParam.substr(0, cut), dataParam.substr(cut + 1)};
}

void UILanguageItem::Init() {
    GameObject& row = gameObject();
    mLanguageName = row.FindChild("名字");
    btn = &row;
    select = row.FindChild("选中");
    select2 = row.FindChild("选中2");
    WidgetAccess::OnClick(btn, [this] { OnClickItem(); });
    // Registered with this as owner so that OnDestroy can remove it; otherwise the bus would call
    // into a destroyed row.
    MessageBus::Current().AddListener(
        MessageName::UIChangeLanguage, [this](std::optional<bool>) { Change(""); }, this);
}

void UILanguageItem::OnDestroy() {
    if (current == this) current = nullptr;
    if (MessageBus::HasCurrent()) MessageBus::Current().RemoveListeners(this);
}

void UILanguageItem::OnClickItem() {
    current = this;
    // Saving must precede the message, because Change compares each row with the stored language.
    Save();
    MessageBus::Current().Send(MessageName::UIChangeLanguage);
}

void UILanguageItem::Save() {
    const std::string code = Split(dataParam).first;
    if (code.empty()) return;
    DataManager::SetLanguage(code);
    LanguagesManager::Instance().InitLanguage();
}

void UILanguageItem::Change(const std::string& /*message*/) {
    const auto [code, name] = Split(dataParam);
    // Right-to-left names are put in display order by the text renderer itself.
    WidgetAccess::SetText(mLanguageName, name);
    // The empty check keeps a row with malformed data unmarked even if the stored language is
    // empty too.
    const bool selected = !code.empty() && code == DataManager::Language();
    WidgetAccess::SetActive(select, selected);
    WidgetAccess::SetActive(select2, selected);
    if (Text* text = mLanguageName ? mLanguageName->GetComponent<Text>() : nullptr)
        text->color = selected ? kSelectedColour : kOtherColour;
}

}  // namespace cadence
