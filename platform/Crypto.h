#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cadence {

using Bytes = std::vector<std::uint8_t>;

// Cryptographic primitives the game needs. Every call is one-shot over the whole input.
// Failures (bad key or IV length, wrong padding, truncated input) return std::nullopt and
// leave the reason in `error` when given.
class Crypto {
public:
    static Bytes Md5(std::span<const std::uint8_t> data);
    static Bytes Sha256(std::span<const std::uint8_t> data);
    // Lowercase hexadecimal text of bytes.
    static std::string Hex(std::span<const std::uint8_t> data);

    // AES in CBC mode with PKCS#7 padding; key of 16, 24 or 32 bytes, IV of 16.
    static std::optional<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> plain,
                                              std::span<const std::uint8_t> key,
                                              std::span<const std::uint8_t> iv,
                                              std::string* error = nullptr);
    static std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> cipher,
                                              std::span<const std::uint8_t> key,
                                              std::span<const std::uint8_t> iv,
                                              std::string* error = nullptr);

    // Empty when the derivation fails (iterations below 1).
    static Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                std::span<const std::uint8_t> salt, int iterations,
                                std::size_t length);

    static std::string Base64Encode(std::span<const std::uint8_t> data);
    // Standard alphabet with padding, '=' only at the end; whitespace is not accepted.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    static std::span<const std::uint8_t> View(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace cadence
