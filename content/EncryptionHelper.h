#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Crypto.h"

namespace cadence {

// Password-based encryptor: AES-256-CBC with PKCS#7 padding. The key is PBKDF2-HMAC-SHA1
// (1000 iterations) of the password's UTF-8 bytes with the salt text as UTF-16 LE bytes; the
// IV is the first 16 bytes of that same derivation. Plain text travels as UTF-16 LE.
// Decryption fails on bad length or padding, with the cipher's reason in `error`.
class EncryptionHelper {
public:
    static Bytes Encrypt(std::string_view text, std::string_view password, std::string_view salt);
    static std::optional<std::string> Decrypt(std::span<const std::uint8_t> bytes,
                                              std::string_view password, std::string_view salt,
                                              std::string* error = nullptr);
    // The plain bytes, still UTF-16 LE.
    static std::optional<Bytes> Decrypt2(std::span<const std::uint8_t> bytes,
                                         std::string_view password, std::string_view salt,
                                         std::string* error = nullptr);
};

}  // namespace cadence
