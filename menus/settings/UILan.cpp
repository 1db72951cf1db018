/*
 * Fills the language list and opens it near the current language. Show rebuilds the rows through
 * Refresh and hides the settings, and Hide brings them back. The rows do the switching themselves
 * and report the last one tapped through UILanguageItem::current, which is cleared on both showing
 * and hiding so that no choice carries over.
 */
#include "menus/settings/UILan.h"

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "menus/settings/UILanguageItem.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Templates.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/widgets/WidgetAccess.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

// Rows above the current language that stay in view.
constexpr int kRowsAboveCurrent = 3;

// current is null when no row was tapped, and then this only closes. Otherwise it repeats the save
// that the tap already made.
void SaveCurrentAndClose() {
    if (UILanguageItem::current) UILanguageItem::current->Save();
    UIMgr::Instance()->Hide<UILan>();
}

}  // namespace

void UILan::Init() {
    listParent = WidgetAccess::Find(paramList, "列表父节点");
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "确定按钮"), [] { SaveCurrentAndClose(); });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "关闭按钮"),
                          [] { UIMgr::Instance()->Hide<UILan>(); });
}

void UILan::Show() {
    UILanguageItem::current = nullptr;
    Refresh();
    UIMgr::Instance()->Hide("UISetting");
    IAdsManager::Current().ShowBanner();
}

void UILan::Hide() {
    UILanguageItem::current = nullptr;
    IAdsManager::Current().HideBanner();
    // While the engine shuts down the pool is gone and the other screens go with it.
    if (UIMgr* ui = ObjectPool::HasCurrent() ? UIMgr::Instance() : nullptr)
        ui->Show("UISetting", ECanvas::ECanvasMiddle);
}

void UILan::Refresh() {
    if (!listParent) return;
    const LanguagesManager& languages = LanguagesManager::Instance();
    const auto& codes = languages.SupportedList();
    const auto& names = languages.SupportedListShow();
    const std::string chosen = DataManager::Language();
    int selected = 0;
    float rowHeight = 0.0f;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Rows are appended in index order and kept between showings, so only languages beyond the
        // rows already made need a new one, and itemList[i] exists below.
        if (i >= itemList.size()) {
            GameObject* row = Templates::Instantiate(kRowTemplate, listParent);
            UILanguageItem* item = row ? row->GetComponent<UILanguageItem>() : nullptr;
            if (!item) return;
            itemList.push_back(item);
        }
        UILanguageItem& item = *itemList[i];
        // The name list may be shorter than the code list; the code then doubles as the name, as
        // in "en_en". This must be set before Change, which reads the code and name back out of
        // it.
        item.dataParam = codes[i] + "_" + (i < names.size() ? names[i] : codes[i]);
        item.index = static_cast<int>(i);
        item.gameObject().SetName(codes[i]);  // scripts tap a language by its code
        if (codes[i] == chosen) {
            selected = static_cast<int>(i);
            if (const RectTransform* rect = item.gameObject().GetComponent<RectTransform>())
                rowHeight = rect->rect().height();
        }
        item.Change("");
        item.gameObject().SetActive(true);
    }
    if (RectTransform* list = listParent->GetComponent<RectTransform>()) {
        const VerticalLayoutGroup* layout = listParent->GetComponent<VerticalLayoutGroup>();
        const float spacing = layout ? layout->spacing : 0.0f;
        // With rows 100 high, spacing 10 and the sixth language chosen (selected = 5), the list
        // moves by 110 * 2 = 220, leaving three rows above the chosen one.
        list->anchoredPosition.y =
            (rowHeight + spacing) * static_cast<float>(selected - kRowsAboveCurrent);
    }
    isInit = true;
}

}  // namespace cadence
