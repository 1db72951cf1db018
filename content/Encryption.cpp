/*
 * Encrypts and decrypts whole messages with AES-CBC, taking both key and IV from one key text. The
 * overloads form layers: the text forms add Base64 around the byte forms, which build a Cipher
 * from the key text and pass it to the crypto library. The checksum pair puts an MD5 in front of
 * the text before encrypting and compares it after decrypting. No state is kept between calls, so
 * both sides need only the same key text.
 */
#include "content/Encryption.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/Log.h"

namespace cadence {
namespace {

// Base64 text to plain text; the reason in `error` on failure.
std::optional<std::string> DecryptText(std::string_view text, std::string_view key,
                                       std::string& error) {
    const std::optional<Bytes> cipher = Crypto::Base64Decode(text);
    if (!cipher) {
        error = "input is not valid Base64 text";
        return std::nullopt;
    }
    const std::optional<Bytes> plain = Encryption::Decrypt(*cipher, key, &error);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace

Encryption::Cipher Encryption::GetRijndaelManaged(std::string_view secretKey) {
    Cipher cipher;
    // Cipher starts zero-filled, so a short key keeps zeros behind it: "abc" fills three bytes and
    // leaves thirteen. Of a 20-byte key the last four are ignored, so keys that agree in their
    // first 16 bytes are interchangeable.
    std::copy_n(secretKey.begin(), std::min(secretKey.size(), cipher.key.size()),
                cipher.key.begin());
    cipher.iv = cipher.key;
    return cipher;
}

// Padding always adds at least one byte: 5 bytes become 16, and 16 become 32.
Bytes Encryption::Encrypt(std::span<const std::uint8_t> bytes, const Cipher& cipher) {
    std::string error;
    std::optional<Bytes> out = Crypto::AesCbcEncrypt(bytes, cipher.key, cipher.iv, &error);
    // Key and IV sizes are fixed, so only the cipher library itself can fail here.
    if (!out) throw std::runtime_error("table cipher failed: " + error);
    return std::move(*out);
}

std::optional<Bytes> Encryption::Decrypt(std::span<const std::uint8_t> bytes, const Cipher& cipher,
                                         std::string* error) {
    return Crypto::AesCbcDecrypt(bytes, cipher.key, cipher.iv, error);
}

Bytes Encryption::Encrypt(std::span<const std::uint8_t> bytes, std::string_view key) {
    return Encrypt(bytes, GetRijndaelManaged(key));
}

std::optional<Bytes> Encryption::Decrypt(std::span<const std::uint8_t> bytes, std::string_view key,
                                         std::string* error) {
    return Decrypt(bytes, GetRijndaelManaged(key), error);
}

std::string Encryption::Encrypt(std::string_view text, std::string_view key, const Result&) {
    return Crypto::Base64Encode(Encrypt(Crypto::View(text), key));
}

// The result parameter has no default here; with one, a two-argument call on bytes would be
// ambiguous with the form that returns Bytes.
std::string Encryption::Encrypt(std::span<const std::uint8_t> bytes, std::string_view key,
                                const Result&) {
    return Crypto::Base64Encode(Encrypt(bytes, key));
}

std::string Encryption::Decrypt(std::string_view text, std::string_view key, const Result& result) {
    std::string error;
    std::optional<std::string> plain = DecryptText(text, key, error);
    if (!plain) Log::Warning("Decode Exception: " + error);
    // An empty plain text reports true, which lets the caller tell it from a failure, where "" is
    // returned as well.
    if (result) result(plain.has_value());
    return plain.value_or(std::string());
}

std::string Encryption::EncryptNetworkMessage(std::string_view text, std::string_view key) {
    return Encrypt(text, key);
}

std::string Encryption::DecryptNetworkMessage(std::string_view text, std::string_view key) {
    std::string error;
    std::optional<std::string> plain = DecryptText(text, key, error);
    if (!plain) Log::Error("Decode Exception:" + error);
    return plain.value_or(std::string());
}

std::string Encryption::GetMD5Hash(std::string_view text) {
    return GetMD5Hash(Crypto::View(text));
}

std::string Encryption::GetMD5Hash(std::span<const std::uint8_t> bytes) {
    std::string hex = Crypto::Hex(Crypto::Md5(bytes));
    // The unsigned char parameter keeps the value within the range toupper accepts. The case
    // matters, since DecryptWithChecksum compares the digits exactly.
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return hex;
}

// For "hi" the plain message is 32 digits, a comma and 2 bytes, 35 in all; padded to 48 bytes, it
// becomes 64 Base64 characters.
std::string Encryption::EncryptWithChecksum(std::string_view text, std::string_view key) {
    return Encrypt(GetMD5Hash(text) + "," + std::string(text), key);
}

bool Encryption::DecryptWithChecksum(std::string_view text, std::string_view key,
                                     std::string& plain) {
    plain.clear();
    const std::string decrypted = Decrypt(text, key);
    // The hash has no comma, so the first one ends it and commas in the body survive. A failed
    // decryption gives "", which has no comma and is refused here.
    const std::size_t comma = decrypted.find(',');
    if (comma == std::string::npos || comma == 0) return false;
    const std::string_view hash = std::string_view(decrypted).substr(0, comma);
    const std::string_view body = std::string_view(decrypted).substr(comma + 1);
    if (hash != GetMD5Hash(body)) return false;
    plain = body;
    return true;
}

}  // namespace cadence
