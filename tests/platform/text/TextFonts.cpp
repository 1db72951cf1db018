/*
 * Builds the resources over the packed content's Resources folder first, then the layouter that
 * reads from them.
 */
#include "tests/platform/text/TextFonts.h"

#include <filesystem>

#include "tests/support/TestSupport.h"

namespace cadence::test {
namespace {

std::filesystem::path ContentResources() {
    return PackedContent() / "Resources";
}

}  // namespace

TextFonts::TextFonts() : resources_(ContentResources()), layouter_(resources_) {}

}  // namespace cadence::test
