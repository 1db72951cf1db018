#include "content/Utf16.h"

#include <gtest/gtest.h>

#include "tests/support/Hex.h"

namespace cadence {
namespace {

struct Case {
    std::string utf8;
    const char* utf16le;
};

TEST(Utf16Test, EncodesEveryPlane) {
    const Case cases[] = {
        {"", ""},
        {"A", "4100"},
        {"\xC3\xA9", "e900"},              // é, two bytes
        {"\xE2\x82\xAC", "ac20"},          // €, three bytes
        {"\xEF\xBF\xBF", "ffff"},          // U+FFFF, last of the basic plane
        {"\xF0\x9F\x98\x80", "3dd800de"},  // 😀, a surrogate pair
        {"\xF4\x8F\xBF\xBF", "ffdbffdf"},  // U+10FFFF
        {std::string("a\0b", 3), "610000006200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf16le);
        EXPECT_EQ(Crypto::Hex(Utf16::EncodeLE(c.utf8)), c.utf16le);
        EXPECT_EQ(Utf16::DecodeLE(test::Unhex(c.utf16le)), c.utf8);
    }
}

TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
    const Case cases[] = {
        {"a\xC3", "6100fdff"},  // truncated at the end
        {"a\xE2\x82"
         "b",
         "6100fdff6200"},                          // truncated before a letter: one U+FFFD
        {"\x80", "fdff"},                          // lone continuation byte
        {"\xC0\xAF", "fdfffdff"},                  // overlong '/'
        {"\xED\xA0\x80", "fdfffdfffdff"},          // encoded surrogate
        {"\xF4\x90\x80\x80", "fdfffdfffdfffdff"},  // beyond U+10FFFF
        {"\xFF"
         "A",
         "fdff4100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf16le);
        EXPECT_EQ(Crypto::Hex(Utf16::EncodeLE(c.utf8)), c.utf16le);
    }
}

TEST(Utf16Test, MalformedUtf16BecomesReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(Utf16::DecodeLE(test::Unhex("00d84100")), replacement + "A");  // lone high
    EXPECT_EQ(Utf16::DecodeLE(test::Unhex("4100"
                                          "00dc")),
              "A" + replacement);                                                    // lone low
    EXPECT_EQ(Utf16::DecodeLE(test::Unhex("00dc00d8")), replacement + replacement);  // reversed
    EXPECT_EQ(Utf16::DecodeLE(test::Unhex("00d8")), replacement);          // high at the end
    EXPECT_EQ(Utf16::DecodeLE(test::Unhex("410042")), "A" + replacement);  // odd byte
}

}  // namespace
}  // namespace cadence
