#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cadence {

// How the internet can be reached from the device.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,  // a cellular modem
    ReachableViaLocalAreaNetwork,    // wired or Wi-Fi
};

// Services of the device the game runs on. The SDL back end (platform/sdl/) gives language,
// memory, vibration and web links; the desktop Linux one (platform/linux/) the identifier,
// the locale's region and network reachability.
class Device {
public:
    // A stable identifier of this device for this application: 32 hexadecimal digits hashed
    // from the machine id and the package identifier, so the machine id itself never leaves
    // the device. Nullopt when the platform has no machine id.
    static std::optional<std::string> UniqueIdentifier();

    // The user's first preferred language the game knows, as a language name ("English",
    // "French", "Chinese", "ChineseTraditional", "Portuguese", ...), or "Unknown".
    static std::string LanguageName();
    // The upper-case ISO 3166 code of the region of the user's locale ("US" for en_US), or
    // nullopt when the locale names none.
    static std::optional<std::string> CountryCode();
    // Installed memory in megabytes; 0 when unknown.
    static int SystemMemoryMegabytes();

    // A vibration of `milliseconds` through the first haptic device SDL finds; nothing on a
    // device without one. True when a vibration was started. Whether the player allows it is
    // the game's to check (DataManager::Vibrate).
    static bool Vibrate(int milliseconds);
    static bool hasVibration();

    // Read afresh from the system on every call (a few small files), so a cable pulled or a
    // Wi-Fi joined mid-session is seen at the next ask.
    static NetworkReachability InternetReachability();

    // Opens an http or https link in the system's browser; false (logged) for another scheme
    // or when no browser could be started.
    static bool OpenURL(std::string_view url);
};

}  // namespace cadence
