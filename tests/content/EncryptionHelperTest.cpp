/*
 * Checks text encryption under a password and a salt against fixed OpenSSL output, then by round
 * trips and by wrong or cut input. The text is encrypted as UTF-16 LE: Decrypt gives UTF-8 back,
 * while Decrypt2 gives the raw UTF-16 bytes.
 */
#include "content/EncryptionHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/Utf16.h"
#include "tests/support/Hex.h"

namespace cadence {
namespace {

const char* const kPassword = "correct horse";
const char* const kSalt = "saltiness";

// Made with `openssl kdf ... PBKDF2` (salt as UTF-16 LE) and `openssl enc -aes-256-cbc`, the
// plain text converted to UTF-16 LE by Python.
TEST(EncryptionHelperTest, MatchesOpensslKnownAnswer) {
    const std::string text = "Grüße, 世界 🎵";
    const char* const cipher = "226b566c64f86dad7ce4e7a9d598c4eb080af8e7b302f2c52769ae1f0804fcc9";
    EXPECT_EQ(Crypto::Hex(EncryptionHelper::Encrypt(text, kPassword, kSalt)), cipher);
    EXPECT_EQ(EncryptionHelper::Decrypt(test::Unhex(cipher), kPassword, kSalt), text);
    EXPECT_EQ(EncryptionHelper::Decrypt2(test::Unhex(cipher), kPassword, kSalt),
              Utf16::EncodeLE(text));
}

TEST(EncryptionHelperTest, RoundTripsAnyText) {
    // The last text needs its explicit length of 10, since a plain literal would end at the
    // embedded zero byte.
    for (const std::string& text :
         std::vector<std::string>{"", "plain ASCII", "日本語のテキスト", "😀🎵 mixed é ß",
                                  std::string("nul\0inside", 10)}) {
        SCOPED_TRACE(text);
        const Bytes cipher = EncryptionHelper::Encrypt(text, "pässwörd", "sälz");
        EXPECT_EQ(cipher.size() % 16, 0u);
        EXPECT_EQ(EncryptionHelper::Decrypt(cipher, "pässwörd", "sälz"), text);
    }
}

TEST(EncryptionHelperTest, PasswordAndSaltBothMatter) {
    const Bytes cipher = EncryptionHelper::Encrypt("some text", kPassword, kSalt);
    EXPECT_NE(EncryptionHelper::Encrypt("some text", kPassword, "other salt"), cipher);
    // A wrong key can leave valid padding by chance, so only the text is compared and no failure
    // is demanded.
    EXPECT_NE(EncryptionHelper::Decrypt(cipher, "wrong password", kSalt), "some text");

    std::string error;
    // The 9 characters make 18 bytes of UTF-16, padded to 32. Dropping one leaves 31, which is no
    // multiple of 16.
    EXPECT_FALSE(EncryptionHelper::Decrypt2(Bytes(cipher.begin(), cipher.end() - 1), kPassword,
                                            kSalt, &error));
    EXPECT_EQ(error, "input length is not a whole number of blocks");
}

}  // namespace
}  // namespace cadence
