/*
 * Finds, checks and destroys machines by owner type and name, built entirely on the virtual
 * GetAllFsms and RemoveFsm.
 */
#include "framework/core/fsm/IFsmManager.h"

#include "framework/core/TypeNamePair.h"

namespace ZellFramework {

bool IFsmManager::HasFsm(Base::Type ownerType, std::string_view name) const {
    Require(ownerType, "有限状态机持有者类型为null");
    return GetFsm(ownerType, name) != nullptr;
}

// Searches a fresh copy of the list from the front. The type must match exactly, so a machine
// created for a derived owner is not found under its base. An empty name matches only an unnamed
// machine.
BaseFsm* IFsmManager::GetFsm(Base::Type ownerType, std::string_view name) const {
    Require(ownerType, "状态机持有者类型为null");
    for (BaseFsm* fsm : GetAllFsms()) {
        if (fsm->OwnerType() == ownerType && fsm->Name() == name) {
            return fsm;
        }
    }
    return nullptr;
}

bool IFsmManager::DestroyFsm(Base::Type ownerType, std::string_view name) {
    Require(ownerType, "Owner type is invalid.");
    BaseFsm* fsm = GetFsm(ownerType, name);
    return fsm != nullptr && RemoveFsm(*fsm);
}

bool IFsmManager::DestroyFsm(BaseFsm* fsm) {
    Require(fsm, "参数[状态机]不存在");
    return RemoveFsm(*fsm);
}

// CreateFsm calls this before it builds anything, so a refused duplicate runs no OnInit.
void IFsmManager::RequireUnused(Base::Type ownerType, std::string_view name) const {
    Require(!HasFsm(ownerType, name), "状态机 '{0}' 已存在", TypeNamePair(ownerType, name));
}

} // namespace ZellFramework
