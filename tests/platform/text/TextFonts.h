#pragma once

#include <memory>

#include "platform/Resources.h"
#include "platform/text/TextLayouter.h"

namespace cadence::test {

// The packed content's resources and a text layouter over them, shared by a test suite:
// the fonts are read once.
class TextFonts {
public:
    TextFonts();
    Resources& resources() { return resources_; }
    TextLayouter& layouter() { return layouter_; }

private:
    Resources resources_;
    TextLayouter layouter_;
};

}  // namespace cadence::test
