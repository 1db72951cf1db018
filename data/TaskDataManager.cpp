/*
 * Keeps a run-time target beside each task's table value and stores three task indices in
 * Preferences. The constructor and Reload both refill the targets from the parsed records.
 */
#include "data/TaskDataManager.h"

#include "platform/Preferences.h"

namespace cadence {

TaskDataManager::TaskDataManager() {
    CopyInitialTargets();
}

void TaskDataManager::Reload() {
    // The base reloads first; copying before it would take the targets from the old records.
    TableManager::Reload();
    CopyInitialTargets();
}

void TaskDataManager::CopyInitialTargets() {
    for (TaskData& task : mItemArray)
        task.TempTaskVale = task.TaskValue;
}

int TaskDataManager::TaskIndex() {
    // With nothing stored this is 0, which CurrentTaskData passes on to GetItemIndex.
    return Preferences::Current().GetInt("Task_Index", 0);
}
void TaskDataManager::SetTaskIndex(int i) {
    Preferences::Current().SetInt("Task_Index", i);
}
int TaskDataManager::TaskRealIndex() {
    return Preferences::Current().GetInt("TaskRealIndex", 0);
}
void TaskDataManager::SetTaskRealIndex(int i) {
    Preferences::Current().SetInt("TaskRealIndex", i);
}
int TaskDataManager::TaskShowIndex() {
    return Preferences::Current().GetInt("TaskShowIndex", 0);
}
void TaskDataManager::SetTaskShowIndex(int i) {
    Preferences::Current().SetInt("TaskShowIndex", i);
}

}  // namespace cadence
