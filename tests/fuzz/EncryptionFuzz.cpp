// Feeds arbitrary bytes to the table cipher's decryption, under the table key and under a key
// taken from the input, and checks what every answer must satisfy: a refusal says why, an
// accepted message is whole blocks that re-encrypt to exactly the input, and encryption of
// anything decrypts back to it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "content/Encryption.h"
#include "data/Const.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void CheckDecrypt(std::span<const std::uint8_t> sealed, std::string_view key) {
    std::string error;
    const auto plain = cadence::Encryption::Decrypt(sealed, key, &error);
    if (!plain) {
        Check(!error.empty());
        return;
    }
    Check(!sealed.empty() && sealed.size() % 16 == 0);
    Check(plain->size() < sealed.size() && sealed.size() - plain->size() <= 16);
    const cadence::Bytes again = cadence::Encryption::Encrypt(*plain, key);
    Check(std::equal(again.begin(), again.end(), sealed.begin(), sealed.end()));
}

void CheckRoundTrip(std::span<const std::uint8_t> plain, std::string_view key) {
    const cadence::Bytes sealed = cadence::Encryption::Encrypt(plain, key);
    Check(sealed.size() == (plain.size() / 16 + 1) * 16);
    const auto back = cadence::Encryption::Decrypt(sealed, key);
    Check(back && std::equal(back->begin(), back->end(), plain.begin(), plain.end()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    static const std::string tableKey = cadence::Const::EncryptionKey();
    CheckDecrypt(input, tableKey);

    // The first byte gives the key's length, up to 31 so keys longer than 16 are covered.
    if (size > 0) {
        const std::size_t keyLength = std::min<std::size_t>(data[0] % 32, size - 1);
        const std::string_view key(reinterpret_cast<const char*>(data + 1), keyLength);
        const std::span<const std::uint8_t> rest = input.subspan(1 + keyLength);
        CheckDecrypt(rest, key);
        CheckRoundTrip(rest, key);
    }
    return 0;
}
