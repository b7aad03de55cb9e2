#include "framework/resource/host/DatabaseComp.h"

#include "engine/scene/Log.h"
#include "framework/core/Require.h"
#include "framework/host/Helper.h"

namespace ZellStage::Runtime {

void DatabaseComp::InitDatabaseHelper() {
    auto* helper = Helper::CreateHelper<BaseDatabaseHelper>(m_DatabaseHelperTypeName, "Database Helper", &Owner());
    ZellFramework::Require(helper, "无法创建数据库辅助器 '{0}'", m_DatabaseHelperTypeName);
    m_DatabaseHelper = helper;
    Engine::Log::Info("使用的数据库辅助器是：" + m_DatabaseHelperTypeName);
}

} // namespace ZellStage::Runtime
