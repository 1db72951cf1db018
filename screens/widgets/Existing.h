#pragma once

namespace cadence {

// The scene manager T when one lives, else null. Screens never bring a manager into being
// (T::Instance() would): a result shown outside a round must not start a music player or a
// downloader of its own.
template <class T>
T* Existing() {
    return T::HasInstance() ? T::Instance() : nullptr;
}

}  // namespace cadence
