/*
 * Converts text by way of single code points. Encoding reads one code point at a time from the
 * UTF-8 input and writes it as one or two 16-bit units, low byte first. Decoding joins surrogate
 * pairs back into one code point before writing UTF-8. Both directions turn malformed input into
 * U+FFFD and carry on, so neither reports an error to its caller.
 */
#include "content/Utf16.h"

namespace cadence {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// Next code point of UTF-8 text starting at `pos`, advancing `pos`. An ill-formed sequence
// yields U+FFFD and skips its longest valid-looking prefix (at least one byte).
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    if (lead < 0x80) return lead;

    int extra = 0;
    char32_t cp = 0;
    // Allowed range of the second byte rules out overlong forms, surrogates and values
    // beyond U+10FFFF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF. Those bytes,
    // and a continuation byte with no lead, fall through to the last branch and cost one byte
    // each.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        // E0 80 would encode a value below 0x800, so the second byte starts at A0; ED A0 would
        // give 0xD800, a surrogate, so it ends at 9F.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }

    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return kReplacement;
        const auto b = static_cast<std::uint8_t>(text[pos]);
        const bool valid = i == 0 ? (b >= low && b <= high) : IsContinuation(b);
        // The offending byte is not consumed, so it is read next as a lead: E2 82 41 gives U+FFFD
        // and then "A".
        if (!valid) return kReplacement;
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

void AppendUnit(Bytes& out, char16_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

Bytes Utf16::EncodeLE(std::string_view utf8) {
    Bytes out;
    // An upper bound: one input byte yields at most two output bytes, and a four-byte sequence
    // yields four.
    out.reserve(utf8.size() * 2);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp < 0x10000) {
            AppendUnit(out, static_cast<char16_t>(cp));
        } else {
            // The 20 bits left after the subtraction split into two halves of ten. U+1F600 gives v
            // = 0xF600, so the units are 0xD83D and 0xDE00.
            const char32_t v = cp - 0x10000;
            AppendUnit(out, static_cast<char16_t>(0xD800 + (v >> 10)));
            AppendUnit(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

std::string Utf16::DecodeLE(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) {
        return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unitAt(i);
        // The bound is tested before the next unit is read, so a high surrogate at the end stays
        // in range. An unpaired surrogate becomes U+FFFD and the unit after it is still decoded by
        // itself.
        if (IsHighSurrogate(u) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
            const char16_t low = unitAt(++i);
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    // A dangling odd byte is half a unit: mark it rather than drop it.
    if (bytes.size() % 2 != 0) AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace cadence
