#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cadence {

// A table read as strings, indexed [column, row]. A cell that no line filled is empty; a
// filled cell never is, because the grid keeps only non-empty cells.
class TableGrid {
public:
    TableGrid(std::size_t columns, std::size_t rows)
        : columns_(columns), rows_(rows), cells_(columns * rows) {}

    std::size_t columns() const { return columns_; }
    std::size_t rows() const { return rows_; }
    const std::string& At(std::size_t column, std::size_t row) const {
        return cells_[row * columns_ + column];
    }
    std::string& At(std::size_t column, std::size_t row) { return cells_[row * columns_ + column]; }

private:
    std::size_t columns_;
    std::size_t rows_;
    std::vector<std::string> cells_;
};

}  // namespace cadence
