/*
 * Turns an encrypted content file into plain bytes in two steps: the password is hashed to 32
 * bytes, then stretched into one block that supplies both key and IV.
 */
#include "content/CryptoHelper.h"

#include <stdexcept>

#include "cadence/BuildSettings.h"
#include "content/GlobalKey.h"

namespace cadence {
namespace {

// These values are part of the file format: after a change, files encrypted with the old ones no
// longer decrypt.
constexpr int kIterations = 1000;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 16;

}  // namespace

std::optional<Bytes> CryptoHelper::DeCryptContentFile(std::span<const std::uint8_t> bytes,
                                                      std::string* error) {
    const std::string password = GlobalKey::GetMidiKey();
    return AES_Decrypt(bytes, Crypto::Sha256(Crypto::View(password)), error);
}

std::optional<Bytes> CryptoHelper::AES_Decrypt(std::span<const std::uint8_t> bytes,
                                               std::span<const std::uint8_t> passwordBytes,
                                               std::string* error) {
    const auto salt = build_settings::kContentSalt.Reveal();
    const Bytes derived =
        Crypto::Pbkdf2HmacSha1(passwordBytes, salt, kIterations, kKeySize + kIvSize);
    // With fixed, valid parameters only the library itself can fail to derive.
    if (derived.size() != kKeySize + kIvSize)
        throw std::runtime_error("content key derivation failed");
    // Of the 48 derived bytes, 0 to 31 are the key and 32 to 47 the IV. The spans point into
    // `derived`, which must outlive the decryption.
    const std::span<const std::uint8_t> material(derived);
    return Crypto::AesCbcDecrypt(bytes, material.first(kKeySize),
                                 material.subspan(kKeySize, kIvSize), error);
}

}  // namespace cadence
