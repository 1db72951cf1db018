#include "platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/Log.h"

namespace cadence {
namespace {

// ISO 639 language codes of the languages the game may be localized into.
struct LanguageCode {
    std::string_view code;
    std::string_view name;
};
constexpr LanguageCode kLanguages[] = {
    {"en", "English"}, {"ar", "Arabic"},     {"zh", "Chinese"}, {"fr", "French"},
    {"de", "German"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"es", "Spanish"},
    {"th", "Thai"},    {"vi", "Vietnamese"}, {"nl", "Dutch"},   {"pl", "Polish"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"sv", "Swedish"}, {"hi", "Hindi"},
};

// The language name of one preferred locale, or empty when the game does not know it.
std::string_view NameOf(const SDL_Locale& locale) {
    const std::string_view language = locale.language;
    const std::string_view country = locale.country ? locale.country : "";
    for (const LanguageCode& entry : kLanguages) {
        if (entry.code != language) continue;
        if (language == "zh" && (country == "TW" || country == "HK" || country == "MO"))
            return "ChineseTraditional";
        return entry.name;
    }
    return {};
}

// The first haptic device, opened on the first vibration and kept for the process.
class Haptics {
public:
    ~Haptics() {
        if (device_) SDL_HapticClose(device_);
        if (initialized_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    SDL_Haptic* device() {
        if (!tried_) Open();
        return device_;
    }

private:
    void Open() {
        tried_ = true;
        initialized_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        if (!initialized_ || SDL_NumHaptics() < 1) return;
        device_ = SDL_HapticOpen(0);
        if (device_ && SDL_HapticRumbleInit(device_) != 0) {
            Log::Warning(std::string("vibration: the haptic device cannot rumble: ") +
                         SDL_GetError());
            SDL_HapticClose(device_);
            device_ = nullptr;
        }
    }

    SDL_Haptic* device_ = nullptr;
    bool tried_ = false;
    bool initialized_ = false;
};

Haptics& TheHaptics() {
    static Haptics haptics;
    return haptics;
}

}  // namespace

std::string Device::LanguageName() {
    // SDL reads LANG and then the LANGUAGE list; LC_ALL and LC_MESSAGES, which decide the
    // language of messages before LANG does, are read here first.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;  // "zh_TW.UTF-8": language zh, country TW
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        const auto underscore = locale.find('_');
        const std::string country =
            underscore == std::string::npos ? "" : locale.substr(underscore + 1, 2);
        const SDL_Locale parsed{language.c_str(), country.c_str()};
        const std::string_view name = NameOf(parsed);
        return name.empty() ? "Unknown" : std::string(name);
    }
    std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* at = locales.get(); at && at->language; ++at)
        if (const std::string_view name = NameOf(*at); !name.empty()) return std::string(name);
    return "Unknown";
}

int Device::SystemMemoryMegabytes() {
    return std::max(0, SDL_GetSystemRAM());
}

bool Device::hasVibration() {
    return TheHaptics().device() != nullptr;
}

bool Device::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return false;
    SDL_Haptic* device = TheHaptics().device();
    return device && SDL_HapticRumblePlay(device, 0.75f, static_cast<Uint32>(milliseconds)) == 0;
}

bool Device::OpenURL(std::string_view url) {
    // Only web links: a link from content or a server must not start other programs.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("OpenURL: refusing a link that is not http or https");
        return false;
    }
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Error(std::string("OpenURL: no browser could be started: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace cadence
