/*
 * Keeps the managers in one list, which GetManager searches by concrete type and extends on a
 * miss, so a lookup during a tick may insert into the list being walked. Update walks it forwards.
 * Shutdown walks it backwards and calls each manager before it lets go of any.
 */
#include "framework/core/ZellFacade.h"

#include "base/Immortal.h"
#include "base/ReleaseLater.h"
#include "framework/core/ReferencePool.h"
#include "framework/core/ZellLog.h"
#include "framework/core/collections/ZellLinkedList.h"

namespace ZellFramework::ZellFacade {
namespace {

/// By descending priority, then in the order of creation. A manager may be added during a walk.
using ManagerList = ZellLinkedList<std::unique_ptr<BaseManager>>;

ManagerList& Managers() {
    return Base::Immortal<ManagerList>();
}

BaseManager& CreateManager(Base::Type managerType) {
    Require(managerType.CanCreate(), "Can not create manager '{0}'.", managerType);
    std::unique_ptr<BaseManager> manager = managerType.Create<BaseManager>();
    // Strictly lower, so equals keep their order: a new 5 joining 11, 5, 3 lands before the 3.
    // With none lower, this is end().
    const auto firstLower =
        std::ranges::find_if(Managers(), [&](const auto& listed) { return listed->Priority() < manager->Priority(); });
    return **Managers().AddBefore(firstLower, std::move(manager));
}

} // namespace

BaseManager& GetManager(Base::Type managerType) {
    for (const auto& manager : Managers()) {
        if (manager->GetType() == managerType) {
            return *manager;
        }
    }
    return CreateManager(managerType);
}

Base::Type ManagerTypeOf(Base::Type interfaceType, bool isInterface) {
    std::string name = interfaceType.FullName();
    Require(isInterface, "想获取的管理器必须是接口,但 '{0}' 不是", name);
    Require(name.starts_with("ZellFramework."), "想获取的管理器必须是ZellFramework框架内的, 但 '{0}' 不是", name);
    // Erases the first letter of the short name: "ZellFramework.IEventManager" has 27 characters
    // and "IEventManager" 13, so index 14, the "I", goes.
    name.erase(name.size() - interfaceType.Name().size(), 1);
    const Base::Type managerType = Base::TypeRegistry::Find(name);
    Require(managerType, "无法找到对应的非接口管理器类 '{0}'.", name);
    return managerType;
}

void Update(float elapseSeconds, float realElapseSeconds) {
    for (const auto& manager : Managers()) {
        manager->Update(elapseSeconds, realElapseSeconds);
    }
}

void Shutdown() {
    ManagerList& managers = Managers();
    for (auto node = managers.end(); node != managers.begin();) {
        BaseManager& manager = **--node;
        ZellLog::Guarded([&] { manager.Shutdown(); });
    }
    while (!managers.IsEmpty()) {
        Base::ReleaseLater(std::move(*managers.Last()));
        managers.RemoveLast();
    }
    ReferencePool::ClearAll();
    // Comes last because Guarded logs what a manager's Shutdown throws, and without a helper that
    // message would be dropped.
    ZellLog::SetLogHelper(nullptr);
}

} // namespace ZellFramework::ZellFacade
