# Build settings the game carries but never shows: the table key, the content password and
# salt, the content server, the analytics collectors and tokens, the ad mediation key and unit ids. They are read from
# config/build-settings.json at configure time and compiled into the generated header
# cadence/BuildSettings.h, reached through the INTERFACE target cadence_build_settings.
#
# Each value is stored XOR-masked so that `strings` on a binary does not show it, and nothing
# here prints a value: errors name the entry only.
#
# A new entry is one more cadence_build_setting() call below.

set(CADENCE_BUILD_SETTINGS_FILE ${CMAKE_SOURCE_DIR}/config/build-settings.json)
set(CADENCE_BUILD_SETTINGS_HEADER ${CMAKE_BINARY_DIR}/generated/cadence/BuildSettings.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CADENCE_BUILD_SETTINGS_FILE})
file(READ ${CADENCE_BUILD_SETTINGS_FILE} _cadence_settings_json)

# Mask of byte i is (i * 157 + 91) mod 256; the generated Reveal() applies the same formula.
set(_cadence_mask_mul 157)
set(_cadence_mask_add 91)
set(_cadence_settings_decls "")

# cadence_build_setting(<C++ name> <JSON key> TEXT|HEX [byte count])
#   TEXT: printable ASCII text, its bytes as they are.
#   HEX:  bytes written as hexadecimal digits.
function(cadence_build_setting cxx_name key kind)
  set(where "${CADENCE_BUILD_SETTINGS_FILE}: \"${key}\"")
  string(JSON type ERROR_VARIABLE err TYPE "${_cadence_settings_json}" ${key})
  if(err OR NOT type STREQUAL "STRING")
    message(FATAL_ERROR "${where} must be present as a JSON string")
  endif()
  string(JSON value GET "${_cadence_settings_json}" ${key})

  if(kind STREQUAL "TEXT")
    if(NOT value STREQUAL "" AND NOT value MATCHES "^[ -~]+$")
      message(FATAL_ERROR "${where} must be printable ASCII")
    endif()
    string(HEX "${value}" hex)
  elseif(kind STREQUAL "HEX")
    if(NOT value MATCHES "^([0-9a-fA-F][0-9a-fA-F])*$")
      message(FATAL_ERROR "${where} must be pairs of hexadecimal digits")
    endif()
    string(TOLOWER "${value}" hex)
  else()
    message(FATAL_ERROR "cadence_build_setting: unknown kind ${kind}")
  endif()

  string(LENGTH "${hex}" hex_length)
  math(EXPR count "${hex_length} / 2")
  if(ARGC GREATER 3 AND NOT count EQUAL ARGV3)
    message(FATAL_ERROR "${where} must be ${ARGV3} bytes, not ${count}")
  endif()

  set(items "")
  set(i 0)
  while(i LESS count)
    math(EXPR pos "${i} * 2")
    string(SUBSTRING "${hex}" ${pos} 2 pair)
    math(EXPR masked "0x${pair} ^ ((${i} * ${_cadence_mask_mul} + ${_cadence_mask_add}) & 255)"
         OUTPUT_FORMAT HEXADECIMAL)
    list(APPEND items ${masked})
    math(EXPR i "${i} + 1")
  endwhile()
  list(JOIN items ", " joined)
  set(_cadence_settings_decls
      "${_cadence_settings_decls}inline constexpr Setting<${count}> ${cxx_name}{{${joined}}};\n"
      PARENT_SCOPE)
endfunction()

cadence_build_setting(kTableKey table_key TEXT 9)
cadence_build_setting(kContentPassword content_password TEXT 22)
cadence_build_setting(kContentSalt content_salt HEX 8)
cadence_build_setting(kContentServer content_server TEXT)
# Analytics collectors (OTLP/HTTP logs export addresses; empty sends the stream to a JSON-lines
# file in the data folder), the project each collector expects, and the attribution tokens as
# "role=token" pairs separated by commas.
cadence_build_setting(kAnalyticsProductUrl analytics_product_url TEXT)
cadence_build_setting(kAnalyticsProductProject analytics_product_project TEXT)
# "normal", "debug" (every event also logged) or "debug_only" (logged, never sent).
cadence_build_setting(kAnalyticsProductMode analytics_product_mode TEXT)
cadence_build_setting(kAnalyticsReportingUrl analytics_reporting_url TEXT)
cadence_build_setting(kAnalyticsReportingProject analytics_reporting_project TEXT)
cadence_build_setting(kAnalyticsAttributionUrl analytics_attribution_url TEXT)
cadence_build_setting(kAnalyticsAttributionProject analytics_attribution_project TEXT)
cadence_build_setting(kAttributionTokens attribution_tokens TEXT)
# Host of the ad-revenue threshold file, and the mediation name revenue reports carry.
cadence_build_setting(kRevenueThresholdServer revenue_threshold_server TEXT)
cadence_build_setting(kAdPlatformName ad_platform_name TEXT)
# The ad mediation service's account key and the unit ids of its formats (16 hexadecimal
# digits each; an empty secondary interstitial unit switches it off).
cadence_build_setting(kAdSdkKey ad_sdk_key TEXT 86)
cadence_build_setting(kAdUnitRewarded ad_unit_rewarded TEXT 16)
cadence_build_setting(kAdUnitInterstitial ad_unit_interstitial TEXT 16)
cadence_build_setting(kAdUnitInterstitial2 ad_unit_interstitial2 TEXT)
cadence_build_setting(kAdUnitBanner ad_unit_banner TEXT 16)
# The maker's web site (privacy and terms pages) and the platform store, as "https://host".
cadence_build_setting(kWebSite web_site TEXT)
cadence_build_setting(kStoreSite store_site TEXT)

# file(CONFIGURE) rewrites the header only when its text changes, so reconfiguring does not
# rebuild everything.
file(CONFIGURE OUTPUT ${CADENCE_BUILD_SETTINGS_HEADER} @ONLY CONTENT
"// Generated by cmake/BuildSettings.cmake from config/build-settings.json. Do not edit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace cadence::build_settings {

// One setting, kept masked in the binary. Never log or display what Reveal() returns.
template <std::size_t N>
struct Setting {
    std::array<std::uint8_t, N> masked;

    static constexpr std::size_t size() { return N; }

    // Reads go through a volatile pointer so the optimiser cannot fold the plain bytes back
    // into constants in the code.
    std::array<std::uint8_t, N> Reveal() const {
        const volatile std::uint8_t* in = masked.data();
        std::array<std::uint8_t, N> out{};
        for (std::size_t i = 0; i < N; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] ^ ((i * ${_cadence_mask_mul} + ${_cadence_mask_add}) & 0xFF));
        return out;
    }

    std::string Text() const {
        const std::array<std::uint8_t, N> bytes = Reveal();
        return std::string(bytes.begin(), bytes.end());
    }
};

${_cadence_settings_decls}
}  // namespace cadence::build_settings
")

add_library(cadence_build_settings INTERFACE)
target_include_directories(cadence_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
