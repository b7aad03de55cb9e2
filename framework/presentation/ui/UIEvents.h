#pragma once

#include "base/Signal.h"
#include "framework/presentation/ui/IUIPanel.h"

namespace ZellFramework {

// UserData is what the opening, or the closing, was given.

struct OpenUIPanelFailureEventArgs {
    int SerialId = 0;
    std::string UIPanelAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIPanel = false;
    std::string ErrorMessage;
    Base::UserData UserData;
};

struct OpenUIPanelUpdateEventArgs {
    int SerialId = 0;
    std::string UIPanelAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIPanel = false;
    float Progress = 0;
    Base::UserData UserData;
};

struct OpenUIPanelDependencyAssetEventArgs {
    int SerialId = 0;
    std::string UIPanelAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIPanel = false;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    Base::UserData UserData;
};

struct CloseUIPanelCompleteEventArgs {
    int SerialId = 0;
    std::string UIPanelAssetName;
    Base::Ref<IUIGroup> UIGroup;
    Base::UserData UserData;
};

/// Raised inside the call that causes them. A failure that nobody listens to is thrown.
struct UIEvents {
    struct Success {
        Base::Ref<IUIPanel> UIPanel;
        float Duration = 0; ///< Of the load; 0 for a reused instance.
        Base::UserData UserData;
    };

    Base::Signal<const Success&> OpenUIPanelSuccess;
    Base::Signal<const OpenUIPanelFailureEventArgs&> OpenUIPanelFailure;
    Base::Signal<const OpenUIPanelUpdateEventArgs&> OpenUIPanelUpdate;
    Base::Signal<const OpenUIPanelDependencyAssetEventArgs&> OpenUIPanelDependencyAsset;
    Base::Signal<const CloseUIPanelCompleteEventArgs&> CloseUIPanelComplete;
};

} // namespace ZellFramework
