/*
 * Instantiates the selected outfit's template under this object. The template is first probed with
 * LoadJson, so a name that has no resource ends in the fallback.
 */
#include "gameplay/level/SceneryOutfit.h"

#include "data/DataManager.h"
#include "data/SceneDataManager.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Templates.h"

namespace cadence {

// An unknown outfit and one with an empty Model both give an empty string, which Init replaces
// with the fallback.
std::string SceneryOutfit::SelectedModel() {
    const ActorData* outfit = SceneDataManager::Instance().GetItem(DataManager::SelectScene());
    return outfit ? outfit->Model : std::string();
}

void SceneryOutfit::Init() {
    const std::string model = SelectedModel();
    const std::string wanted = "Game/Scenery/" + (model.empty() ? fallback : model);
    const bool exists = Resources::Current().LoadJson(wanted) != nullptr;
    Templates::Instantiate(exists ? wanted : "Game/Scenery/" + fallback, &gameObject());
}

}  // namespace cadence
