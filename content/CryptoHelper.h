#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Crypto.h"

namespace cadence {

// Decryptor of content files: AES-256-CBC with PKCS#7 padding, key and IV derived from
// password bytes by PBKDF2-HMAC-SHA1 (1000 iterations) with the build's 8-byte content salt.
// The whole file is the ciphertext. Failures give nullopt with the reason in `error`.
class CryptoHelper {
public:
    // With the password bytes SHA-256(GlobalKey::GetMidiKey()).
    static std::optional<Bytes> DeCryptContentFile(std::span<const std::uint8_t> bytes,
                                                   std::string* error = nullptr);
    static std::optional<Bytes> AES_Decrypt(std::span<const std::uint8_t> bytes,
                                            std::span<const std::uint8_t> passwordBytes,
                                            std::string* error = nullptr);
};

}  // namespace cadence
