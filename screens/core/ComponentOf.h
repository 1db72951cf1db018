#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace cadence {

// The T on a referenced object; null when the object is gone or has none.
template <class T>
T* ComponentOf(const Handle<GameObject>& object) {
    GameObject* o = object.Get();
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace cadence
