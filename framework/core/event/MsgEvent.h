/*
 * Gives every event on the bus a number, and lets typed enumerators and plain ints be passed
 * alike. Each subsystem's enumeration begins at a base taken from ZellConst and counts upwards
 * from it. All but the last also end at a fixed distance from that base, so they can gain members
 * without moving their End. An enumerator turns into an EventId at the call, and from then on only
 * its int counts.
 */
#pragma once

#include "framework/core/ZellConst.h"

#include <type_traits>

namespace ZellFramework {

/// An integer, or a member of one of the MsgEvent enumerations.
struct EventId {
    // Left implicit so that a call can pass MsgEvent::UI::OpenUISuccess as it stands. The
    // constraint admits any enum, not just those below, and exactly int otherwise: a bool, a long
    // or a float does not compile instead of being narrowed silently.
    template <class Id>
        requires std::is_enum_v<Id> || std::is_same_v<Id, int>
    constexpr EventId(Id id) : value(static_cast<int>(id)) {}

    // The enum type is lost here. Two enumerators with the same number are the same event to the
    // bus, so the ranges below must not overlap.
    int value;
};

/// The ids on the event bus, each with the struct that it carries.
namespace MsgEvent {

enum class UI {
    // Start marks the base and carries no event; the first real id is Start + 1. The members after
    // it are numbered by position, so inserting one in the middle renumbers those that follow.
    Start = ZellConst::EventID::UI,
    OpenUISuccess,         ///< OpenUIPanelSuccessEventArgs
    OpenUIFailure,         ///< OpenUIPanelFailureEventArgs
    OpenUIUpdate,          ///< OpenUIPanelUpdateEventArgs
    OpenUIDependencyAsset, ///< OpenUIPanelDependencyAssetEventArgs
    CloseUIComplete,       ///< CloseUIPanelCompleteEventArgs
    // The last id of the range, inclusive. With a base of 1000 and a span of 100, say, the five
    // events are 1001 to 1005 and End is 1099. The compiler accepts equal enumerators, so nothing
    // stops a list that grows as far as End from sharing its number.
    End = Start + ZellConst::EventSpan - 1,
};

enum class Sound {
    Start = ZellConst::EventID::Audio,
    PlaySoundSuccess,         ///< PlaySoundSuccessEventArgs
    PlaySoundFailure,         ///< PlaySoundFailureEventArgs
    PlaySoundUpdate,          ///< PlaySoundUpdateEventArgs
    PlaySoundDependencyAsset, ///< PlaySoundDependencyAssetEventArgs
    End = Start + ZellConst::EventSpan - 1,
};

// Holds a range without defining an event in it yet.
enum class Network {
    Start = ZellConst::EventID::Network,
    End = Start + ZellConst::EventSpan - 1,
};

enum class WebRequest {
    Start = ZellConst::EventID::WebRequest,
    WebRequestStart,   ///< WebRequestStartEventArgs
    WebRequestSuccess, ///< WebRequestSuccessEventArgs
    WebRequestFailure, ///< WebRequestFailureEventArgs
    End = Start + ZellConst::EventSpan - 1,
};

enum class Download {
    Start = ZellConst::EventID::Download,
    DownloadPrepare, ///< DownloadPrepareEventArgs
    DownloadStart,   ///< DownloadStartEventArgs
    DownloadSuccess, ///< DownloadSuccessEventArgs
    DownloadFailure, ///< DownloadFailureEventArgs
    DownloadUpdate,  ///< DownloadUpdateEventArgs
    DownloadFinally, ///< DownloadFinallyEventArgs
    End = Start + ZellConst::EventSpan - 1,
};

enum class Resource {
    Start = ZellConst::EventID::Resource,
    ResApplySuccess,      ///< ResourceApplySuccessEventArgs
    ResApplyFailure,      ///< ResourceApplyFailureEventArgs
    ResUpdateStart,       ///< ResourceUpdateStartEventArgs
    ResUpdateChanged,     ///< ResourceUpdateChangedEventArgs
    ResUpdateSuccess,     ///< ResourceUpdateSuccessEventArgs
    ResUpdateFailure,     ///< ResourceUpdateFailureEventArgs
    ResUpdateAllComplete, ///< ResourceUpdateAllCompleteEventArgs
    End = Start + ZellConst::EventSpan - 1,
};

enum class Scene {
    Start = ZellConst::EventID::Scene,
    ActiveSceneChanged,       ///< ActiveSceneChangedEventArgs
    LoadSceneSuccess,         ///< LoadSceneSuccessEventArgs
    LoadSceneFailure,         ///< LoadSceneFailureEventArgs
    LoadSceneUpdate,          ///< LoadSceneUpdateEventArgs
    LoadSceneDependencyAsset, ///< LoadSceneDependencyAssetEventArgs
    UnloadSceneSuccess,       ///< UnloadSceneSuccessEventArgs
    UnloadSceneFailure,       ///< UnloadSceneFailureEventArgs
    End = Start + ZellConst::EventSpan - 1,
};

enum class DataTable {
    Start = ZellConst::EventID::DataTable,
    LoadDataTableSuccess,         ///< LoadDataTableSuccessEventArgs
    LoadDataTableFailure,         ///< LoadDataTableFailureEventArgs
    LoadDataTableUpdate,          ///< LoadDataTableUpdateEventArgs
    LoadDataTableDependencyAsset, ///< LoadDataTableDependencyAssetEventArgs
    End = Start + ZellConst::EventSpan - 1,
};

enum class Entity {
    Start = ZellConst::EventID::Entity,
    ShowEntitySuccess,         ///< ShowEntitySuccessEventArgs
    ShowEntityFailure,         ///< ShowEntityFailureEventArgs
    ShowEntityUpdate,          ///< ShowEntityUpdateEventArgs
    ShowEntityDependencyAsset, ///< ShowEntityDependencyAssetEventArgs
    HideEntityComplete,        ///< HideEntityCompleteEventArgs
    End = Start + ZellConst::EventSpan - 1,
};

// Starts where the framework's own ids end.
enum class GM {
    Start = ZellConst::EventID::FrameworkEnded,
    LoadCacheAssetSuccess, ///< LoadCacheAssetSuccessEventArgs
    LoadCacheAssetFailure, ///< LoadCacheAssetFailureEventArgs
    // Not tied to EventSpan, unlike the others: it is simply one past the last event, here Start +
    // 3, and moves with each member added before it.
    End,
};

} // namespace MsgEvent
} // namespace ZellFramework
