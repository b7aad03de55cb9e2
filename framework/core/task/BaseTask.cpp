/*
 * Fills and resets pooled task records and takes snapshots of them, which copy the fields.
 */
#include "framework/core/task/BaseTask.h"

#include "framework/core/Require.h"

namespace ZellFramework {

void BaseTask::Initialize(int serialId, std::string_view tag, int priority, const Base::UserData& userData) {
    m_SerialId = serialId;
    m_Tag = tag;
    m_Priority = priority;
    m_UserData = userData;
    // Records are reused and Clear comes through here, so an old done mark must not survive.
    m_Done = false;
}

TaskInfo::TaskInfo(const BaseTask& task, TaskStatus status)
    : m_Fields(Fields{task.SerialId(), task.Tag(), task.Priority(), task.UserData(), status, task.Description()}) {}

const TaskInfo::Fields& TaskInfo::Valid() const {
    if (!m_Fields) {
        Fail("该任务信息无效");
    }
    return *m_Fields;
}

} // namespace ZellFramework
