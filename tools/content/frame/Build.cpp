/*
 * Brings the output folder into line with the recipe book while running as few recipes as it can.
 * For each chosen recipe a worker thread tries the cheapest way first: keep the files that are in
 * place, then restore a cached run, then make them anew. Each success leaves a stamp of code,
 * inputs and outputs in m_After. When the workers have ended, one thread compares old and new
 * stamps to remove stale files and saves the new ones for the next build.
 */
#include "tools/content/frame/Build.h"

#include "tools/content/frame/ResultCache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace Content {
namespace {

// 1 GiB. The limit is applied only at the end of a build that changed a stamp, so the cache can
// outgrow it in between.
constexpr std::uintmax_t kCacheBytes = 1ULL << 30;

// Serves for one Run. It keeps references to the book and the options, which must outlive it.
class Builder {
public:
    // m_Options has to be declared before m_Before, since StampFile() reads it during
    // initialisation.
    Builder(const RecipeBook& book, const BuildOptions& options)
        : m_Book(book),
          m_Options(options),
          m_Cache(options.cacheFolder),
          m_Recipes(book.Recipes()),
          m_Before(LoadStamps(StampFile())) {}

    BuildReport Run() {
        std::vector<const Recipe*> chosen;
        for (const Recipe& recipe : m_Recipes) {
            // The old stamp is carried over even for a recipe that is not chosen or that fails
            // later. Without it, RemoveStaleFiles would take the recipe's files for abandoned
            // ones.
            if (m_Before.contains(recipe.name)) {
                m_After[recipe.name] = m_Before.at(recipe.name);
            }
            // Any part of the name will do: "stand" picks "drum/stand".
            const auto matches = [&](const std::string& text) { return recipe.name.find(text) != std::string::npos; };
            if (m_Options.only.empty() || std::ranges::any_of(m_Options.only, matches)) {
                chosen.push_back(&recipe);
            }
        }
        if (chosen.empty() && !m_Options.only.empty()) {
            m_Report.errors.push_back("No recipe's name contains '" + m_Options.only.front() + "'");
        }
        // Returns only after all workers have been joined, so the steps below read the shared
        // members without the lock.
        UpdateAll(chosen);
        RemoveStaleFiles();
        if (m_After != m_Before) {
            StoreStamps(StampFile(), m_After);
            m_Cache.Trim(kCacheBytes);
        }
        // Workers fail in no fixed order; sorting gives the same report each time.
        std::ranges::sort(m_Report.errors);
        return m_Report;
    }

private:
    [[nodiscard]] std::filesystem::path StampFile() const { return m_Options.outFolder / ".stamps.json"; }

    void UpdateAll(const std::vector<const Recipe*>& recipes) {
        std::atomic<std::size_t> next = 0;
        // Declared after `next`, so it is destroyed first: the jthreads join while the counter
        // they use still exists.
        std::vector<std::jthread> workers;
        while (workers.size() < std::max(m_Options.threads, 1U)) {
            workers.emplace_back([&] {
                // Each index goes to one worker. With 3 recipes and 8 threads, a worker that draws
                // 3 or more simply ends.
                for (std::size_t i = next++; i < recipes.size(); i = next++) {
                    // An exception that left the thread function would end the whole program.
                    // Caught here, it costs only this recipe.
                    try {
                        Update(*recipes[i]);
                    } catch (const std::exception& error) {
                        const std::scoped_lock lock(m_Mutex);
                        m_Report.errors.push_back(recipes[i]->name + ": " + error.what());
                    }
                }
            });
        }
    }

    void Update(const Recipe& recipe) {
        const auto last = m_Before.find(recipe.name);
        // Both checks are needed: the first notices changed code or inputs, the second output
        // files that were edited or deleted.
        if (last != m_Before.end() && Holds(recipe, last->second) && IsInPlace(recipe, last->second)) {
            return Finish(recipe, last->second, m_Report.unchanged);
        }
        for (const auto& [key, stamp] : m_Cache.Runs(recipe)) {
            if (Holds(recipe, stamp) && Restore(recipe, stamp)) {
                return Finish(recipe, stamp, m_Report.reused);
            }
        }
        Make(recipe);
    }

