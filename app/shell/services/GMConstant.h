#pragma once

#include "base/Type.h"

#include <string_view>

namespace GM::GMConstant {

// What procedures leave for each other on their state machine. An absent key means "not set".

/// VarType: the procedure to enter once the way there is clear.
inline constexpr std::string_view FsmData_NextProcedure = "FsmData_NextProcedure";
/// VarBool: the start-up chain has finished once in this run.
inline constexpr std::string_view FsmData_HasLoadBaseRes = "FsmData_HasLoadBaseRes";
/// VarBool: the local resources have been checked against the version list.
inline constexpr std::string_view FsmData_HasCheckRes = "FsmData_HasCheckRes";
/// VarObject of a list of texts: the groups that the start-up brings up to date, in order.
inline constexpr std::string_view FsmData_UpdateResGroupList = "FsmData_UpdateResGroupList";
/// VarString: the size question, once the visitor has allowed the download.
inline constexpr std::string_view FsmData_ResUpdateSizeText = "FsmData_ResUpdateSizeText";
/// VarObject of WebVersionInfo: the home page's version has been checked in this run.
inline constexpr std::string_view FsmData_WebVersionInfo = "FsmData_WebVersionInfo";
/// VarString: a scene for ChangeSceneProcedure to load before the next procedure.
inline constexpr std::string_view FsmData_NextScene = "FsmData_NextScene";
/// VarInt32: the current step of the drum's story.
inline constexpr std::string_view FsmData_CurStory = "FsmData_CurStory";
inline constexpr std::string_view FsmData_BattleID = "FsmData_BattleID";
inline constexpr std::string_view FsmData_LastTimelinePoint = "FsmData_LastTimelinePoint";
inline constexpr std::string_view FsmData_NextHomeWebUrl = "FsmData_NextHomeWebUrl";

inline constexpr std::string_view CloudResMapFileName = "CloudResMap.txt";
inline constexpr std::string_view CloudVersionFileName = "CloudVersion.txt";
inline constexpr std::string_view RemoteVersionListFileName = "ZellFrameworkVersion.dat";
inline constexpr std::string_view LocalVersionListFileName = "ZellFrameworkList.dat";
inline constexpr std::string_view DefaultExtension = "dat";
inline constexpr std::string_view TempExtension = "tmp";

namespace Media {
inline constexpr bool DefaultLoop = false;
inline constexpr int DefaultPriority = 0;
inline constexpr float DefaultFadeInSeconds = 0;
inline constexpr float DefaultFadeOutSeconds = 0;
} // namespace Media

/// A higher one loads first.
namespace AssetPriority {
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int UIPanelAsset = 50;
inline constexpr int SoundAsset = 30;
inline constexpr int UISoundAsset = 30;
inline constexpr int BGMAsset = 20;
inline constexpr int SceneAsset = 0;

/// By the entity's logic class.
[[nodiscard]] inline int GetEntityAssetPriority(Base::Type logic) {
    return logic.FullName() == "GM.Character" || logic.FullName() == "GM.BoothTemplate" ? 90 : 0;
}
template <class T>
[[nodiscard]] int GetEntityAssetPriority() {
    return GetEntityAssetPriority(Base::Type::Of<T>());
}
} // namespace AssetPriority

} // namespace GM::GMConstant
