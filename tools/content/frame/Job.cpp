/*
 * Gives a recipe its access to files and records what passes through. Reads and listings go into
 * m_Inputs as hashes, and writes are held in m_Outputs until the caller collects them. InputHash
 * works out the same hashes again, so that a later build can compare them.
 */
#include "tools/content/frame/Job.h"

#include "base/Error.h"

namespace Content {

Base::Bytes Job::Read(const std::string& name) {
    auto bytes = TryLoad(m_SourceFolder / name);
    if (!bytes) {
        throw Base::Error("Cannot read " + (m_SourceFolder / name).string());
    }
    // Hashes the very bytes that the recipe receives, not a second reading of the file.
    m_Inputs[name] = HashOf(*bytes);
    return std::move(*bytes);
}

std::string Job::ReadText(const std::string& name) {
    return std::string(Base::AsText(Read(name)));
}

std::filesystem::path Job::Use(const std::string& name) {
    // The first use reads the file, which notes its hash and throws if it is missing.
    if (!m_Inputs.contains(name)) {
        (void)Read(name);
    }
    return std::filesystem::absolute(m_SourceFolder / name);
}

std::vector<std::string> Job::List(const std::string& folder) {
    // The slash is what tells InputHash to treat the entry as a folder.
    const std::string name = folder.ends_with('/') ? folder : folder + '/';
    m_Inputs[name] = InputHash(m_SourceFolder, name);
    return FilesBelow(m_SourceFolder, name);
}

void Job::Write(const std::string& name, Base::Bytes bytes) {
    const bool known = name.starts_with("Assets/") || name.starts_with("Streaming/") || name.starts_with("Proofs/");
    // Comparing with the normal form rejects detours: "Assets/../x" becomes "x" and "Assets//a"
    // becomes "Assets/a".
    if (!known || std::filesystem::path(name).lexically_normal() != name) {
        throw Base::Error("'" + name + "' is not a plain name below Assets/, Streaming/ or Proofs/");
    }
    if (!m_Outputs.emplace(name, std::move(bytes)).second) {
        throw Base::Error("'" + name + "' is written twice");
    }
}

void Job::WriteText(const std::string& name, std::string_view text) {
    Write(name, Base::ToBytes(text));
}

std::string Job::InputHash(const std::filesystem::path& sourceFolder, const std::string& name) {
    if (name.ends_with('/')) {
        // Only names are hashed, so adding, removing or renaming a file changes the result, but
        // editing one does not.
        std::string listing;
        for (const std::string& file : FilesBelow(sourceFolder, name)) {
            listing += file + '\n';
        }
        return HashOf(Base::AsBytes(listing));
    }
    const auto bytes = TryLoad(sourceFolder / name);
    return bytes ? HashOf(*bytes) : std::string();
}

} // namespace Content
