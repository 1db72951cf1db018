#include "platform/Device.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace cadence {
namespace {

// First line of a file without surrounding whitespace; empty when it cannot be read.
std::string ReadTrimmedLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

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

bool g_vibrationEnabled = true;

// The first of the POSIX locale variables that is set, in their order of precedence.
std::string UserLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) return v;
    }
    return {};
}

// "zh_TW.UTF-8" -> "TW"; empty when the locale names no region.
std::string LocaleRegion(const std::string& locale) {
    const auto underscore = locale.find('_');
    return underscore == std::string::npos ? "" : locale.substr(underscore + 1, 2);
}

}  // namespace

std::optional<std::string> Device::CountryCode() {
    const std::string region = LocaleRegion(UserLocale());
    const bool letters = region.size() == 2 &&
                         std::isalpha(static_cast<unsigned char>(region[0])) &&
                         std::isalpha(static_cast<unsigned char>(region[1]));
    if (!letters) return std::nullopt;
    return std::string{static_cast<char>(std::toupper(static_cast<unsigned char>(region[0]))),
                       static_cast<char>(std::toupper(static_cast<unsigned char>(region[1])))};
}

std::string Device::LanguageName() {
    const std::string locale = UserLocale();
    if (locale.empty() || locale == "C" || locale == "POSIX") return "Unknown";
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    const std::string region = LocaleRegion(locale);
    for (const LanguageCode& entry : kLanguages) {
        if (entry.code != language) continue;
        if (language == "zh" && (region == "TW" || region == "HK" || region == "MO"))
            return "ChineseTraditional";
        return std::string(entry.name);
    }
    return "Unknown";
}

int Device::SystemMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void Device::SetVibrationEnabled(bool enabled) {
    g_vibrationEnabled = enabled;
}
bool Device::vibrationEnabled() {
    return g_vibrationEnabled;
}
void Device::Vibrate(int) {}

std::optional<std::string> Device::UniqueIdentifier() {
    // systemd's machine id, or D-Bus's copy of it on systems without systemd.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = ReadTrimmedLine(path);
        if (!id.empty()) return id;
    }
    return std::nullopt;
}

}  // namespace cadence
