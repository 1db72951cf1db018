#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace cadence {

// The non-empty lines of a table text. Lines end at every CR and every LF; empty lines are
// dropped before anything counts them, but each kept line remembers where it stood in the
// source so errors can point at it. Views into the text: it must outlive this.
class TableLines {
public:
    explicit TableLines(std::string_view text);

    std::size_t size() const { return lines_.size(); }
    std::string_view operator[](std::size_t index) const { return lines_[index].text; }
    // 1-based line of the source, counting a CR LF pair as one line end.
    int SourceLine(std::size_t index) const { return lines_[index].sourceLine; }

private:
    struct Line {
        std::string_view text;
        int sourceLine;
    };
    std::vector<Line> lines_;
};

}  // namespace cadence