    void Make(const Recipe& recipe) {
        const auto start = std::chrono::steady_clock::now();
        Job job(m_Book.SourceFolder());
        // Outputs stay in the job's memory until this returns, so a recipe that throws has written
        // nothing.
        recipe.make(job);
        Stamp stamp{recipe.codeHash, job.Inputs(), {}};
        for (const auto& [name, bytes] : job.Outputs()) {
            // Outputs that are not stored are stamped as well, because Keep looks up the hash of
            // every output.
            stamp.outputs[name] = HashOf(bytes);
            if (Owns(recipe, name)) {
                Store(m_Options.outFolder / name, bytes);
            }
        }
        Finish(recipe, stamp, m_Report.made);
        // A plain copy has no code hash and is not cached; its bytes are already in the source
        // folder.
        if (!recipe.codeHash.empty()) {
            m_Cache.Keep(recipe, stamp, job);
        }
        if (m_Options.onMade) {
            // Other workers need this mutex too, so a slow callback holds them up, and one that
            // came back for the lock would deadlock.
            const std::scoped_lock lock(m_Mutex);
            m_Options.onMade(recipe.name,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }

    // Takes the lock itself, so callers must not hold it. `counter` is a member of m_Report and is
    // raised under the same lock.
    void Finish(const Recipe& recipe, const Stamp& stamp, int& counter) {
        const std::scoped_lock lock(m_Mutex);
        m_After[recipe.name] = stamp;
        ++counter;
    }

    /// A finished file in the source folder belongs to its copy, whatever else generates that name.
    [[nodiscard]] bool Owns(const Recipe& recipe, const std::string& output) const {
        return recipe.codeHash.empty() || !m_Book.IsSupplied(output);
    }

    /// Whether running the recipe now would give what the stamp says.
    [[nodiscard]] bool Holds(const Recipe& recipe, const Stamp& stamp) {
        // The code hash is compared first, which spares hashing inputs for a run by other code. A
        // deleted input hashes to an empty string and so never equals a recorded file hash.
        return stamp.codeHash == recipe.codeHash && std::ranges::all_of(stamp.inputs, [&](const auto& input) {
                   return InputHash(input.first) == input.second;
               });
    }

    /// Hundreds of recipes may share one large input, so each is hashed once.
    [[nodiscard]] std::string InputHash(const std::string& name) {
        std::unique_lock lock(m_Mutex);
        if (!m_InputHashes.contains(name)) {
            // Reading and hashing happen without the lock, so other workers can go on. The result
            // then stands for the rest of the build.
            lock.unlock();
            std::string hash = Job::InputHash(m_Book.SourceFolder(), name);
            lock.lock();
            m_InputHashes[name] = std::move(hash);
        }
        return m_InputHashes[name];
    }

    [[nodiscard]] bool IsInPlace(const Recipe& recipe, const Stamp& stamp) const {
        return std::ranges::all_of(stamp.outputs, [&](const auto& output) {
            // A file that belongs to a supplied copy is not compared, since it rightly differs
            // from what this recipe generates.
            return !Owns(recipe, output.first) || Job::InputHash(m_Options.outFolder, output.first) == output.second;
        });
    }

    // Stops at the first output that the cache lacks; Update then tries the next run or makes the
    // recipe.
    [[nodiscard]] bool Restore(const Recipe& recipe, const Stamp& stamp) const {
        return std::ranges::all_of(stamp.outputs, [&](const auto& output) {
            const auto bytes = m_Cache.Fetch(output.second);
            if (bytes && Owns(recipe, output.first)) {
                Store(m_Options.outFolder / output.first, *bytes);
            }
            return bytes.has_value();
        });
    }

    void RemoveStaleFiles() {
        std::map<std::string, std::string> makers;
        for (const Recipe& recipe : m_Recipes) {
            if (!m_After.contains(recipe.name)) {
                continue;
            }
            for (const auto& [name, hash] : m_After[recipe.name].outputs) {
                // emplace keeps the first maker of a name, so a second recipe with the same output
                // is reported along with the first.
                if (Owns(recipe, name) && !makers.emplace(name, recipe.name).second) {
                    m_Report.errors.push_back(recipe.name + ": '" + name + "' is also written by " + makers[name]);
                }
            }
        }
        for (const auto& [recipe, stamp] : m_Before) {
            for (const auto& [name, hash] : stamp.outputs) {
                // Only names from earlier stamps are candidates, and a file that another recipe
                // has taken over is spared. remove() returns false for a file already gone, which
                // is then not counted.
                if (!makers.contains(name) && std::filesystem::remove(m_Options.outFolder / name)) {
                    ++m_Report.removed;
                }
            }
        }
    }

    const RecipeBook& m_Book;
    const BuildOptions& m_Options;
    const ResultCache m_Cache;
    // UpdateAll works with pointers into this vector, so it must not change during a run.
    const std::vector<Recipe> m_Recipes;
    const Stamps m_Before;

    std::mutex m_Mutex; ///< Guards the members below while the workers run.
    Stamps m_After;
    FileHashes m_InputHashes;
    BuildReport m_Report;
};

} // namespace

BuildReport Build(const RecipeBook& book, const BuildOptions& options) {
    return Builder(book, options).Run();
}

} // namespace Content
