#pragma once

#include "framework/core/fsm/Fsm.h"

namespace ZellFramework {

/// Owns every state machine, under its owner's type and its name, and ticks them. Main thread only.
class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    /// In the order of creation.
    [[nodiscard]] virtual std::vector<BaseFsm*> GetAllFsms() const = 0;
    [[nodiscard]] int Count() const { return static_cast<int>(GetAllFsms().size()); }

    [[nodiscard]] bool HasFsm(Base::Type ownerType, std::string_view name = {}) const;
    template <class T>
    [[nodiscard]] bool HasFsm(std::string_view name = {}) const {
        return HasFsm(Base::Type::Of<T>(), name);
    }

    /// Null when there is none.
    [[nodiscard]] BaseFsm* GetFsm(Base::Type ownerType, std::string_view name = {}) const;
    template <class T>
    [[nodiscard]] IFsm<T>* GetFsm(std::string_view name = {}) const {
        return static_cast<IFsm<T>*>(GetFsm(Base::Type::Of<T>(), name));
    }

    /// Runs each state's OnInit, in order. The machine is not started.
    template <class T>
    IFsm<T>* CreateFsm(std::string_view name, T* owner, const std::type_identity_t<FsmStates<T>>& states) {
        RequireUnused(Base::Type::Of<T>(), name);
        return static_cast<IFsm<T>*>(AddFsm(Fsm<T>::Create(name, owner, states)));
    }
    template <class T>
    IFsm<T>* CreateFsm(T* owner, const std::type_identity_t<FsmStates<T>>& states) {
        return CreateFsm<T>({}, owner, states);
    }

    /// Runs the current state's OnLeave(true) and every state's OnDestroy. False when there was no such machine.
    /// Handles to the machine read as none from the end of the frame.
    bool DestroyFsm(Base::Type ownerType, std::string_view name = {});
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(Base::Type::Of<T>(), name);
    }
    bool DestroyFsm(BaseFsm* fsm);

    /// What the operations above are made of.
    virtual BaseFsm* AddFsm(Pooled<BaseFsm> fsm) = 0;
    virtual bool RemoveFsm(BaseFsm& fsm) = 0;

private:
    void RequireUnused(Base::Type ownerType, std::string_view name) const;
};

} // namespace ZellFramework
