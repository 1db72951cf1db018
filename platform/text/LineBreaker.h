#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct UBreakIterator;

namespace cadence {

// Where a line may end, by the Unicode line-breaking rules with ICU's dictionaries for the
// scripts that write no spaces between words (Thai; Chinese and Japanese break between most
// characters, never before closing punctuation).
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // Byte offsets into the UTF-8 text after which a line may end, ascending, in place of what
    // `points` held; the text's length is always the last. Empty for an empty text.
    void BreakPoints(std::string_view utf8, std::vector<std::size_t>& points);

private:
    UBreakIterator* iterator_ = nullptr;
};

}  // namespace cadence
