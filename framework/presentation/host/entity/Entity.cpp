/*
 * Adapts the manager's entity hooks to an EntityLogic component on the same scene object. OnInit
 * finds, reuses or adds the logic, and the other hooks unpack the user data and forward to it.
 * Exceptions from the logic are logged and go no further, while failed checks in OnInit reach the
 * manager and fail the show.
 */
#include "framework/presentation/host/entity/Entity.h"

#include "framework/core/Require.h"
#include "framework/host/ZellDebug.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

namespace {

// A reference cast, so an IEntity that is not an Entity throws std::bad_cast. Callers evaluate it
// before Call is entered, so Call does not catch that exception.
EntityLogic* LogicOf(IEntity& entity) {
    return dynamic_cast<Entity&>(entity).Logic();
}

/// A detachment is given the caller's user data as it is, unless it is the first step of attaching elsewhere.
Base::UserData Unwrapped(const Base::UserData& userData) {
    const auto* info = userData.As<AttachEntityInfo>();
    return info != nullptr ? info->UserData : userData;
}

} // namespace

// Runs one hook of the logic and logs any std::exception with the entity's id and asset name, so
// faulty logic cannot interrupt the manager's own steps.
template <class Hook, class... Args>
void Entity::Call(std::string_view hookName, Hook hook, const Args&... args) {
    try {
        ((*m_EntityLogic).*hook)(args...);
    } catch (const std::exception& error) {
        ZellDebug::LogError("实体Entity '[{0}]{1}' 调用{3}时报错 '{2}'.", m_Id, m_EntityAssetName, error, hookName);
    }
}

void Entity::OnInit(int entityId, const std::string& entityAssetName, IEntityGroup* entityGroup, bool isNewInstance,
                    const Base::UserData& userData) {
    m_Id = entityId;
    m_EntityAssetName = entityAssetName;
    // An idle instance must return to the group it was made in. OnRecycle leaves m_EntityGroup set
    // so that this comparison works.
    Require(isNewInstance || m_EntityGroup == entityGroup, "重复使用空闲实例时，原存储的实体分组与最新分组不一致");
    m_EntityGroup = entityGroup;

    const auto& info = userData.Cast<ShowEntityInfo>();
    const Base::Type type = info.EntityLogicType;
    Require(type, "实体逻辑类Entitylogic type为null.");
    // Logic of the same type is kept: it is enabled again after OnRecycle disabled it, and its own
    // OnInit is skipped because that runs once per logic.
    if (m_EntityLogic && m_EntityLogic->GetType() == type) {
        m_EntityLogic->SetEnabled(true);
        return;
    }
    // Removed at once, not later, so that the search below does not meet the outgoing logic.
    Engine::DestroyImmediate(m_EntityLogic.Get());

    // The template may have brought the logic with it.
    Component* logic = type.DerivesFrom<EntityLogic>() ? Owner().Get(type) : nullptr;
    // Logic already on the object is accepted even if its type cannot be created; otherwise the
    // type must derive from EntityLogic and be creatable. Both cases make the static_cast below
    // valid.
    Require(logic != nullptr || (type.DerivesFrom<EntityLogic>() && type.CanCreate()),
            "实体Entity '{0}'无法添加逻辑类 '{1}'.", entityAssetName, type);
    m_EntityLogic = static_cast<EntityLogic*>(logic != nullptr ? logic : Owner().Add(type));
    Call("OnInit", &EntityLogic::OnInit, info.UserData);
}

void Entity::OnRecycle() {
    Call("OnRecycle", &EntityLogic::OnRecycle);
    if (m_EntityLogic) {
        m_EntityLogic->SetEnabled(false);
    }
    // Cleared last, so an error logged from the recycle hook still shows the id.
    m_Id = 0;
}

void Entity::OnShow(const Base::UserData& userData) {
    Call("OnShow", &EntityLogic::OnShow, userData.Cast<ShowEntityInfo>().UserData);
}

void Entity::OnHide(bool isShutdown, const Base::UserData& userData) {
    // The data comes from the hide call as it is, so there is no ShowEntityInfo to unpack as in
    // OnShow.
    Call("OnHide", &EntityLogic::OnHide, isShutdown, userData);
}

void Entity::OnAttached(IEntity& childEntity, const Base::UserData& userData) {
    const auto& info = userData.Cast<AttachEntityInfo>();
    Call("OnAttached", &EntityLogic::OnAttached, LogicOf(childEntity), info.ParentTransform, info.UserData);
}

void Entity::OnDetached(IEntity& childEntity, const Base::UserData& userData) {
    // When the child is moving to another parent the data is an AttachEntityInfo, and the logic
    // sees only the user data inside it.
    Call("OnDetached", &EntityLogic::OnDetached, LogicOf(childEntity), Unwrapped(userData));
}

void Entity::OnAttachTo(IEntity& parentEntity, const Base::UserData& userData) {
    const auto& info = userData.Cast<AttachEntityInfo>();
    Call("OnAttachTo", &EntityLogic::OnAttachTo, LogicOf(parentEntity), info.ParentTransform, info.UserData);
}

void Entity::OnDetachFrom(IEntity& parentEntity, const Base::UserData& userData) {
    Call("OnDetachFrom", &EntityLogic::OnDetachFrom, LogicOf(parentEntity), Unwrapped(userData));
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Call("OnUpdate", &EntityLogic::OnUpdate, elapseSeconds, realElapseSeconds);
}

} // namespace ZellStage::Runtime
