#pragma once

#include "base/Signal.h"
#include "framework/presentation/entity/IEntity.h"

namespace ZellFramework {

// UserData is what the show, or the hide, was given.

struct HideEntityCompleteEventArgs {
    int EntityId = 0;
    std::string EntityAssetName;
    Base::Ref<IEntityGroup> EntityGroup;
    Base::UserData UserData;
};

/// Raised inside the call that causes them. A failure that nobody listens to is thrown.
struct EntityEvents {
    struct Success {
        Base::Ref<IEntity> Entity;
        float Duration = 0; ///< Of the load; 0 for a reused instance.
        Base::UserData UserData;
    };

    /// What the other events of a show have in common.
    struct Show {
        int EntityId = 0;
        std::string EntityAssetName;
        std::string EntityGroupName;
        Base::UserData UserData;
    };
    struct Failure : Show {
        std::string ErrorMessage;
    };
    struct Progressed : Show {
        float Progress = 0;
    };
    struct DependencyAsset : Show {
        std::string DependencyAssetName;
        int LoadedCount = 0;
        int TotalCount = 0;
    };

    Base::Signal<const Success&> ShowEntitySuccess;
    Base::Signal<const Failure&> ShowEntityFailure;
    Base::Signal<const Progressed&> ShowEntityUpdate;
    Base::Signal<const DependencyAsset&> ShowEntityDependencyAsset;
    Base::Signal<const HideEntityCompleteEventArgs&> HideEntityComplete;
};

} // namespace ZellFramework
