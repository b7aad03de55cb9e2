#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What the desktop does for us: the browser, the file manager and file dialogs. Each is another program (xdg-open,
/// zenity), found on PATH and given an argument list; nothing passes through a shell. All throw Base::Error when that
/// program cannot be started.
namespace Engine::Desktop {

/// Opens an http or https address in the system browser and does not wait. Throws for any other kind of address.
void OpenUrl(const std::string& address);

/// Shows a folder in the file manager and does not wait. Throws when it is not a folder.
void OpenFolder(const std::filesystem::path& folder);

struct FileFilter {
    std::string name;
    /// Such as "*.png".
    std::vector<std::string> patterns;
};

struct FileDialog {
    enum class Choose { File, Files, Folder };

    Choose choose = Choose::File;
    std::string title{};
    /// Where the dialog opens; empty leaves it to the desktop.
    std::filesystem::path folder{};
    std::vector<FileFilter> filters{};
};

/// Waits for the user, and returns the full paths chosen: none when the dialog was cancelled.
[[nodiscard]] std::vector<std::string> ShowFileDialog(const FileDialog& dialog);

} // namespace Engine::Desktop
