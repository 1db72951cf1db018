#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Crypto.h"

namespace cadence {

// The table cipher that protects configuration tables and note charts, the text forms built
// on it (Base64, MD5 checksum) and the uppercase MD5 hash. All operations are one-shot over
// the whole message: no header, no stored IV.
class Encryption {
public:
    // AES-128-CBC with PKCS#7 padding. Key and IV are the same 16 bytes: the key text's UTF-8
    // bytes, cut to 16 or padded with zero bytes.
    struct Cipher {
        std::array<std::uint8_t, 16> key{};
        std::array<std::uint8_t, 16> iv{};
    };

    // Told whether a text-form decryption succeeded.
    using Result = std::function<void(bool)>;

    static Cipher GetRijndaelManaged(std::string_view secretKey);

    // Byte forms. Decryption fails on input that is not whole blocks or has wrong padding,
    // with the cipher's reason in `error` when given.
    static Bytes Encrypt(std::span<const std::uint8_t> bytes, const Cipher& cipher);
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> bytes, const Cipher& cipher,
                                        std::string* error = nullptr);
    static Bytes Encrypt(std::span<const std::uint8_t> bytes, std::string_view key);
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> bytes, std::string_view key,
                                        std::string* error = nullptr);

    // Text forms: Base64 of the encrypted bytes (of the UTF-8 text, or of the bytes as given).
    // `result` is accepted for symmetry with Decrypt and never called.
    static std::string Encrypt(std::string_view text, std::string_view key,
                               const Result& result = {});
    static std::string Encrypt(std::span<const std::uint8_t> bytes, std::string_view key,
                               const Result& result);
    // Base64 text back to the plain text. Never fails outward: a failure logs the warning
    // "Decode Exception: <reason>", tells `result` false and returns "".
    static std::string Decrypt(std::string_view text, std::string_view key,
                               const Result& result = {});

    static std::string EncryptNetworkMessage(std::string_view text, std::string_view key);
    // As Decrypt of a text, but a failure is logged as the error "Decode Exception:<reason>".
    static std::string DecryptNetworkMessage(std::string_view text, std::string_view key);

    // MD5 as 32 uppercase hexadecimal digits; of a text, its UTF-8 bytes.
    static std::string GetMD5Hash(std::string_view text);
    static std::string GetMD5Hash(std::span<const std::uint8_t> bytes);

    // The text prefixed with its MD5 and a comma, encrypted to Base64.
    static std::string EncryptWithChecksum(std::string_view text, std::string_view key);
    // True, with the text in `plain`, only when the message decrypts and its checksum
    // matches; otherwise false and `plain` is empty.
    static bool DecryptWithChecksum(std::string_view text, std::string_view key,
                                    std::string& plain);
};

}  // namespace cadence
