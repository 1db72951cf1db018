/*
 * Compares digests, hex, key derivation, AES-CBC and Base64 with published vectors, then feeds in
 * malformed input to see how failure is reported. AES and Base64 calls answer with an empty
 * optional, and AES can also fill in a reason; key derivation answers with an empty byte string.
 * The AES tests share one fixture's plaintext and IV, so both directions and both key sizes work
 * on the same message.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Hex.h"

namespace cadence {
namespace {

using test::Unhex;

// A failed call becomes text that no hex string can equal, so a comparison fails with a readable
// message instead of dereferencing an empty optional.
std::string HexOf(const std::optional<Bytes>& bytes) {
    return bytes ? Crypto::Hex(*bytes) : "<failed>";
}

TEST(CryptoTest, DigestsOfAbc) {
    EXPECT_EQ(Crypto::Hex(Crypto::Md5(Crypto::View("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Hex(Crypto::Sha256(Crypto::View("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Empty input is valid and has a digest of its own; it is not treated as a failure.
    EXPECT_EQ(Crypto::Hex(Crypto::Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CryptoTest, HexIsLowercaseWithoutSeparators) {
    // The input mixes cases on purpose: FFA5 has to come back as ffa5, because callers comparing
    // hex as text depend on one spelling.
    EXPECT_EQ(Crypto::Hex(Unhex("00FFA50f")), "00ffa50f");
    EXPECT_EQ(Crypto::Hex({}), "");
}

// RFC 6070, all but the 16,777,216-iteration case.
TEST(CryptoTest, Pbkdf2HmacSha1MatchesRfc6070) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* expected;
    };
    // SHA-1 yields 20 bytes at a time, so the 25-byte case needs a second block cut to 5 bytes,
    // and the 16-byte case cuts the first. The explicit lengths 9 and 5 keep the embedded NULs;
    // built from the bare literals, the strings would end at "pass" and "sa".
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Crypto::Hex(Crypto::Pbkdf2HmacSha1(Crypto::View(c.password), Crypto::View(c.salt),
                                                     c.iterations, c.length)),
                  c.expected);
    }
}

TEST(CryptoTest, Pbkdf2FailureGivesNoBytes) {
    // An iteration count of 0 is out of range. The result is plain bytes rather than an optional,
    // so a caller has to test for emptiness before using it as a key.
    EXPECT_TRUE(
        Crypto::Pbkdf2HmacSha1(Crypto::View("password"), Crypto::View("salt"), 0, 20).empty());
}

// NIST SP 800-38A F.2.1 / F.2.5: four blocks, so PKCS#7 adds a whole block of 0x10.
class AesCbcNistTest : public ::testing::Test {
protected:
    const Bytes iv = Unhex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Unhex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes key128 = Unhex("2b7e151628aed2a6abf7158809cf4f3c");
    // 80 bytes for 64 of plaintext: the last 16 are the encrypted padding block.
    const std::string cipher128 =
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"
        "8cb82807230e1321d3fae00d18cc2012";
};

TEST_F(AesCbcNistTest, Aes128MatchesVectorBothWays) {
    EXPECT_EQ(HexOf(Crypto::AesCbcEncrypt(plain, key128, iv)), cipher128);
    EXPECT_EQ(Crypto::AesCbcDecrypt(Unhex(cipher128), key128, iv), plain);
}

TEST_F(AesCbcNistTest, Aes256MatchesVector) {
    // The key's length alone selects the variant: 32 bytes here give AES-256, where the fixture's
    // 16 give AES-128 through the same call.
    const Bytes key = Unhex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    EXPECT_EQ(HexOf(Crypto::AesCbcEncrypt(plain, key, iv)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
              "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"
              "3f461796d6b0d6b2e0c2a72b4d80e644");
}

TEST_F(AesCbcNistTest, DecryptRejectsPartialBlocksAndWrongPadding) {
    const Bytes cipher = Unhex(cipher128);
    std::string error;
    // 79 bytes, one short of five blocks, which is refused for its length before padding matters.
    const Bytes partial(cipher.begin(), cipher.end() - 1);
    EXPECT_FALSE(Crypto::AesCbcDecrypt(partial, key128, iv, &error));
    EXPECT_EQ(error, "input length is not a whole number of blocks");

    // Without its padding block the message ends in a lone 0x10: bad padding. The reason
    // must be this call's, not one left queued by the failure above.
    const Bytes unpadded(cipher.begin(), cipher.begin() + 64);
    EXPECT_FALSE(Crypto::AesCbcDecrypt(unpadded, key128, iv, &error));
    EXPECT_NE(error.find("bad padding"), std::string::npos) << error;
    EXPECT_NE(error.find("bad decrypt"), std::string::npos) << error;
}

TEST_F(AesCbcNistTest, RejectsBadKeyAndIvLengths) {
    std::string error;
    // Four bytes of key. The message names the length received, which tells a truncated key from
    // one of the wrong kind.
    EXPECT_FALSE(Crypto::AesCbcEncrypt(plain, Unhex("00112233"), iv, &error));
    EXPECT_EQ(error, "AES key must be 16, 24 or 32 bytes, not 4");
    EXPECT_FALSE(Crypto::AesCbcDecrypt(Unhex(cipher128), key128, Unhex("0011"), &error));
    EXPECT_EQ(error, "AES IV must be 16 bytes, not 2");
}

// PKCS#7 pads even an empty message, with sixteen bytes of 0x10. Decrypting them gives an optional
// that holds zero bytes, which callers must keep apart from the empty optional of a failure.
TEST_F(AesCbcNistTest, EmptyInputEncryptsToOnePaddingBlock) {
    const std::optional<Bytes> cipher = Crypto::AesCbcEncrypt({}, key128, iv);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 16u);
    EXPECT_EQ(Crypto::AesCbcDecrypt(*cipher, key128, iv), Bytes{});
}

// RFC 4648 section 10.
TEST(CryptoTest, Base64MatchesRfc4648BothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Crypto::Base64Encode(Crypto::View(plain)), encoded);
        const std::optional<Bytes> decoded = Crypto::Base64Decode(encoded);
        // The empty string has to pass here as well: it decodes to zero bytes, not to a failure.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
    // Every byte value once. 256 is 85 groups of three plus one byte, so the text ends in "==".
    // Bytes 249 and 252 each start a group, which brings in the characters + and / that the words
    // above never produce.
    const Bytes all = [] {
        Bytes b(256);
        for (int i = 0; i < 256; ++i)
            b[i] = static_cast<std::uint8_t>(i);
        return b;
    }();
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

TEST(CryptoTest, Base64DecodeRejectsMalformedText) {
    // Covers wrong lengths, whitespace, characters outside the alphabet, the URL-safe - and _, and
    // padding that is excessive, too early or followed by more text. A trailing newline is refused
    // too, so text read from a file must be trimmed before decoding.
    for (const char* bad : {"Zg=", "Zm9", "Zm9v\n", "Zm 9", "Zm9*", "Zm-_", "====", "Z===", "Zg=A",
                            "=Zm9", "Zm=9", "Zg==Zm9v"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Crypto::Base64Decode(bad));
    }
}

}  // namespace
}  // namespace cadence
