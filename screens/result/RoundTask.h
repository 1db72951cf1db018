#pragma once

namespace cadence {

class TaskData;
class TaskDataManager;

// The player's place in the round tasks: which row is current and what it asks once the
// table has run out. Rows 0..N-1 come once; after the last, rows 3..N-1 repeat, and past
// N boxes every target is five stars beyond the one before.
class RoundTask {
public:
    explicit RoundTask(TaskDataManager& tasks) : tasks_(tasks) {}

    // The current row with its target brought up to date; null for an empty table.
    TaskData* Current();
    // After a box was opened: the next row, and one more box counted.
    void Advance();

    // Target of the current row once `opened` boxes are past a table of `rows` rows whose
    // last row started at `lastInitialTarget`.
    static int EndlessTarget(int opened, int rows, int lastInitialTarget);

private:
    TaskDataManager& tasks_;
};

}  // namespace cadence
