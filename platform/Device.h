#pragma once

#include <optional>
#include <string>

namespace cadence {

// Services of the device the game runs on. Each platform back end implements them in its own
// folder (platform/linux/ for desktop Linux).
class Device {
public:
    // A stable identifier of this device, or nullopt when the platform has none to give.
    static std::optional<std::string> UniqueIdentifier();

    // The user's language as an English language name ("English", "French", "Chinese",
    // "ChineseTraditional", "Portuguese", ...), or "Unknown" when it cannot be told.
    static std::string LanguageName();
    // The upper-case ISO 3166 code of the region of the user's locale ("US" for en_US), or
    // nullopt when the locale names none.
    static std::optional<std::string> CountryCode();
    // Installed memory in megabytes; 0 when unknown.
    static int SystemMemoryMegabytes();

    // Whether the game may vibrate, and a vibration of `milliseconds` when it may and the
    // device can. Desktops have no vibration motor, so there it only keeps the switch.
    static void SetVibrationEnabled(bool enabled);
    static bool vibrationEnabled();
    static void Vibrate(int milliseconds);
};

}  // namespace cadence
