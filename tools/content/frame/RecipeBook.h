#pragma once

#include "tools/content/frame/Job.h"

#include <functional>

namespace Content {

/// A named piece of work that writes one file or several. It must give the same bytes for the same input.
struct Recipe {
    std::string name;
    std::string codeHash; ///< Of the sources that it is made of. Empty for a plain copy.
    std::function<void(Job&)> make;
};

/// Everything that the content tool knows how to make.
///
///     void RegisterDrumRecipes(RecipeBook& book) {
///         book.MadeBy({"drum/", "kit/"});
///         book.Add("drum/stand", [](Job& job) { job.Write("Assets/GameMain/Models/Drum/Stand.glb", ...); });
///     }
class RecipeBook {
public:
    /// Is handed the source file's name, such as "Assets/GameMain/UI/Common/Frame.svg".
    using Converter = std::function<void(Job&, const std::string& source)>;

    RecipeBook(std::filesystem::path sourceFolder, FileHashes ownSources);

    /// Says which of the tool's sources the recipes added from here on are made of, as beginnings of paths below
    /// tools/content: "drum/" for a folder, "kit/Picture" for some files. A change to any of them redoes those recipes.
    void MadeBy(const std::vector<std::string>& sources);

    void Add(std::string name, std::function<void(Job&)> make);

    /// Each file below Assets/ or Streaming/ that ends in `extension` becomes a recipe of that name, and is not copied.
    void AddConverter(std::string extension, const Converter& convert);

    /// For registering one recipe for each entry of a list. The recipe must still read the list through its job.
    [[nodiscard]] const std::filesystem::path& SourceFolder() const { return m_SourceFolder; }

    /// What was added, then a copy of each shipped source file that no converter takes.
    [[nodiscard]] std::vector<Recipe> Recipes() const;

    /// Whether the source folder holds a finished file of that name, which is used in place of a generated one.
    [[nodiscard]] bool IsSupplied(const std::string& name) const {
        return m_Shipped.contains(name) && !m_Shipped.at(name);
    }

private:
    std::filesystem::path m_SourceFolder;
    FileHashes m_OwnSources;
    std::map<std::string, bool> m_Shipped; ///< Whether a converter takes the file.
    std::string m_CodeHash;
    std::vector<Recipe> m_Recipes;
};

/// The sources of the running program, relative to tools/content. The build generates this function.
[[nodiscard]] FileHashes OwnSourceHashes();

/// `name` with another extension: WithExtension("Assets/A.svg", ".png").
[[nodiscard]] std::string WithExtension(const std::string& name, std::string_view extension);

} // namespace Content
