#pragma once

#include "base/Delegate.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The desktop's own dialogs, for developers' tools. Each blocks; one that cannot be shown is logged as an error.
// A filter is descriptions and patterns in turn, with a NUL between any two, and ";" between patterns.

namespace GM::FolderBrowserHelper {

using std::string_view_literals::operator""sv;
inline constexpr auto IMAGEFILTER = "图片文件(*.jpg;*.png;*.jpeg)\0*.jpg;*.png;*.jpeg"sv;
inline constexpr auto ALLFILTER = "所有文件(*.*)\0*.*"sv;

/// The callback gets an existing file, or an empty text when the dialog was cancelled.
void SelectFile(const Base::Delegate<void(const std::string&)>& callback, std::string_view filter = ALLFILTER);
/// A folder; empty when cancelled.
[[nodiscard]] std::string GetPathFromWindowsExplorer(const std::string& dialogtitle);
void OpenFolder(const std::string& path);

} // namespace GM::FolderBrowserHelper

namespace GM::EditorHelper {

/// Full paths; no value when cancelled.
using Selection = std::optional<std::vector<std::string>>;

/// Here `filter` is descriptions and patterns in turn.
[[nodiscard]] Selection OpenFilesPanel(const std::string& title, const std::string& defaultPath,
                                       std::span<const std::string> filter);
void OpenFilesPanel(const Base::Delegate<void(const Selection&)>& callback, std::string_view filter);

} // namespace GM::EditorHelper
