#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

namespace cadence {

// Which implementation of the interface `I` the game reaches as `I::Current()`, for the
// interfaces that a layer above the caller implements (the screens of a round, the music
// player, the song source, the loading screen).
//
// An implementer registers itself for its lifetime by holding a CurrentImplementation<I>: a
// member constructed with `*this` and declared last, so it goes first. The implementation
// registered last and still alive is current; when it goes, the one registered before it is
// current again, so a headless driver or a test double laid over the real implementation
// gives way when it ends. With none registered, a default `I` answers: the interface's own
// behaviour, which does little or nothing.
//
// Unlike CurrentInstance (one engine service at a time; a second is a bug), several
// implementations may live at once and only the latest is used. Main thread only.
template <class I>
class CurrentImplementation {
public:
    explicit CurrentImplementation(I& implementation) : implementation_(&implementation) {
        Registered().push_back(implementation_);
    }
    ~CurrentImplementation() {
        std::vector<I*>& registered = Registered();
        const auto it = std::find(registered.rbegin(), registered.rend(), implementation_);
        assert(it != registered.rend() && "registration lost");
        registered.erase(std::next(it).base());
    }
    CurrentImplementation(const CurrentImplementation&) = delete;
    CurrentImplementation& operator=(const CurrentImplementation&) = delete;

    // The latest live registered implementation, else the default one.
    static I& Current() {
        const std::vector<I*>& registered = Registered();
        return registered.empty() ? Default() : *registered.back();
    }
    static bool HasCurrent() { return !Registered().empty(); }

private:
    // Kept for the whole process (never destroyed), so registrations that end at exit and
    // calls made then still find them.
    static std::vector<I*>& Registered() {
        static auto* registered = new std::vector<I*>();
        return *registered;
    }
    static I& Default() {
        static I* fallback = new I();
        return *fallback;
    }

    I* implementation_;
};

}  // namespace cadence
