/*
 * Activates the listed object at the current theme index and deactivates the others.
 */
#include "gameplay/colour/ChangeObj.h"

#include "platform/GameObject.h"

namespace cadence {

void ChangeObj::OnInit() {
    if (!GameList.empty()) return;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        GameList.emplace_back(gameObject().child(i));
}

void ChangeObj::Change(bool /*fromMessage*/) {
    const auto current = static_cast<std::size_t>(ColorIndex());
    // Empty handles keep their place in the order; an index past the end hides the whole list.
    for (std::size_t i = 0; i < GameList.size(); ++i)
        if (GameObject* object = GameList[i].Get()) object->SetActive(i == current);
}

}  // namespace cadence
