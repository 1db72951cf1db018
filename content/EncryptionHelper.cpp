/*
 * Encrypts text under a password and salt, and decrypts it again. The text is turned into UTF-16LE
 * and encrypted with AES-CBC under a 32-byte key derived by PBKDF2, whose first bytes also serve
 * as the IV. Each call derives the key anew, so password and salt must match on both sides.
 */
#include "content/EncryptionHelper.h"

#include <stdexcept>

#include "content/Utf16.h"

namespace cadence {
namespace {

// These values are part of the data format: changing one makes existing data undecryptable.
constexpr int kTextKeyIterations = 1000;
constexpr std::size_t kTextKeySize = 32;
constexpr std::size_t kTextIvSize = 16;

// The derivation is started over for the IV, so the IV repeats the key's first 16 bytes.
Bytes DeriveKey(std::string_view password, std::string_view salt) {
    // The password goes in as its own bytes but the salt as UTF-16LE; treating both alike would
    // give another key.
    Bytes key = Crypto::Pbkdf2HmacSha1(Crypto::View(password), Utf16::EncodeLE(salt),
                                       kTextKeyIterations, kTextKeySize);
    // With fixed, valid parameters only the library itself can fail to derive.
    if (key.size() != kTextKeySize) throw std::runtime_error("password key derivation failed");
    return key;
}

// The span points into key, which must outlive its use.
std::span<const std::uint8_t> IvOf(const Bytes& key) {
    return std::span(key).first(kTextIvSize);
}

}  // namespace

Bytes EncryptionHelper::Encrypt(std::string_view text, std::string_view password,
                                std::string_view salt) {
    const Bytes key = DeriveKey(password, salt);
    std::string error;
    std::optional<Bytes> out = Crypto::AesCbcEncrypt(Utf16::EncodeLE(text), key, IvOf(key), &error);
    if (!out) throw std::runtime_error("password cipher failed: " + error);
    return std::move(*out);
}

std::optional<std::string> EncryptionHelper::Decrypt(std::span<const std::uint8_t> bytes,
                                                     std::string_view password,
                                                     std::string_view salt, std::string* error) {
    const std::optional<Bytes> plain = Decrypt2(bytes, password, salt, error);
    if (!plain) return std::nullopt;
    return Utf16::DecodeLE(*plain);
}

// Returns the decrypted bytes without UTF-16 decoding, for content that is not text. Bad input
// gives nullopt, but a failed key derivation throws.
std::optional<Bytes> EncryptionHelper::Decrypt2(std::span<const std::uint8_t> bytes,
                                                std::string_view password, std::string_view salt,
                                                std::string* error) {
    const Bytes key = DeriveKey(password, salt);
    return Crypto::AesCbcDecrypt(bytes, key, IvOf(key), error);
}

}  // namespace cadence
