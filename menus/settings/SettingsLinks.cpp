/*
 * Builds the outside addresses from build settings and opens them. Url picks the setting and the
 * path, Join turns down a host that fails IsPlainHttpsHost, and an empty string carries that
 * refusal up to Open, which logs it and returns false.
 */
#include "menus/settings/SettingsLinks.h"

#include <algorithm>
#include <cctype>

#include "cadence/BuildSettings.h"
#include "platform/AppInfo.h"
#include "platform/Device.h"
#include "platform/GameDebug.h"

namespace cadence {
namespace {

constexpr std::string_view kHttps = "https://";

std::string Join(const std::string& host, std::string_view path) {
    return SettingsLinks::IsPlainHttpsHost(host) ? host + std::string(path) : "";
}

}  // namespace

bool SettingsLinks::IsPlainHttpsHost(const std::string& host) {
    if (!host.starts_with(kHttps) || host.size() == kHttps.size()) return false;
    // A slash, colon or '@' after the prefix fails, so even a trailing slash in the setting leaves
    // the link empty. The unsigned char matters because isalnum is undefined for negative values
    // other than EOF.
    return std::all_of(host.begin() + static_cast<std::ptrdiff_t>(kHttps.size()), host.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

bool SettingsLinks::IsPackageId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_';
    });
}

std::string SettingsLinks::Url(Link link) {
    switch (link) {
        case Link::Privacy:
            return Join(build_settings::kWebSite.Text(), "/privacy");
        case Link::Terms:
            return Join(build_settings::kWebSite.Text(), "/terms");
        case Link::Store: {
            const std::string id = AppInfo::PackageId();
            // Characters such as '&', '=' and '#' fail here, so the identifier stays a single
            // query value.
            if (!IsPackageId(id)) return "";
            const std::string page = Join(build_settings::kStoreSite.Text(), "/store/apps/details");
            return page.empty() ? "" : page + "?id=" + id;
        }
    }
    return "";
}

bool SettingsLinks::Open(Link link) {
    const std::string url = Url(link);
    if (url.empty()) {
        GameDebug::LogError("SettingsLinks: the build settings give no usable address");
        return false;
    }
    return browser ? browser(url) : Device::OpenURL(url);
}

}  // namespace cadence
