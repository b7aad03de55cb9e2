/*
 * Turns filter texts into the desktop dialog's filters, shows the dialog and hands back the chosen
 * paths. The functions that return or pass on a Selection go through Ask, where a dialog that
 * failed looks the same as a cancelled one. SelectFile calls the dialog itself and tells the two
 * apart.
 */
#include "tools/testscenes/FileDialogs.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/os/Desktop.h"
#include "engine/scene/Log.h"

namespace GM {
namespace {

using namespace Engine;
using Choose = Desktop::FileDialog::Choose;

// Patterns are split at ";": "*.jpg;*.png" gives two, both under the one description.
Desktop::FileFilter MakeFilter(std::string_view description, std::string_view patterns) {
    const std::vector<std::string_view> each = Base::Text::Split(patterns, ';');
    return {std::string(description), {each.begin(), each.end()}};
}

std::vector<Desktop::FileFilter> ParseFilters(std::string_view text) {
    const std::vector<std::string_view> parts = Base::Text::Split(text, '\0');
    std::vector<Desktop::FileFilter> filters;
    // Takes the parts in pairs: IMAGEFILTER splits into two and gives one filter. A last
    // description without patterns is dropped, and `i + 1 < size` also holds for an empty list,
    // where `size - 1` would wrap.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        filters.push_back(MakeFilter(parts[i], parts[i + 1]));
    }
    return filters;
}

EditorHelper::Selection Ask(const Desktop::FileDialog& dialog) {
    std::vector<std::string> paths;
    // If the dialog fails, the guard logs it and `paths` stays empty, which becomes no value
    // below. A Selection with a value therefore has at least one path, and callers may use
    // front().
    Log::Guard([&] { paths = Desktop::ShowFileDialog(dialog); });
    return paths.empty() ? std::nullopt : std::optional(std::move(paths));
}

} // namespace

void FolderBrowserHelper::SelectFile(const Base::Delegate<void(const std::string&)>& callback,
                                     std::string_view filter) {
    // The callback runs inside the guard too. It is not called if the dialog fails, or if the
    // chosen path does not exist.
    Log::Guard([&] {
        const auto paths = Desktop::ShowFileDialog({.title = "选择文件", .filters = ParseFilters(filter)});
        if (paths.empty()) {
            callback("");
        } else if (Base::File::Exists(paths.front())) {
            Log::Info("========" + paths.front());
            callback(paths.front());
        }
    });
}

std::string FolderBrowserHelper::GetPathFromWindowsExplorer(const std::string& dialogtitle) {
    const auto paths = Ask({.choose = Choose::Folder, .title = dialogtitle});
    return paths ? paths->front() : "";
}

void FolderBrowserHelper::OpenFolder(const std::string& path) {
    Log::Guard([&] { Desktop::OpenFolder(path); });
}

EditorHelper::Selection EditorHelper::OpenFilesPanel(const std::string& title, const std::string& defaultPath,
                                                     std::span<const std::string> filter) {
    Desktop::FileDialog dialog{.choose = Choose::Files, .title = title, .folder = defaultPath};
    for (std::size_t i = 0; i + 1 < filter.size(); i += 2) {
        // The patterns are also shown to the user: "Images" and "*.png" give the description
        // "Images(*.png)".
        dialog.filters.push_back(MakeFilter(Base::Format("{0}({1})", filter[i], filter[i + 1]), filter[i + 1]));
    }
    return Ask(dialog);
}

void EditorHelper::OpenFilesPanel(const Base::Delegate<void(const Selection&)>& callback, std::string_view filter) {
    callback(Ask({.choose = Choose::Files, .title = "批量选择文件", .filters = ParseFilters(filter)}));
}

} // namespace GM
