#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "framework/presentation/host/ui/UIComp.h"

#include <optional>

namespace GM {

/// Opens panels on GameFacade::UI() by their class names, through the "UIPanel" table.
///
/// Each opening gives the serial id that its success event will carry. It gives none, with a line in the log, when the
/// panel has no row, or allows one instance and is loading or open already.
namespace UIExtension {

/// From "Assets/GameMain/UI/". An empty group name means the row's.
std::optional<int> OpenUIPanel(std::string_view uiName, std::string_view groupName, const Base::UserData& userData);
template <class T>
std::optional<int> OpenUIPanel(const Base::UserData& userData = {}) {
    return OpenUIPanel(Base::Type::Of<T>().Name(), {}, userData);
}
template <class T>
std::optional<int> OpenUIPanel(std::string_view groupName, const Base::UserData& userData) {
    return OpenUIPanel(Base::Type::Of<T>().Name(), groupName, userData);
}

/// From "Assets/GameMain/UI/Drum/".
std::optional<int> OpenDrumUI(std::string_view uiName, const Base::UserData& userData = {});
template <class T>
std::optional<int> OpenDrumUI(const Base::UserData& userData = {}) {
    return OpenDrumUI(Base::Type::Of<T>().Name(), userData);
}

/// From "Assets/GameMain/UI/MultiMedia/".
std::optional<int> OpenMediaPlayer(std::string_view uiName, const Base::UserData& userData = {});
template <class T>
std::optional<int> OpenMediaPlayer(const Base::UserData& userData = {}) {
    return OpenMediaPlayer(Base::Type::Of<T>().Name(), userData);
}

/// The open panel of that class from "Assets/GameMain/UI/"; null when there is none.
/// Throws when its template has a logic of another class.
[[nodiscard]] ZellStage::Runtime::UIPanelLogic* GetUIPanel(Base::Type type);
template <class T>
[[nodiscard]] T* GetUIPanel() {
    return static_cast<T*>(GetUIPanel(Base::Type::Of<T>()));
}

inline void CloseUIPanel(BaseCanvasPanel& canvasPanel, const Base::UserData& userData = {}) {
    canvasPanel.Close(userData);
}

/// Closes the group's BaseCanvasPanels, with their fades, and leaves any others open.
void CloseUIGroup(std::string_view uiGroupName);

} // namespace UIExtension

} // namespace GM
