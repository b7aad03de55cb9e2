/*
 * Saves and loads stamps as JSON and keeps recipe results in a shared folder. Contents are stored
 * under their own hash, so equal outputs share one file, and a separate file for each recipe and
 * code hash lists its known runs.
 */
#include "tools/content/frame/ResultCache.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Content {

namespace fs = std::filesystem;

// The member names become the JSON keys. Renaming one makes old files fail to parse, and
// LoadStamps then returns no stamps.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stamp, codeHash, inputs, outputs)

Stamps LoadStamps(const fs::path& file) {
    try {
        return nlohmann::json::parse(TryLoad(file).value_or(Base::ToBytes("{}"))).get<Stamps>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void StoreStamps(const fs::path& file, const Stamps& stamps) {
    Store(file, Base::AsBytes(nlohmann::json(stamps).dump(1)));
}

Stamps ResultCache::Runs(const Recipe& recipe) const {
    return m_Folder.empty() ? Stamps() : LoadStamps(RunsFile(recipe));
}

std::optional<Base::Bytes> ResultCache::Fetch(const std::string& hash) const {
    auto bytes = TryLoad(m_Folder / hash);
    // Hashing again catches a damaged or half-kept file before it can reach the output folder.
    if (!bytes || HashOf(*bytes) != hash) {
        return std::nullopt;
    }
    std::error_code ignored;
    // Marks the file as just used, since Trim goes by this time.
    fs::last_write_time(m_Folder / hash, fs::file_time_type::clock::now(), ignored);
    return bytes;
}

void ResultCache::Keep(const Recipe& recipe, const Stamp& stamp, const Job& job) const {
    if (m_Folder.empty()) {
        return;
    }
    try {
        // Contents go in before the run that refers to them, so a reader who finds the run can
        // expect to find them.
        for (const auto& [name, bytes] : job.Outputs()) {
            Store(m_Folder / stamp.outputs.at(name), bytes);
        }
        constexpr std::size_t kMostRuns = 16;
        Stamps runs = Runs(recipe);
        if (runs.size() >= kMostRuns) {
            // Drops the first run in key order; keys are hashes, so this says nothing about age.
            runs.erase(runs.begin());
        }
        // Keyed by the inputs, so a repeat with the same inputs replaces its entry.
        runs[HashOf(Base::AsBytes(nlohmann::json(stamp.inputs).dump()))] = stamp;
        StoreStamps(RunsFile(recipe), runs);
    } catch (const std::runtime_error&) { // NOLINT(bugprone-empty-catch)
        // A full or read-only cache folder: the result is in the output folder all the same.
    }
}

void ResultCache::Trim(std::uintmax_t maxBytes) const {
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(m_Folder, error)) {
        files.emplace_back(entry.last_write_time(error), entry.path());
    }
    // Newest first, so the running total passes the limit at the older files. With a limit of 10
    // and sizes 6, 3 and 4 the totals are 6, 9 and 13, and the third file goes.
    std::ranges::sort(files, std::greater());
    std::uintmax_t total = 0;
    for (const auto& [time, file] : files) {
        const std::uintmax_t size = fs::file_size(file, error);
        total += error ? 0 : size;
        if (total > maxBytes) {
            fs::remove(file, error);
        }
    }
}

fs::path ResultCache::RunsFile(const Recipe& recipe) const {
    // Changed code gets a new file name; the old file is left for Trim.
    return m_Folder / (HashOf(Base::AsBytes(recipe.codeHash + recipe.name)) + ".json");
}

} // namespace Content
