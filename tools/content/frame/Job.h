#pragma once

#include "tools/content/frame/Files.h"

#include <string_view>

namespace Content {

/// One run of a recipe. Whatever the recipe reads through this is noted, and the recipe runs again when that changes.
/// Recipes run side by side on several threads; a job belongs to one of them.
class Job {
public:
    explicit Job(std::filesystem::path sourceFolder) : m_SourceFolder(std::move(sourceFolder)) {}

    /// `name` is relative to the source folder ("Recipes/Drum/Types.json") or absolute. Throws if it is missing.
    [[nodiscard]] Base::Bytes Read(const std::string& name);
    [[nodiscard]] std::string ReadText(const std::string& name);

    /// Notes the file as an input and returns its full path, for a library that opens files by itself.
    std::filesystem::path Use(const std::string& name);

    /// The names of the files in and below a folder, sorted, in the form that Read takes.
    [[nodiscard]] std::vector<std::string> List(const std::string& folder);

    /// `name` begins with "Assets/" or "Streaming/", or with "Proofs/" for what is only for its authors to check.
    /// Nothing reaches the disk unless the whole recipe succeeds.
    void Write(const std::string& name, Base::Bytes bytes);
    void WriteText(const std::string& name, std::string_view text);

    /// What was read; a listed folder's name ends in a slash.
    [[nodiscard]] const FileHashes& Inputs() const { return m_Inputs; }
    [[nodiscard]] const std::map<std::string, Base::Bytes>& Outputs() const { return m_Outputs; }

    /// What Inputs() would hold for `name` if it were read now; empty for a missing file.
    [[nodiscard]] static std::string InputHash(const std::filesystem::path& sourceFolder, const std::string& name);

private:
    std::filesystem::path m_SourceFolder;
    FileHashes m_Inputs;
    std::map<std::string, Base::Bytes> m_Outputs;
};

} // namespace Content
