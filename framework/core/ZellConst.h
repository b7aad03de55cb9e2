#pragma once

namespace ZellFramework::ZellConst {

inline constexpr int EventSpan = 1000;

/// Where each module's block of event ids begins.
namespace EventID {
inline constexpr int FrameworkStart = 0;
inline constexpr int UI = 1 * EventSpan;
inline constexpr int Audio = 2 * EventSpan;
inline constexpr int Network = 3 * EventSpan;
inline constexpr int WebRequest = 4 * EventSpan;
inline constexpr int Download = 5 * EventSpan;
inline constexpr int Resource = 6 * EventSpan;
inline constexpr int Scene = 7 * EventSpan;
inline constexpr int DataTable = 8 * EventSpan;
inline constexpr int Entity = 9 * EventSpan;
inline constexpr int FrameworkEnded = 10 * EventSpan;
} // namespace EventID

/// A ranking of the modules. The tick order does not come from it but from each BaseManager::Priority.
enum class MngPriority {
    BASE,
    PROCEDURE,
    DEBUGGER,
    UI,
    SOUND,
    FSM,
    SCENE,
    RESOURCE,
    FILESYSTEM,
    DOWNLOAD,
    OBJECTPOOL,
    EVENT,
    DATATABLE,
    ENTITY
};

/// How a sound plays unless it is told otherwise.
namespace Sound {
inline constexpr float DefaultTime = 0;
inline constexpr bool DefaultMute = false;
inline constexpr bool DefaultLoop = false;
inline constexpr int DefaultPriority = 0;
inline constexpr float DefaultVolume = 1;
inline constexpr float DefaultFadeInSeconds = 0;
inline constexpr float DefaultFadeOutSeconds = 0;
inline constexpr float DefaultPitch = 1;
inline constexpr float DefaultPanStereo = 0;
inline constexpr float DefaultSpatialBlend = 0;
inline constexpr float DefaultMaxDistance = 100;
inline constexpr float DefaultDopplerLevel = 1;
} // namespace Sound

} // namespace ZellFramework::ZellConst
