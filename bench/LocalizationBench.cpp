// Cost of the language table at start-up and on a language change: loading the shipped
// table in English and in Arabic. (Shaping is the text renderer's, measured in TextBench.)
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/Encryption.h"
#include "data/Const.h"
#include "data/GameUtility.h"
#include "data/LanguagesManager.h"
#include "platform/Engine.h"

namespace cadence {
namespace {

std::string ShippedLanguages() {
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" /
                      "tables" / "Languages.tsv";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An engine whose resource store holds the shipped language table, sealed as packed.
class LanguageContent {
public:
    LanguageContent()
        : dir_(std::filesystem::temp_directory_path() /
               ("cadence-bench-lang-" + std::to_string(::getpid()))) {
        const auto tables = dir_ / "content" / "Resources" / "Tables";
        std::filesystem::create_directories(tables);
        const std::string text = ShippedLanguages();
        const Bytes sealed = Encryption::Encrypt(Crypto::View(text), Const::EncryptionKey());
        std::ofstream(tables / GameUtility::GetBase64Name("Languages"), std::ios::binary)
            .write(reinterpret_cast<const char*>(sealed.data()),
                   static_cast<std::streamsize>(sealed.size()));
        engine_ = std::make_unique<Engine>(EngineConfig{dir_ / "content", dir_ / "data"});
    }
    ~LanguageContent() {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
};

void BM_LoadLanguage(benchmark::State& state, const char* language) {
    LanguageContent content;
    LanguagesManager languages;
    for (auto _ : state) {
        languages.Initialize("Languages", language);
        benchmark::DoNotOptimize(languages.GetAllItem().size());
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(languages.GetAllItem().size()));
}
BENCHMARK_CAPTURE(BM_LoadLanguage, English, "English")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadLanguage, Arabic, "Arabic")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
