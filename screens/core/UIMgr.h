#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

#include "platform/GameObject.h"
#include "platform/MonoSingleton.h"
#include "platform/Object.h"
#include "platform/TypeName.h"
#include "screens/core/ECanvas.h"

namespace cadence {

class Camera;
class Canvas;

// Creates, shows, finds and hides the screens, one live instance per screen name, on three
// stacked canvases. A screen's name is its class name; its template is "UI/" + that name.
// Instances come from the object pool and go back to it when hidden, except screens whose
// name contains "Destroy", which are destroyed and built afresh each time.
//
// Lives on a persistent object of the start scene whose children are the canvases
// "CanvasMain", "CanvasMiddle" and "CanvasTop" (missing ones are made when it is enabled).
// The canvases lie over the screen, so they need no camera of their own: UICamera is the
// camera the canvases convert world positions through, the one that shows the world.
class UIMgr : public MonoSingleton<UIMgr> {
public:
    static constexpr std::string_view kTemplateFolder = "UI/";
    static constexpr std::array<std::string_view, kCanvasCount> kCanvasNames = {
        "CanvasMain", "CanvasMiddle", "CanvasTop"};

    std::array<Handle<Canvas>, kCanvasCount> CanvasArray;
    // Templates loaded so far, by screen name; only grows.
    std::unordered_map<std::string, const nlohmann::json*> resDic;
    // The screens shown now, by name.
    std::unordered_map<std::string, Handle<GameObject>> uiDic;

    Canvas* GetCanvas(ECanvas layer) const;
    const Camera* UICamera() const;
    // The template of a screen, loaded on first use; null (logged) when there is none.
    const nlohmann::json* LoadTemplate(const std::string& uiname);

    // Shows a screen on a layer; `index` other than -1 is its sibling place in the canvas.
    // A screen shown already is reused: its Hide and Show hooks run again. The typed form
    // returns the screen's component, null when the template is missing.
    template <class T>
    T* Show(ECanvas uILayer = ECanvas::ECanvasMain, int index = -1) {
        GameObject* shown = ShowInstance(TypeName<T>(), uILayer, index);
        return shown ? shown->GetComponent<T>() : nullptr;
    }
    void Show(const std::string& name, ECanvas uILayer = ECanvas::ECanvasMain, int index = -1) {
        ShowInstance(name, uILayer, index);
    }

    template <class T>
    void Hide() {
        Hide(TypeName<T>());
    }
    void Hide(const std::string& name);

    template <class T>
    bool Exist() const {
        return GetUI(TypeName<T>());
    }
    bool GetUI(const std::string& name) const { return Live(name) != nullptr; }
    // The component T of the live screen named after T; null with a warning when the
    // screen is not shown.
    template <class T>
    T* GetUI() const {
        const std::string name = TypeName<T>();
        if (GameObject* shown = Live(name)) return shown->GetComponent<T>();
        WarnNotShown(name);
        return nullptr;
    }

protected:
    void OnEnable() override;

private:
    GameObject* ShowInstance(const std::string& name, ECanvas layer, int index);
    GameObject* Live(const std::string& name) const;
    static void WarnNotShown(const std::string& name);
    // Where new instances wait, inactive, until they are named and placed.
    GameObject* Staging();
    void EnsureLayout();

    Handle<GameObject> staging_;
};

}  // namespace cadence
