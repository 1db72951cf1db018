/*
 * Makes encrypted content files in memory and checks that CryptoHelper turns them back into the
 * plain bytes. EncryptContentFile plays the content pipeline's part, so its key derivation and
 * layout must stay in step with what CryptoHelper expects.
 */
#include "content/CryptoHelper.h"

#include <gtest/gtest.h>

#include "cadence/BuildSettings.h"
#include "content/GlobalKey.h"

namespace cadence {
namespace {

// What the content pipeline does to a file: PBKDF2 over the password bytes gives 48 bytes,
// key first, IV after.
Bytes EncryptContentFile(const Bytes& plain, const Bytes& passwordBytes) {
    const auto salt = build_settings::kContentSalt.Reveal();
    // The 48 bytes split into a 32-byte AES-256 key and the 16-byte IV after it.
    const Bytes material = Crypto::Pbkdf2HmacSha1(passwordBytes, salt, 1000, 48);
    const std::span<const std::uint8_t> view(material);
    return Crypto::AesCbcEncrypt(plain, view.first(32), view.subspan(32)).value();
}

class CryptoHelperTest : public ::testing::Test {
protected:
    const Bytes plain = [] {
        // 1000 is not a multiple of the 16-byte block (62 blocks and 8 bytes), so the padding has
        // to be removed correctly too.
        Bytes b(1000);
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = static_cast<std::uint8_t>(i * 7);
        return b;
    }();
    // The password bytes are the SHA-256 of the password text, not the text itself.
    const Bytes passwordBytes = Crypto::Sha256(Crypto::View(GlobalKey::GetMidiKey()));
};

TEST_F(CryptoHelperTest, BuildPasswordIs22Characters) {
    EXPECT_EQ(GlobalKey::GetMidiKey().size(), 22u);
    EXPECT_EQ(build_settings::kContentSalt.size(), 8u);
}

TEST_F(CryptoHelperTest, DecryptsContentFilesMadeWithTheBuildPassword) {
    const Bytes file = EncryptContentFile(plain, passwordBytes);
    EXPECT_EQ(CryptoHelper::DeCryptContentFile(file), plain);
    EXPECT_EQ(CryptoHelper::AES_Decrypt(file, passwordBytes), plain);
}

TEST_F(CryptoHelperTest, OtherPasswordBytesDoNotRecoverTheFile) {
    const Bytes file = EncryptContentFile(plain, passwordBytes);
    const Bytes other = Crypto::Sha256(Crypto::View("another password"));
    EXPECT_NE(CryptoHelper::AES_Decrypt(file, other), plain);
    // The same other password does work on a file made with it, so the mismatch above comes from
    // the password alone.
    EXPECT_EQ(CryptoHelper::AES_Decrypt(EncryptContentFile(plain, other), other), plain);
}

TEST_F(CryptoHelperTest, ReportsTruncatedFiles) {
    Bytes file = EncryptContentFile(plain, passwordBytes);
    // CBC output is a whole number of 16-byte blocks, so three bytes fewer cannot be one.
    file.resize(file.size() - 3);
    std::string error;
    EXPECT_FALSE(CryptoHelper::DeCryptContentFile(file, &error));
    EXPECT_EQ(error, "input length is not a whole number of blocks");
}

}  // namespace
}  // namespace cadence
