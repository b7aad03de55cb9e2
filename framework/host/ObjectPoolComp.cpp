/*
 * Passes each pool operation on to the manager that OnCreate fetches, and logs the two that
 * release objects. The component keeps no pools of its own.
 */
#include "framework/host/ObjectPoolComp.h"

#include "framework/core/ZellFacade.h"
#include "framework/host/ZellDebug.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void ObjectPoolComp::OnCreate() {
    BaseComp::OnCreate();
    m_ObjectPoolManager = ZellFacade::GetManager<IObjectPoolManager>();
    Require(m_ObjectPoolManager, "无法获取对象池管理器");
}

std::vector<BaseObjectPool*> ObjectPoolComp::GetObjectPools(const Condition& condition) const {
    return m_ObjectPoolManager->GetObjectPools(condition);
}

void ObjectPoolComp::Release() {
    // Logged before the call, so the message is there even if the release fails halfway.
    ZellDebug::Log("释放对象池中的可释放对象");
    m_ObjectPoolManager->Release();
}

void ObjectPoolComp::ReleaseAllUnused() {
    ZellDebug::Log("释放对象池中的所有未使用对象");
    m_ObjectPoolManager->ReleaseAllUnused();
}

BaseObjectPool* ObjectPoolComp::AddObjectPool(std::unique_ptr<BaseObjectPool> pool) {
    // The argument owns the pool until this move, so it must not be used afterwards.
    return m_ObjectPoolManager->AddObjectPool(std::move(pool));
}

bool ObjectPoolComp::RemoveObjectPool(BaseObjectPool& pool) {
    return m_ObjectPoolManager->RemoveObjectPool(pool);
}

} // namespace ZellStage::Runtime
