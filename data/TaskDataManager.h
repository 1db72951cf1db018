#pragma once

#include "data/TableManager.h"
#include "data/TaskData.h"

namespace cadence {

// Round tasks with the player's position in them (moved by the result screen).
class TaskDataManager : public TableManager<TaskData, TaskDataManager> {
public:
    static std::string TableName() { return "Task"; }
    // Parses the table again; the run-time targets start over from the table's.
    void Reload();

    static int TaskIndex();
    static void SetTaskIndex(int index);
    static int TaskRealIndex();
    static void SetTaskRealIndex(int index);
    static int TaskShowIndex();
    static void SetTaskShowIndex(int index);
    TaskData& CurrentTaskData() { return GetItemIndex(TaskIndex()); }
    TaskData& CurrentShowTaskData() { return GetItemIndex(TaskShowIndex()); }

private:
    friend class Singleton<TaskDataManager>;
    TaskDataManager();
    void CopyInitialTargets();
};

}  // namespace cadence
