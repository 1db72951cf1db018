// Cost of decrypting content at load time: a table or chart through the table cipher, and a
// content file through the password-derived cipher (whose PBKDF2 runs on every call).
#include <benchmark/benchmark.h>

#include "cadence/BuildSettings.h"
#include "content/CryptoHelper.h"
#include "content/Encryption.h"
#include "content/GlobalKey.h"

namespace cadence {
namespace {

Bytes SampleText(std::size_t size) {
    Bytes text(size);
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<std::uint8_t>('a' + i % 26);
    return text;
}

void BM_TableDecrypt(benchmark::State& state) {
    const std::string key = build_settings::kTableKey.Text();
    const Bytes cipher = Encryption::Encrypt(SampleText(state.range(0)), key);
    for (auto _ : state)
        benchmark::DoNotOptimize(Encryption::Decrypt(cipher, key));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableDecrypt)->Arg(4 << 10)->Arg(256 << 10);

void BM_ContentFileDecrypt(benchmark::State& state) {
    const Bytes password = Crypto::Sha256(Crypto::View(GlobalKey::GetMidiKey()));
    const auto salt = build_settings::kContentSalt.Reveal();
    const Bytes material = Crypto::Pbkdf2HmacSha1(password, salt, 1000, 48);
    const std::span<const std::uint8_t> view(material);
    const Bytes cipher =
        Crypto::AesCbcEncrypt(SampleText(state.range(0)), view.first(32), view.subspan(32)).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoHelper::DeCryptContentFile(cipher));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContentFileDecrypt)->Arg(4 << 10)->Arg(256 << 10);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
