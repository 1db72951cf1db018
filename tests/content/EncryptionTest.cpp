/*
 * Tests the MD5 text form, the AES-128-CBC table cipher and the text forms built on it. Known
 * answers fix the exact bytes, and round trips cover the overloads that take a key string, a ready
 * Cipher or Base64 text. The byte form reports failure through an error string, while the text
 * forms log the reason and return an empty string. The checksum tests go one layer up and encrypt
 * handmade messages to see which ones are accepted.
 */
#include "content/Encryption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cadence/BuildSettings.h"
#include "tests/support/Hex.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

using test::Unhex;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(EncryptionTest, Md5HashIsUppercaseHex) {
    EXPECT_EQ(Encryption::GetMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Encryption::GetMD5Hash(BytesOf("abc")), "900150983CD24FB0D6963F7D28E17F72");
    // The asset-name form of the same digest is lowercase.
    EXPECT_EQ(Crypto::Hex(Crypto::Md5(Crypto::View("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    // Text is hashed as UTF-8.
    EXPECT_EQ(Encryption::GetMD5Hash("\xC3\xA9"), Encryption::GetMD5Hash(Unhex("c3a9")));
}

// The limit counts bytes, not characters. "Sample9Ch" has 9 bytes and gets 7 zeros, the 21-byte
// key keeps "ThisKeyIsLongerT", and four Cyrillic letters already fill 8 bytes.
TEST(EncryptionTest, CipherKeyIsUtf8CutOrZeroPaddedTo16AndDoublesAsIv) {
    const struct {
        std::string key;
        const char* expected;
    } cases[] = {
        {"", "00000000000000000000000000000000"},
        {"Sample9Ch", "53616d706c6539436800000000000000"},
        {"ThisKeyIsLongerThan16", "546869734b657949734c6f6e67657254"},
        {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", "d0bad0bbd18ed1870000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const Encryption::Cipher cipher = Encryption::GetRijndaelManaged(c.key);
        EXPECT_EQ(Crypto::Hex(cipher.key), c.expected);
        EXPECT_EQ(cipher.iv, cipher.key);
    }
}

// Ciphertexts made with `openssl enc -aes-128-cbc -K <key> -iv <key>`.
TEST(EncryptionTest, TableCipherMatchesOpensslKnownAnswers) {
    // The first plain text has 15 bytes, so one byte of padding completes its single block.
    const struct {
        std::string key;
        std::string plain;
        const char* cipher;
    } cases[] = {
        {"Sample9Ch", "id\tname\n1\tball\n", "c05f6cc08288d3948ab49e24f96586ad"},
        {"ThisKeyIsLongerThan16", "abc", "ea60b3c78559ce24bf02968c7ccbc88c"},
        // Only the first 16 bytes of a long key count.
        {"ThisKeyIsLongerThan16 and then some", "abc", "ea60b3c78559ce24bf02968c7ccbc88c"},
        // Empty key and empty input: zero key, one block of padding.
        {"", "", "0143db63ee66b0cdff9f69917680151e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Crypto::Hex(Encryption::Encrypt(BytesOf(c.plain), c.key)), c.cipher);
        EXPECT_EQ(Encryption::Decrypt(Unhex(c.cipher), c.key), BytesOf(c.plain));
    }
}

TEST(EncryptionTest, EmptyInputGivesOneBlock) {
    // Padding is added even when there is nothing to pad, so a ciphertext is never empty.
    EXPECT_EQ(Encryption::Encrypt(Bytes{}, "Sample9Ch").size(), 16u);
}

TEST(EncryptionTest, DecryptReportsTheCiphersReason) {
    std::string error;
    // These are 15 bytes, one short of a block, so the length is refused before padding can
    // matter.
    EXPECT_FALSE(Encryption::Decrypt(Unhex("c05f6cc08288d3948ab49e24f96586"), "Sample9Ch", &error));
    EXPECT_EQ(error, "input length is not a whole number of blocks");

    // Under another key the single block does not end in valid padding.
    EXPECT_FALSE(
        Encryption::Decrypt(Unhex("c05f6cc08288d3948ab49e24f96586ad"), "Other9Key", &error));
    // The same string held the length message from the call above, so this also shows that a new
    // failure replaces the old reason.
    EXPECT_NE(error.find("bad padding"), std::string::npos) << error;
}

TEST(EncryptionTest, RoundTripsWithTheBuildTableKey) {
    const std::string key = build_settings::kTableKey.Text();
    ASSERT_EQ(key.size(), 9u);
    const Bytes table = BytesOf("Id\tName\tPrice\n1000\tBall\t0\n1001\tStar ball\t250\n");
    const Bytes cipher = Encryption::Encrypt(table, key);
    // The table has 45 bytes: 45 / 16 is 2, plus 1 gives 3 blocks, or 48 bytes. The formula also
    // holds for whole multiples, where 16 bytes become 32 because a full block of padding is
    // added.
    EXPECT_EQ(cipher.size(), (table.size() / 16 + 1) * 16);
    EXPECT_NE(cipher, table);
    EXPECT_EQ(Encryption::Decrypt(cipher, key), table);
    // The overload taking a Cipher must agree with the one that derives it from the key string.
    EXPECT_EQ(Encryption::Decrypt(cipher, Encryption::GetRijndaelManaged(key)), table);
}

TEST(EncryptionTest, TextFormsRoundTripThroughBase64) {
    const std::string key = build_settings::kTableKey.Text();
    for (const std::string text : {"", "hello", "Grüße, 世界 🎵", "a,b,c"}) {
        SCOPED_TRACE(text);
        const std::string encoded = Encryption::Encrypt(text, key);
        EXPECT_TRUE(Crypto::Base64Decode(encoded));
        EXPECT_EQ(encoded, Encryption::Encrypt(BytesOf(text), key, {}));
        EXPECT_EQ(encoded, Encryption::EncryptNetworkMessage(text, key));

        // Starts unset, so a callback that never ran can be told apart from one that reported
        // false.
        std::optional<bool> told;
        EXPECT_EQ(Encryption::Decrypt(encoded, key, [&](bool ok) { told = ok; }), text);
        EXPECT_EQ(told, true);
        EXPECT_EQ(Encryption::DecryptNetworkMessage(encoded, key), text);
    }
}

TEST(EncryptionTest, TextFormsLogAndReturnEmptyOnFailure) {
    // Both text forms fail for the same reasons but log differently. Decrypt writes a warning with
    // a space after the colon, while DecryptNetworkMessage writes an error without one, and the
    // comparisons are exact.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"not base64!", "input is not valid Base64 text"},
        {"aGVsbG8=", "input length is not a whole number of blocks"},  // "hello", 5 bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        {
            // Each call gets its own capture, so the list must hold exactly the one line that call
            // wrote.
            test::LogCapture log;
            std::optional<bool> told;
            EXPECT_EQ(Encryption::Decrypt(c.text, "Sample9Ch", [&](bool ok) { told = ok; }), "");
            EXPECT_EQ(told, false);
            EXPECT_EQ(log.all(), std::vector<std::string>{"Decode Exception: " + c.reason});
            EXPECT_TRUE(log.errors().empty());  // a warning, not an error
        }
        {
            test::LogCapture log;
            EXPECT_EQ(Encryption::DecryptNetworkMessage(c.text, "Sample9Ch"), "");
            EXPECT_EQ(log.errors(), std::vector<std::string>{"Decode Exception:" + c.reason});
        }
    }

    // Wrong key: the cipher's padding complaint is passed on.
    test::LogCapture log;
    EXPECT_EQ(Encryption::Decrypt(Encryption::Encrypt("secret", "Sample9Ch"), "Other9Key"), "");
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(log.all().size(), 1u);
    // A result of 0 from rfind means the line starts with this text; whatever follows it is left
    // open.
    EXPECT_EQ(log.all()[0].rfind("Decode Exception: bad padding", 0), 0u) << log.all()[0];
}

// A checked message is the uppercase MD5 of the body, a comma, then the body, all encrypted as
// text. Check encrypts any message as given, so a test can hand DecryptWithChecksum a malformed
// one that still decrypts properly.
class ChecksumTest : public ::testing::Test {
protected:
    const std::string key = "Sample9Ch";
    // Not empty at the start, so a failing call must be seen to clear it.
    std::string plain = "left over";

    bool Check(const std::string& message) {
        return Encryption::DecryptWithChecksum(Encryption::Encrypt(message, key), key, plain);
    }
};

TEST_F(ChecksumTest, RoundTripKeepsCommasInTheBody) {
    // The hash holds no comma, so the first comma ends it and later ones belong to the body:
    // "a,b,,c" has to come back whole.
    for (const std::string text : {"", "abc", "a,b,,c", "Grüße"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Encryption::DecryptWithChecksum(Encryption::EncryptWithChecksum(text, key), key,
                                                    plain));
        EXPECT_EQ(plain, text);
    }
}

TEST_F(ChecksumTest, RejectsMissingWrongOrMisplacedChecksum) {
    const std::string hash = Encryption::GetMD5Hash("abc");
    std::string lowerHash = Crypto::Hex(Crypto::Md5(Crypto::View("abc")));
    for (const std::string& message : std::vector<std::string>{
             std::string("abc"),   // no comma
             "," + hash + ",abc",  // comma first
             ",abc",               // comma first, no hash
             hash + ",abd",        // body changed
             lowerHash + ",abc",   // hash must match exactly, uppercase
         }) {
        SCOPED_TRACE(message);
        // Filled again on each pass, because the previous rejection emptied it.
        plain = "left over";
        EXPECT_FALSE(Check(message));
        EXPECT_EQ(plain, "");
    }
    // The same hash with the right body passes, so the rejections above come from the form of the
    // message and not from Check.
    EXPECT_TRUE(Check(hash + ",abc"));
    EXPECT_EQ(plain, "abc");
}

TEST_F(ChecksumTest, UndecryptableMessageFails) {
    test::LogCapture log;
    // This text already fails at Base64, before there is a checksum to compare. The reason is
    // logged and the output is still cleared.
    EXPECT_FALSE(Encryption::DecryptWithChecksum("not base64!", key, plain));
    EXPECT_EQ(plain, "");
    EXPECT_TRUE(log.Contains("Decode Exception: "));
}

}  // namespace
}  // namespace cadence
