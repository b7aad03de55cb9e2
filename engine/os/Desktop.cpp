#include "engine/os/Desktop.h"

#include "base/Error.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

namespace Engine::Desktop {
namespace {

/// `output` becomes the program's standard output.
pid_t Start(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw Base::Error("Cannot start " + command[0] + ": " + std::generic_category().message(error));
    }
    return process;
}

/// The exit status; -1 for a program that was killed.
int Wait(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Open(const std::string& target) {
    // The browser may outlive us, so nothing joins the thread that collects its exit status.
    std::thread(Wait, Start({"xdg-open", target}, STDERR_FILENO)).detach();
}

/// Takes the descriptor over.
std::vector<std::string> ReadLines(int descriptor) {
    std::vector<std::string> lines;
    std::string line;
    char character = 0;
    for (ssize_t count = 0; (count = read(descriptor, &character, 1)) != 0 && (count > 0 || errno == EINTR);) {
        if (count > 0 && character == '\n') {
            lines.push_back(std::exchange(line, {}));
        } else if (count > 0) {
            line += character;
        }
    }
    close(descriptor);
    return lines;
}

std::vector<std::string> Command(const FileDialog& dialog) {
    std::vector<std::string> command{"zenity", "--file-selection", "--separator=\n", "--title=" + dialog.title};
    if (dialog.choose != FileDialog::Choose::File) {
        command.emplace_back(dialog.choose == FileDialog::Choose::Files ? "--multiple" : "--directory");
    }
    if (!dialog.folder.empty()) {
        command.push_back("--filename=" + (dialog.folder / "").string());
    }
    for (const FileFilter& filter : dialog.filters) {
        command.push_back("--file-filter=" + filter.name + " |");
        for (const std::string& pattern : filter.patterns) {
            command.back() += " " + pattern;
        }
    }
    return command;
}

} // namespace

void OpenUrl(const std::string& address) {
    const auto begins = [&](std::string_view scheme) {
        return strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    };
    if (!begins("http://") && !begins("https://")) {
        throw Base::Error("Only http and https addresses are opened in the browser, not '" + address + "'");
    }
    Open(address);
}

void OpenFolder(const std::filesystem::path& folder) {
    // Given a file, the desktop would open it, or run it.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw Base::Error("'" + folder.string() + "' is not a folder");
    }
    Open(std::filesystem::absolute(folder));
}

std::vector<std::string> ShowFileDialog(const FileDialog& dialog) {
    constexpr int kCancelled = 1;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw Base::Error("Cannot show a file dialog: " + std::generic_category().message(errno));
    }
    pid_t process = 0;
    try {
        process = Start(Command(dialog), ends[1]);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    close(ends[1]);
    std::vector<std::string> paths = ReadLines(ends[0]);
    const int status = Wait(process);
    if (status != 0 && status != kCancelled) {
        throw Base::Error("The file dialog failed with status " + std::to_string(status));
    }
    return status == 0 ? paths : std::vector<std::string>{};
}

} // namespace Engine::Desktop
