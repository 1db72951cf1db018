/*
 * Computes digests, hex and Base64 text, AES-CBC and PBKDF2 through OpenSSL. Encryption and
 * decryption share one routine that picks the cipher by key length and reports failure as an empty
 * optional with a reason, while key derivation reports it as an empty array. When OpenSSL fails in
 * either of these paths its error queue, which belongs to the thread, is cleared, so an old error
 * is not mistaken for the cause of a later one.
 */
#include "platform/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace cadence {
namespace {

Bytes Digest(const EVP_MD* md, std::span<const std::uint8_t> data) {
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr);
    out.resize(length);
    return out;
}

// Takes the oldest queued error, usually the closest to the cause, and drops the rest. An empty
// queue still gives a readable reason.
std::string LastError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "cipher failure";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

const EVP_CIPHER* AesCbcFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

std::optional<Bytes> AesCbc(bool encrypt, std::span<const std::uint8_t> input,
                            std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::string* error) {
    // The error pointer may be null; the reason is then dropped.
    auto fail = [error](std::string reason) -> std::optional<Bytes> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    if (!cipher)
        return fail("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    // The IV is one AES block whatever the key length. OpenSSL gets only a pointer and would read
    // past the end of a shorter one.
    if (iv.size() != 16) return fail("AES IV must be 16 bytes, not " + std::to_string(iv.size()));
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return fail(LastError());
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 32 become 48. One spare
    // block covers both directions.
    Bytes out(input.size() + 16);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1)
        return fail(LastError());
    // When decrypting, the last block is held back until here so its padding can be removed: 48
    // bytes with 5 of padding write 32 first and then a tail of 11.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        // Take the library's error either way so none is left queued for a later call.
        const std::string reason = LastError();
        return fail(input.size() % 16 != 0 ? "input length is not a whole number of blocks"
                                           : "bad padding: " + reason);
    }
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

Bytes Crypto::Md5(std::span<const std::uint8_t> data) {
    return Digest(EVP_md5(), data);
}

Bytes Crypto::Sha256(std::span<const std::uint8_t> data) {
    return Digest(EVP_sha256(), data);
}

std::string Crypto::Hex(std::span<const std::uint8_t> data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return out;
}

std::optional<Bytes> Crypto::AesCbcEncrypt(std::span<const std::uint8_t> plain,
                                           std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv, std::string* error) {
    return AesCbc(true, plain, key, iv, error);
}

std::optional<Bytes> Crypto::AesCbcDecrypt(std::span<const std::uint8_t> cipher,
                                           std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv, std::string* error) {
    return AesCbc(false, cipher, key, iv, error);
}

Bytes Crypto::Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                             std::span<const std::uint8_t> salt, int iterations,
                             std::size_t length) {
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()),
                          static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), out.data()) != 1) {
        // Leaves no error queued; the caller sees only an empty result.
        ERR_clear_error();
        return {};
    }
    return out;
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    // Each started group of 3 bytes gives 4 characters, so 5 bytes give 8. EVP_EncodeBlock also
    // writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                  static_cast<int>(data.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // '=' may only close the text, once or twice; EVP_DecodeBlock would read it anywhere as 'A'.
    const std::size_t body = text.find_last_not_of('=') + 1;
    // For "TQ==" body is 2 and padding 2, so the 3 decoded bytes shrink to 1. In "====" nothing
    // else is found, npos + 1 wraps to a body of 0, and the 4 padding characters are refused.
    const std::size_t padding = text.size() - body;
    if (padding > 2) return std::nullopt;
    // EVP_DecodeBlock skips white space at the ends, which would upset the byte count, so the
    // alphabet is checked first.
    for (char c : text.substr(0, body)) {
        const bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!valid) return std::nullopt;
    }
    Bytes out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes; drop them.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace cadence
