/*
 * Runs the life of screens by name. Showing checks the template, spawns an instance under an
 * inactive staging object, moves it to its canvas, registers it in uiDic and only then activates
 * it; hiding recycles it and drops the entry. Both can run screen hooks that call back into the
 * manager, so the order of registration and activation matters. The canvases are found or created
 * when the manager is enabled.
 */
#include "screens/core/UIMgr.h"

#include "platform/GameDebug.h"
#include "platform/ObjectPool.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace cadence {
namespace {

// A case-sensitive match anywhere in the name.
bool IsDestroyScreen(const std::string& name) {
    return name.find("Destroy") != std::string::npos;
}

std::string TemplatePath(const std::string& name) {
    return std::string(UIMgr::kTemplateFolder) + name;
}

// Covers the whole canvas, at the canvas's origin.
void Place(GameObject& screen) {
    auto* rect = screen.GetComponent<RectTransform>();
    if (!rect) rect = screen.AddComponent<RectTransform>();
    rect->Stretch();
    screen.transform().SetLocalPosition(glm::vec3(0.0f));
    screen.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

Canvas* UIMgr::GetCanvas(ECanvas layer) const {
    return CanvasArray[static_cast<std::size_t>(layer)].Get();
}

const Camera* UIMgr::UICamera() const {
    const Canvas* canvas = GetCanvas(ECanvas::ECanvasMain);
    return canvas ? canvas->camera() : nullptr;
}

const nlohmann::json* UIMgr::LoadTemplate(const std::string& uiname) {
    // Only successful loads are cached, so a missing template is looked up and logged again on
    // every request.
    if (const auto it = resDic.find(uiname); it != resDic.end()) return it->second;
    Resources& resources = Resources::Current();
    const std::string path = TemplatePath(uiname);
    const nlohmann::json* doc = resources.Exists(path) ? resources.LoadJson(path) : nullptr;
    if (!doc) {
        GameDebug::LogError("UI name is no exit :" + uiname);
        return nullptr;
    }
    resDic.emplace(uiname, doc);
    return doc;
}

GameObject* UIMgr::ShowInstance(const std::string& name, ECanvas layer, int index) {
    if (GameObject* shown = Live(name)) {
        GameDebug::LogWarning("UI is Exit :" + name);
        if (index != -1) shown->SetSiblingIndex(static_cast<std::size_t>(index));
        // Switching off and on is what makes the Hide and Show hooks run again; the instance and
        // its entry stay the same.
        shown->SetActive(false);
        shown->SetActive(true);
        return shown;
    }
    // Checked before spawning, so a name without a template costs a log line and no instance.
    if (!LoadTemplate(name)) return nullptr;
    Canvas* canvas = GetCanvas(layer);
    GameObject* parent = canvas ? &canvas->gameObject() : nullptr;
    // Spawned under the inactive staging object, so no hook runs before the screen is
    // named, placed and registered.
    GameObject* screen = ObjectPool::Current().Spawn(TemplatePath(name), Staging());
    if (!screen) return nullptr;
    // Switched off itself before leaving the staging object; otherwise moving under an active
    // canvas would enable it and run its hooks too early.
    screen->SetActive(false);
    if (!screen->SetParent(parent)) {
        // A refused move returns the instance to the pool, and nothing has been registered yet.
        ObjectPool::Current().Recycle(screen);
        return nullptr;
    }
    if (index != -1) screen->SetSiblingIndex(static_cast<std::size_t>(index));
    // The name must equal the uiDic key, because UIAni hides a screen by its object's name.
    screen->SetName(name);
    Place(*screen);
    // Registered before activation so that a Show hook can already find its own screen through
    // GetUI. This also overwrites an entry whose screen has died.
    uiDic[name] = screen;
    screen->SetActive(true);
    return screen;
}

void UIMgr::Hide(const std::string& name) {
    const auto it = uiDic.find(name);
    if (it == uiDic.end()) {
        GameDebug::LogWarning(" hide UI name error: " + name);
        return;
    }
    GameObject* screen = it->second.Get();
    // While the engine closes, the pool is gone and the world takes every screen down itself.
    if (!ObjectPool::HasCurrent()) {
        uiDic.erase(it);
        return;
    }
    // The screen's Hide hook runs here and may show or hide other screens.
    if (screen) ObjectPool::Current().Recycle(screen);
    // Erased by name, not through `it`: the Hide hook may have shown or hidden other screens and
    // so invalidated the iterator.
    uiDic.erase(name);
    if (screen && IsDestroyScreen(name)) GameObject::Destroy(screen);
}

// An entry can outlast its object, so being listed in uiDic is not enough; a dead handle counts as
// not shown.
GameObject* UIMgr::Live(const std::string& name) const {
    const auto it = uiDic.find(name);
    return it == uiDic.end() ? nullptr : it->second.Get();
}

void UIMgr::WarnNotShown(const std::string& name) {
    GameDebug::LogWarning("UI not is Exit :" + name);
}

GameObject* UIMgr::Staging() {
    // Made on first use and made again if the earlier one was destroyed.
    if (GameObject* staging = staging_.Get()) return staging;
    GameObject* staging = GameObject::Create("Staging", &gameObject());
    staging->SetActive(false);
    staging_ = staging;
    return staging;
}

void UIMgr::OnEnable() {
    // Screens live for the whole run, whichever scene built the manager.
    if (!gameObject().parent()) World::Current().DontDestroyOnLoad(&gameObject());
    EnsureLayout();
}

// Reuses children and components that exist and adds the missing ones, so running it on every
// enable makes no duplicates.
void UIMgr::EnsureLayout() {
    GameObject& root = gameObject();
    for (std::size_t i = 0; i < kCanvasNames.size(); ++i) {
        const std::string name(kCanvasNames[i]);
        GameObject* object = root.FindChild(name);
        if (!object) object = GameObject::Create(name, &root);
        auto* canvas = object->GetComponent<Canvas>();
        if (!canvas) {
            if (!object->GetComponent<RectTransform>()) object->AddComponent<RectTransform>();
            canvas = object->AddComponent<Canvas>();
        }
        // The position in kCanvasNames is the stacking order: CanvasMain gets 0, CanvasMiddle 1
        // and CanvasTop 2.
        canvas->sortingOrder = static_cast<int>(i);
        CanvasArray[i] = canvas;
    }
}

}  // namespace cadence
