#include "tests/platform/text/TextFonts.h"

#include <cstdlib>
#include <filesystem>

namespace cadence::test {
namespace {

std::filesystem::path ContentResources() {
    const char* dir = std::getenv("CADENCE_CONTENT_DIR");
    return std::filesystem::path(dir != nullptr ? dir : "content") / "Resources";
}

}  // namespace

TextFonts::TextFonts() : resources_(ContentResources()), layouter_(resources_) {}

}  // namespace cadence::test
