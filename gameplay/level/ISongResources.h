#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AudioClip.h"
#include "platform/CurrentImplementation.h"

namespace cadence {

// Where a round gets its song: the audio and the note chart by name. The resource manager
// implements it; while none is registered, charts come from the application's resources
// ("Notes/" + hashed name, sealed with the table cipher) and every audio name answers with a
// (silent) clip.
class ISongResources {
public:
    // An implementer holds one for as long as it is the song source.
    using Registration = CurrentImplementation<ISongResources>;

    virtual ~ISongResources() = default;

    // Answers `done` with whether a clip came.
    virtual void LoadAudio(std::string_view name, std::function<void(bool hasClip)> done);
    // The loaded clip of `name`; null when none was loaded (the packed source plays nothing).
    virtual AudioClipPtr GetAudio(std::string_view /*name*/) const { return nullptr; }
    // Loads the chart into the cache and then answers `done` (also when it is missing).
    virtual void LoadNote(std::string_view name, std::function<void()> done);
    // The cached chart text, or none when it was not loaded or is missing.
    virtual std::optional<std::string> GetNote(std::string_view name) const;
    virtual bool IsInternetReachable() const { return false; }

    // The packed chart asset of `name`, decrypted; none when missing or not decryptable.
    static std::optional<std::string> ReadPackedNote(std::string_view name);

    // The source registered last and still alive, else the packed one.
    static ISongResources& Current();

private:
    std::map<std::string, std::string, std::less<>> notes_;
};

// One chart held in memory, answered for whatever chart name the song gives: a chart author's
// plain file, a generated or a test chart.
struct ChartInMemory : ISongResources {
    std::string text;

    void LoadNote(std::string_view, std::function<void()> done) override {
        if (done) done();
    }
    std::optional<std::string> GetNote(std::string_view) const override { return text; }
};

}  // namespace cadence
