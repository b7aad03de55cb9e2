/*
 * Builds the graph of which asset needs which others, and follows it. ScanAssets runs a Scanner,
 * which lists the files, checks their names, reads the references out of JSON documents and looks
 * for cycles, in that order. Faults are gathered along the way and thrown together at the end, so
 * one run shows them all. WithDependencies then widens a choice of assets to everything they need.
 */
#include "tools/packer/AssetGraph.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Stream.h"
#include "base/Text.h"
#include "engine/scene/Assets.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace Packer {
namespace {

/// What a version list can hold.
constexpr std::size_t kLongestAssetName = 255;

bool IsScene(std::string_view name) {
    return name.ends_with(".scene");
}

/// Whether the engine imports the file from JSON, whatever kind of asset it is. Plain texts may be JSON too, but what
/// they name is for the app to load when it chooses.
bool IsDocument(const std::string& name, const std::string& path) {
    const auto hasExtension = [&](std::string_view extension) { return name.ends_with(extension); };
    if (std::ranges::any_of(std::array{".scene", ".template", ".material", ".clip", ".timeline"}, hasExtension)) {
        return true;
    }
    // Ruled out before the look at the first byte, or a .json file that opens with a brace would
    // count as a document.
    if (std::ranges::any_of(std::array{".txt", ".json", ".xml", ".bytes"}, hasExtension)) {
        return false;
    }
    std::array<std::uint8_t, 1> first{};
    Base::FileStream(path, Base::FileMode::Read).Read(first);
    // For any other extension the first byte decides, so JSON that opens with a space or a bracket
    // is not taken for a document.
    return first[0] == '{';
}

// Good for one Scan, which moves the graph out.
class Scanner {
public:
    explicit Scanner(const std::string& contentFolder) : m_Folder(contentFolder + "/") {}

    AssetGraph Scan() {
        if (!Base::File::FolderExists(m_Folder + "Assets")) {
            throw Base::Error(Base::Format("There is no folder '{0}Assets'.", m_Folder));
        }
        for (const std::string& file : Base::File::ListFiles(m_Folder + "Assets", Base::File::Depth::Recursive)) {
            // Every file must be in the graph before the next loop, which takes a reference to an
            // absent name for a missing file.
            m_Graph["Assets/" + file].length = Base::File::Length(m_Folder + "Assets/" + file);
        }
        for (auto& [name, asset] : m_Graph) {
            CheckName(name);
            FindDependencies(name, asset);
        }
        for (const auto& [name, asset] : m_Graph) {
            FindCycles(name);
        }
        if (!m_Faults.empty()) {
            throw Base::Error(Base::Text::Join(m_Faults, "\n"));
        }
        return std::move(m_Graph);
    }

private:
    void CheckName(const std::string& name) {
        if (name.size() > kLongestAssetName || name.find('#') != std::string::npos) {
            m_Faults.push_back(Base::Format("{0}: a name may have {1} bytes, and no #", name, kLongestAssetName));
        }
        if (IsScene(name)) {
            // emplace keeps the first scene of a bare name, so for A/Main.scene and B/Main.scene
            // the fault is reported on the second and names the first.
            const auto [other, isNew] = m_Scenes.emplace(std::filesystem::path(name).stem(), name);
            if (!isNew) {
                m_Faults.push_back(Base::Format("{0}: the scene {1} has the same bare name", name, other->second));
            }
        }
    }

    void FindDependencies(const std::string& name, AssetFile& asset) {
        // Caught for each file, so one unreadable document becomes one fault and the scan goes on.
        try {
            if (!IsDocument(name, m_Folder + name)) {
                return;
            }
            const Base::Value document = Engine::Json::Parse(Base::File::ReadText(m_Folder + name));
            for (std::string& reference : Engine::Assets::ReferencesIn(document)) {
                if (!m_Graph.contains(reference)) {
                    // A reference to a scene must exist too, though it is not kept as a
                    // dependency.
                    m_Faults.push_back(Base::Format("{0}: refers to {1}, which does not exist", name, reference));
                } else if (!IsScene(reference)) {
                    asset.dependencies.push_back(std::move(reference));
                }
            }
        } catch (const Base::Error& error) {
            m_Faults.push_back(Base::Format("{0}: {1}", name, error));
        }
    }

    // Walks depth first, entering each asset's dependencies once. If A needs B and B needs A, the
    // walk comes back to A while the path is A, B, and reports "A -> B -> A".
    void FindCycles(const std::string& name) {
        // The path is searched before m_Visited, because an asset on the path has been visited
        // already and the cycle would go unseen.
        if (const auto start = std::ranges::find(m_Path, name); start != m_Path.end()) {
            m_Faults.push_back(
                Base::Format("{0}: a cycle: {1} -> {0}", name, Base::Text::Join({start, m_Path.end()}, " -> ")));
        } else if (m_Visited.insert(name).second) {
            m_Path.push_back(name);
            // The lookup can not fail, since only names found in the graph became dependencies.
            for (const std::string& dependency : m_Graph.at(name).dependencies) {
                FindCycles(dependency);
            }
            m_Path.pop_back();
        }
    }

    // Ends in a slash, so that an asset's name can be appended as it is.
    std::string m_Folder;
    AssetGraph m_Graph;
    std::vector<std::string> m_Faults;
    /// By bare name, which is how the engine loads them.
    std::map<std::string, std::string> m_Scenes;
    // The chain from the asset where the walk began to the one being entered; empty between walks.
    std::vector<std::string> m_Path;
    std::set<std::string> m_Visited;
};

} // namespace

AssetGraph ScanAssets(const std::string& contentFolder) {
    return Scanner(contentFolder).Scan();
}

// Uses its own copy of the list as a stack of names still to handle. A name that is not in the
// graph makes at() throw.
std::set<std::string> WithDependencies(const AssetGraph& graph, std::vector<std::string> assets) {
    std::set<std::string> all;
    while (!assets.empty()) {
        const auto [name, isNew] = all.insert(std::move(assets.back()));
        assets.pop_back();
        // Only a new name is expanded. If A needs B and C, and B needs C, then C comes up twice
        // but is expanded once.
        if (isNew) {
            std::ranges::copy(graph.at(*name).dependencies, std::back_inserter(assets));
        }
    }
    return all;
}

} // namespace Packer
