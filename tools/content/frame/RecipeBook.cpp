/*
 * Collects the recipes and decides which shipped files are converted and which are copied. The
 * constructor lists the shipped files, MadeBy sets the code hash that later Add calls attach, and
 * AddConverter claims files by extension. Recipes() adds copies of those still unclaimed, so it
 * should be called after all converters are registered.
 */
#include "tools/content/frame/RecipeBook.h"

#include "base/Error.h"

#include <algorithm>

namespace Content {

RecipeBook::RecipeBook(std::filesystem::path sourceFolder, FileHashes ownSources)
    : m_SourceFolder(std::move(sourceFolder)), m_OwnSources(std::move(ownSources)) {
    if (!std::filesystem::is_directory(m_SourceFolder)) {
        throw Base::Error("The source folder " + m_SourceFolder.string() + " does not exist");
    }
    for (const char* folder : {"Assets", "Streaming"}) {
        for (const std::string& name : FilesBelow(m_SourceFolder, folder)) {
            m_Shipped[name] = false;
        }
    }
    // An empty beginning matches every source, so recipes added before another MadeBy depend on
    // the whole tool.
    MadeBy({""});
}

void RecipeBook::MadeBy(const std::vector<std::string>& sources) {
    std::string listing;
    for (const std::string& beginning : sources) {
        const std::size_t before = listing.size();
        for (const auto& [name, hash] : m_OwnSources) {
            if (name.starts_with(beginning)) {
                listing += name + hash;
            }
        }
        // A beginning that added nothing is refused, as a misspelt one would otherwise leave its
        // recipes blind to changes in that code.
        if (listing.size() == before) {
            throw Base::Error("No source of the content tool begins with '" + beginning + "'");
        }
    }
    m_CodeHash = HashOf(Base::AsBytes(listing));
}

void RecipeBook::Add(std::string name, std::function<void(Job&)> make) {
    // Stamps are stored by recipe name, so two recipes of one name would overwrite each other's.
    if (std::ranges::find(m_Recipes, name, &Recipe::name) != m_Recipes.end()) {
        throw Base::Error("There are two recipes named '" + name + "'");
    }
    m_Recipes.push_back({std::move(name), m_CodeHash, std::move(make)});
}

void RecipeBook::AddConverter(std::string extension, const Converter& convert) {
    for (auto& [name, converted] : m_Shipped) {
        if (name.ends_with(extension)) {
            converted = true;
            // The recipe runs long after this call, so it holds its own copies of the converter
            // and the name. A second converter for the same file fails in Add.
            Add(name, [convert, source = name](Job& job) { convert(job, source); });
        }
    }
}

std::vector<Recipe> RecipeBook::Recipes() const {
    std::vector<Recipe> recipes = m_Recipes;
    for (const auto& [name, converted] : m_Shipped) {
        if (!converted) {
            // The empty code hash marks a plain copy, which is redone only when its file changes.
            recipes.push_back({name, "", [file = name](Job& job) { job.Write(file, job.Read(file)); }});
        }
    }
    return recipes;
}

std::string WithExtension(const std::string& name, std::string_view extension) {
    return std::filesystem::path(name).replace_extension(extension);
}

} // namespace Content
