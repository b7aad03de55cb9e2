/*
 * Finds, imports and checks assets by name across the mounted stores. Load asks Locate for the
 * store, lets that store import the whole file, then narrows the result to the part after '#' and
 * to the type that was asked for. The list of stores belongs to a service and ends with it, while
 * the table of importers is immortal.
 */
#include "engine/scene/Assets.h"

#include "base/Format.h"
#include "base/Immortal.h"
#include "base/Text.h"
#include "engine/scene/Runtime.h"

namespace Engine::Assets {
namespace {

using Importers = std::map<std::string, Importer>;

struct Mounts final : Service {
    // The member is emptied before any store is released, so an Unmount from a store's destructor
    // does not search a list that is half destroyed.
    ~Mounts() override {
        // A store may unmount itself as it goes.
        const auto gone = std::exchange(stores, {});
    }

    std::vector<std::shared_ptr<AssetStore>> stores; ///< The newest first.
};

std::string_view FileOf(std::string_view name) {
    return name.substr(0, name.find('#'));
}

void CollectReferences(const Base::Value& value, std::vector<std::string>& names) {
    if (value.IsText() && value.AsText().starts_with("Assets/")) {
        if (const std::string_view file = FileOf(value.AsText()); std::ranges::find(names, file) == names.end()) {
            names.emplace_back(file);
        }
    } else if (value.IsList() || value.IsMap()) {
        // A map's values are searched, its keys are not.
        for (const Base::Value& item : value.IsList() ? value.Items() : value.Values()) {
            CollectReferences(item, names);
        }
    }
}

} // namespace

void RegisterImporter(const std::string& extension, Importer importer) {
    Base::Immortal<Importers>()[extension] = std::move(importer);
}

// "Assets/a.JSON" looks up ".json". Without a dot, rfind gives npos, which min cuts to the name's
// length, so the extension is empty instead of substr throwing. Map nodes do not move, so the
// pointer outlasts later registrations.
const Importer* FindImporter(std::string_view assetName) {
    const auto& importers = Base::Immortal<Importers>();
    const auto found =
        importers.find(Base::Text::ToLower(assetName.substr(std::min(assetName.rfind('.'), assetName.size()))));
    return found != importers.end() ? &found->second : nullptr;
}

void Mount(std::shared_ptr<AssetStore> store) {
    auto& stores = Use<Mounts>().stores;
    stores.insert(stores.begin(), std::move(store));
}

void Unmount(const AssetStore* store) {
    if (auto* mounts = FindService<Mounts>()) {
        const auto found = std::ranges::find(mounts->stores, store, &std::shared_ptr<AssetStore>::get);
        if (found != mounts->stores.end()) {
            // Takes the reference out before the erase. If it was the last one, the store is
            // destroyed at the end of this block, when the list is whole again and its destructor
            // may call Unmount.
            const auto gone = std::move(*found);
            mounts->stores.erase(found);
        }
    }
}

AssetStore* Locate(std::string_view name, AssetStore* preferred) {
    if (preferred != nullptr && preferred->Contains(FileOf(name))) {
        return preferred;
    }
    // The first match wins, so a newer store hides files of the same name in older ones.
    for (const auto& store : Use<Mounts>().stores) {
        if (store->Contains(FileOf(name))) {
            return store.get();
        }
    }
    return nullptr;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& store : Use<Mounts>().stores) {
        std::ranges::move(store->Names(), std::back_inserter(names));
    }
    return names;
}

std::shared_ptr<Asset> Load(std::string_view name, Base::Type type, AssetStore* preferred) {
    AssetStore* store = Locate(name, preferred);
    if (store == nullptr) {
        throw Base::Error(Base::Format("{0}: there is no such asset", name));
    }
    const std::string file(FileOf(name));
    std::shared_ptr<Asset> asset = store->Import(file);
    // Shorter only when there is a '#'. For "Assets/a.glb#Body" the file has 12 characters, and
    // the part's name starts at 13.
    if (file.size() < name.size()) {
        Asset* part = asset->FindPart(name.substr(file.size() + 1), type);
        if (part == nullptr) {
            throw Base::Error(Base::Format("{0}: the file has no {1} of that name", name, type.Name()));
        }
        asset = std::shared_ptr<Asset>(asset, part); // The part keeps the whole alive.
    }
    if (asset->GetType().DerivesFrom(type)) {
        return asset;
    }
    // Tried only after the type test fails, and the result is tested too, since the typed Load
    // casts without a check.
    std::shared_ptr<Asset> converted = asset->ConvertTo(type);
    if (!converted || !converted->GetType().DerivesFrom(type)) {
        throw Base::Error(Base::Format("{0}: it is a {1}, not a {2}", name, asset->GetType().Name(), type.Name()));
    }
    return converted;
}

std::vector<std::string> ReferencesIn(const Base::Value& document) {
    std::vector<std::string> names;
    CollectReferences(document, names);
    return names;
}

} // namespace Engine::Assets
