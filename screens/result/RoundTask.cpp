#include "screens/result/RoundTask.h"

#include <algorithm>

#include "data/TaskDataManager.h"

namespace cadence {
namespace {

// Rows before this one are the introduction and never come back.
constexpr int kFirstRepeatedRow = 3;

}  // namespace

int RoundTask::EndlessTarget(int opened, int rows, int lastInitialTarget) {
    return (opened - rows) * 5 + lastInitialTarget + 5;
}

TaskData* RoundTask::Current() {
    const int rows = tasks_.GetAllCount();
    if (rows == 0) return nullptr;
    // A stored index past the table (a shorter table shipped since) reads as its last row.
    const int index = std::clamp(TaskDataManager::TaskIndex(), 0, rows - 1);
    TaskData& task = tasks_.GetItemIndex(index);
    const int opened = TaskDataManager::TaskRealIndex();
    if (opened >= rows)
        task.TaskValue = EndlessTarget(opened, rows, tasks_.GetItemIndex(rows - 1).TempTaskVale);
    return &task;
}

void RoundTask::Advance() {
    const int rows = tasks_.GetAllCount();
    if (TaskDataManager::TaskIndex() + 1 >= rows)
        TaskDataManager::SetTaskIndex(std::min(kFirstRepeatedRow, rows) - 1);
    TaskDataManager::SetTaskIndex(TaskDataManager::TaskIndex() + 1);
    TaskDataManager::SetTaskRealIndex(TaskDataManager::TaskRealIndex() + 1);
}

}  // namespace cadence
