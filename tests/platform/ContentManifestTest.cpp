/*
 * Serves small in-memory resource sets together with a manifest.json and checks what the loader
 * does when bytes and manifest agree, when they disagree, and when the manifest cannot be parsed.
 * ManifestOf describes the sound text, so a test can serve different bytes under the same path.
 * The last test uses no engine: it walks a real content folder, named by an environment variable,
 * and compares its files with the manifest stored there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/ContentManifest.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Size and hash both come from text, so a damaged copy of the same length still agrees on size and
// can be told apart only by its SHA-256.
std::string ManifestOf(const std::string& path, const std::string& text) {
    nlohmann::json doc;
    doc["Resources"][path] = {{"size", text.size()},
                              {"sha256", Crypto::Hex(Crypto::Sha256(Crypto::View(text)))}};
    return doc.dump();
}

TEST(ContentManifestTest, FlippedBitInAListedResourceLoadsAsMissing) {
    const std::string table(1424, 'q');
    // 1424 bytes are 11392 bits: the flips hit bit 0, bit 5000 (byte 625, lowest bit) and bit
    // 11391 (byte 1423, highest bit), so a check that skipped either end would show.
    for (const std::size_t bit : {std::size_t(0), std::size_t(5000), table.size() * 8 - 1}) {
        std::string damaged = table;
        damaged[bit / 8] = char(damaged[bit / 8] ^ (1 << (bit % 8)));
        test::TestEngine engine(
            {{"Tables/song", damaged}, {"manifest.json", ManifestOf("Tables/song", table)}});
        test::LogCapture log;
        EXPECT_EQ(engine->resources().LoadBytes("Tables/song"), std::nullopt) << bit;
        EXPECT_EQ(engine->resources().LoadText("Tables/song"), std::nullopt) << bit;
        // A failed load still finishes. The request is done within two frames and holds no bytes,
        // so a caller waiting on isDone() does not hang.
        const auto async = engine->resources().LoadAsync("Tables/song");
        engine.Frames(2);
        EXPECT_TRUE(async->isDone());
        EXPECT_EQ(async->bytes(), std::nullopt);
        EXPECT_TRUE(log.Contains("resource damaged: Tables/song (SHA-256 differs)"));
    }
    test::TestEngine intact(
        {{"Tables/song", table}, {"manifest.json", ManifestOf("Tables/song", table)}});
    EXPECT_EQ(intact->resources().LoadText("Tables/song"), table);
}

TEST(ContentManifestTest, MalformedManifestIsReportedAndChecksNothing) {
    // Created before the engine, so that messages logged while it starts up are captured too.
    test::LogCapture log;
    // The JSON lacks its closing brace. The manifest then stays empty, so there is nothing to
    // compare "x" with and it loads.
    test::TestEngine engine({{"Tables/song", "x"}, {"manifest.json", "{\"Resources\": 3"}});
    EXPECT_TRUE(engine->resources().manifest().empty());
    EXPECT_TRUE(log.Contains("not a content manifest"));
    EXPECT_EQ(engine->resources().LoadText("Tables/song"), "x");
}

// The build's manifest describes the content it packed, byte for byte.
TEST(ContentManifestTest, ShippedManifestMatchesEveryPackedFile) {
    const char* dir = std::getenv("CADENCE_CONTENT_DIR");
    if (!dir) GTEST_SKIP() << "CADENCE_CONTENT_DIR is not set";
    const std::filesystem::path content(dir);
    const auto text = Files::ReadText(content / "Resources" / ContentManifest::kFileName);
    ASSERT_TRUE(text);
    const nlohmann::json doc = nlohmann::json::parse(*text);
    std::size_t files = 0;
    for (const auto& [folder, entries] : doc.items()) {
        for (const auto& [path, entry] : entries.items()) {
            const auto bytes = Files::ReadBytes(content / folder / path);
            ASSERT_TRUE(bytes) << folder << "/" << path;
            EXPECT_EQ(ContentManifest::Mismatch({entry["size"], entry["sha256"]}, *bytes),
                      std::nullopt)
                << folder << "/" << path;
            ++files;
        }
    }
    EXPECT_GT(doc["server"].size(), 0u);  // the songs are listed too
    // Without a lower bound an almost empty manifest would pass, since the loops above check only
    // what it lists.
    EXPECT_GT(files, 20u);
}

}  // namespace
}  // namespace cadence
