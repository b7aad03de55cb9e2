#pragma once

#include "engine/scene/AssetStore.h"
#include "engine/scene/Json.h"
#include "engine/scene/SceneFields.h"

#include <functional>

namespace Engine {

/// The file that an importer turns into an asset.
struct ImportSource {
    std::string name;
    Base::Bytes bytes; ///< The importer may move them out.
    AssetStore* store; ///< Where the assets that it refers to are looked for first.
};

/// Loading by name from the mounted stores, the newest first. Synchronous; main thread only.
namespace Assets {

/// Throws Base::Error for a bad file; the caller adds the file's name.
using Importer = std::function<std::shared_ptr<Asset>(ImportSource&)>;

/// `extension` is in lower case, with its dot. Importers are kept for the whole process.
void RegisterImporter(const std::string& extension, Importer importer);
[[nodiscard]] const Importer* FindImporter(std::string_view assetName);

/// For an asset that is a JSON record with DeclareFields. A field that holds one may also give it in place.
template <class T>
void RegisterJsonImporter(const std::string& extension) {
    RegisterImporter(extension, [](ImportSource& source) {
        auto asset = std::make_shared<T>();
        SceneFieldContext context(source.store);
        Base::Codec<T>::Read(Json::Parse(Base::AsText(source.bytes)), *asset, context);
        return asset;
    });
}

void Mount(std::shared_ptr<AssetStore> store);
/// What was loaded from it lives on while it is in use. Harmless when it is not mounted or the run is over.
void Unmount(const AssetStore* store);

/// The store that `name` would come from; null when none has it.
[[nodiscard]] AssetStore* Locate(std::string_view name, AssetStore* preferred = nullptr);
/// The names in every mounted store.
[[nodiscard]] std::vector<std::string> Names();

/// `name` may be "file#part". Throws an Error that names the asset when it is missing, bad or of another type.
[[nodiscard]] std::shared_ptr<Asset> Load(std::string_view name, Base::Type type, AssetStore* preferred = nullptr);

template <class T = Asset>
[[nodiscard]] std::shared_ptr<T> Load(std::string_view name, AssetStore* preferred = nullptr) {
    return std::static_pointer_cast<T>(Load(name, Base::Type::Of<T>(), preferred));
}

/// The files that a JSON asset needs: every text in it that begins "Assets/", without its "#part", once each.
[[nodiscard]] std::vector<std::string> ReferencesIn(const Base::Value& document);

} // namespace Assets
} // namespace Engine
