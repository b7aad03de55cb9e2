/*
 * Turns a store's files into assets that are shared while someone holds them. Import gives back a
 * live asset if it has one, else runs the importer for that kind of file on the bytes from Read.
 * An importer may call Import again for what its file refers to.
 */
#include "engine/scene/AssetStore.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/scene/Assets.h"

namespace Engine {

std::string_view TextAsset::Text() const {
    return Base::Text::WithoutByteOrderMark(Base::AsText(m_Bytes));
}

std::shared_ptr<Asset> AssetStore::Import(const std::string& name) {
    if (auto known = m_Imported[name].lock()) {
        return known;
    }
    const Assets::Importer* importer = Assets::FindImporter(name);
    if (importer == nullptr) {
        throw Base::Error(name + ": no importer knows this kind of file");
    }
    // Names on this stack are still being imported, so meeting one again means a cycle, as when
    // a.json needs b.json and b.json needs a.json.
    if (std::ranges::find(m_Importing, name) != m_Importing.end()) {
        throw Base::Error(name + ": it refers to itself");
    }

    m_Importing.push_back(name);
    std::shared_ptr<Asset> asset;
    try {
        ImportSource source{name, Read(name), this};
        asset = (*importer)(source);
    } catch (const std::exception& error) {
        m_Importing.pop_back();
        throw Base::Error(name + ": " + error.what());
    }
    m_Importing.pop_back();
    asset->SetAssetName(name);
    // Held weakly, so this map alone never keeps an asset alive.
    m_Imported[name] = asset;
    return asset;
}

bool FolderStore::Contains(std::string_view name) const {
    const auto steps = Base::Text::Split(name, '/');
    // Steps are compared whole: "Assets/../x" is refused, "Assets/a..b" is not.
    return std::ranges::find(steps, "..") == steps.end() && Base::File::Exists(m_Root + "/" + std::string(name));
}

std::vector<std::string> FolderStore::Names() const {
    std::vector<std::string> names = Base::File::ListFiles(m_Root + "/Assets", Base::File::Depth::Recursive);
    for (std::string& name : names) {
        name.insert(0, "Assets/");
    }
    return names;
}

Base::Bytes FolderStore::Read(std::string_view name) {
    if (!Contains(name)) {
        throw Base::Error("there is no such file in " + m_Root);
    }
    return Base::File::ReadAll(m_Root + "/" + std::string(name));
}

} // namespace Engine
