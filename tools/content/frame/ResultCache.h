#pragma once

#include "tools/content/frame/RecipeBook.h"

namespace Content {

/// What a recipe read and wrote when it last ran.
struct Stamp {
    std::string codeHash;
    FileHashes inputs;
    FileHashes outputs;

    bool operator==(const Stamp&) const = default;
};

using Stamps = std::map<std::string, Stamp>;

/// A missing or damaged file reads as no stamps, which costs only time.
[[nodiscard]] Stamps LoadStamps(const std::filesystem::path& file);
void StoreStamps(const std::filesystem::path& file, const Stamps& stamps);

/// Results kept by the hash of their content, for every clone on the machine. Several threads and processes may use it
/// at once. It never fails a build: what cannot be read or written is simply made again.
class ResultCache {
public:
    /// With an empty path nothing is kept.
    explicit ResultCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// The runs of this recipe, by this very code, that are known. They differ in their inputs.
    [[nodiscard]] Stamps Runs(const Recipe& recipe) const;

    /// None if it is missing or does not have that hash.
    [[nodiscard]] std::optional<Base::Bytes> Fetch(const std::string& hash) const;

    void Keep(const Recipe& recipe, const Stamp& stamp, const Job& job) const;

    /// Removes the files that were used longest ago until the rest fit.
    void Trim(std::uintmax_t maxBytes) const;

private:
    [[nodiscard]] std::filesystem::path RunsFile(const Recipe& recipe) const;

    std::filesystem::path m_Folder;
};

} // namespace Content
