/*
 * Registers the render components by type and ties each file extension to the code that makes an
 * asset from such a file.
 */
#include "engine/render/Types.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"

namespace Engine {

void RegisterRenderTypes() {
    Base::TypeRegistry::Register<Camera, Environment, Light, MeshRenderer, Outline, ParticleSystem, SpriteRenderer>();

    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        Assets::RegisterImporter(extension, [](ImportSource& source) {
            auto texture = std::make_shared<Texture>(Bitmap::Decode(source.bytes));
            // Textures made in code start without mip-maps, so the importer has to turn them on.
            texture->SetMipMaps(true);
            return texture;
        });
    }
    Assets::RegisterJsonImporter<Sprite>(".sprite");
    Assets::RegisterJsonImporter<Material>(".material");
    Assets::RegisterImporter(".shader", [](ImportSource& source) {
        // The file's text becomes the finish on top of Lit. A property that cannot be understood
        // throws from here, during the import.
        return std::make_shared<Shader>(ShadingModel::Lit, Base::AsText(source.bytes));
    });
    Assets::RegisterImporter(".glb", Model::Import);
}

} // namespace Engine
