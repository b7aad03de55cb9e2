/*
 * Turns the command line into one AppFlags value and prints a failure as a single line on standard
 * error. Parse lets CLI11 fill the options' own fields or two local strings, and converts those
 * strings only after parsing has succeeded, so a default passes through the same conversion as a
 * given value. The configuration file is read last, once the other flags have been accepted. A bad
 * flag or file leaves as an exception.
 */
#include "app/flags/AppFlags.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Stream.h"
#include "base/Text.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

namespace GM {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Base::Text::Split(text, 'x');
    // A side that is no number becomes 0, which lies below the smallest side, so the range check
    // refuses it too: '1280xwide' gives 1280 and 0. Only the first and last pieces are read, which
    // is why the count is checked as well; otherwise '800x5x600' would pass as 800 by 600.
    const glm::ivec2 size(Base::Text::Parse<int>(sides.front()).value_or(0),
                          Base::Text::Parse<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
        throw Base::Error(Base::Format("--size: '{0}' is not WIDTHxHEIGHT with sides from {1} to {2}", text,
                                       kSmallestSide, kLargestSide));
    }
    return size;
}

/// Far more than any configuration needs, and little enough to read at once.
constexpr std::int64_t kMostConfigBytes = std::int64_t{1} << 20;

/// Reads no further than one byte past the limit, as a pipe or a FIFO tells no length beforehand and may never end.
std::string ReadConfigText(const std::string& path) {
    Base::FileStream file(path, Base::FileMode::Read);
    Base::MemoryStream read;
    // A length that is already over the limit is refused without reading. Otherwise the copy asks
    // for 1048577 bytes: getting 1048576 or fewer means that the text is complete, getting them
    // all that it is too long.
    if (file.Length() > kMostConfigBytes || file.CopyTo(read, kMostConfigBytes + 1) > kMostConfigBytes) {
        throw Base::Error(Base::Format("'{0}' is over 1 MiB, the most that a configuration may be", path));
    }
    const std::string_view text = Base::AsText(read.View());
    // Drops the three bytes of a UTF-8 byte order mark. The result is a copy, as the view ends
    // with the local stream.
    return std::string(text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

} // namespace

std::optional<AppFlags> AppFlags::Parse(std::vector<std::string> arguments) {
    const std::map<std::string, ResourceSource> sources = {{"updatable", ResourceSource::Updatable},
                                                           {"package", ResourceSource::Package},
                                                           {"editor", ResourceSource::Editor}};
    AppFlags options;
    std::string size = "1280x720";
    std::string source = "updatable";

    CLI::App flags("Lanternvale presents regional heritage in 3D. Escape is the back key.", "lanternvale");
    flags.set_version_flag("--version", "Lanternvale " LANTERNVALE_VERSION);
    flags.add_option("--config", options.configFile, "Use this configuration in place of the built-in one")
        ->type_name("FILE");
    flags.add_option("--data-dir", options.dataFolder, "Where downloads and settings are kept")->type_name("DIR");
    flags.add_option("--gallery", options.galleryFolder, "Where posters are saved")->type_name("DIR");
    flags.add_option("--size", size, "The window, in landscape")->type_name("WxH")->capture_default_str();
    flags.add_option("--resources", source, "Download them, use the packed ones, or use the unpacked ones")
        ->check(CLI::IsMember(sources))
        ->capture_default_str();
    flags.add_option("--scene", options.scene, "The first scene")->type_name("NAME")->capture_default_str();
    try {
        // CLI11 takes a vector of arguments from its back, so the first argument has to come last.
        std::ranges::reverse(arguments);
        flags.parse(arguments);
    } catch (const CLI::Success& request) {
        // Success is itself a kind of CLI::Error, so it must be caught first. exit prints the help
        // or version text.
        flags.exit(request);
        return std::nullopt;
    } catch (const CLI::Error& error) {
        throw Base::Error(Base::Format("{0} (see --help)", error));
    }

    options.size = ParseSize(size);
    // IsMember has let through only keys of this map, and the default is one, so at() finds an
    // entry.
    options.resources = sources.at(source);
    if (options.configFile) {
        options.configText = Base::Within("--config", [&] { return ReadConfigText(*options.configFile); });
    }
    return options;
}

void ReportFailure(const std::exception& error) {
    std::fprintf(stderr, "lanternvale: %s\n", error.what());
}

} // namespace GM
