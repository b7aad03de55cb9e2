/*
 * Ties file extensions to importers that turn a source's bytes into an asset: templates and scenes
 * are parsed as JSON, while texts keep their bytes untouched.
 */
#include "engine/scene/Types.h"

#include "engine/scene/Assets.h"
#include "engine/scene/ObjectBuilder.h"

#include <filesystem>

namespace Engine {

void RegisterSceneTypes() {
    Assets::RegisterImporter(".template", [](ImportSource& source) {
        // Folder and extension are dropped, so "props/Door.template" names its root "Door".
        const std::string rootName = std::filesystem::path(source.name).stem();
        return ObjectBuilder::ReadTemplate(Json::Parse(Base::AsText(source.bytes)), rootName, source.store);
    });
    Assets::RegisterImporter(".scene", [](ImportSource& source) {
        return ObjectBuilder::ReadScene(Json::Parse(Base::AsText(source.bytes)), source.store);
    });
    for (const char* extension : {".txt", ".json", ".xml", ".bytes"}) {
        Assets::RegisterImporter(
            extension, [](ImportSource& source) { return std::make_shared<TextAsset>(std::move(source.bytes)); });
    }
}

} // namespace Engine
