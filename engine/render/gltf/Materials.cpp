/*
 * Turns the materials of a parsed glTF model into engine materials. ReadMaterials first decodes
 * the textures into a list in file order, because glTF materials refer to textures by index, and
 * ReadMaterial then picks a shading model, copies the factors and looks its maps up in that list.
 * Materials that name the same texture therefore share one object. A material's extras are handed
 * to it last, after the standard properties have been set.
 */
#include "engine/render/Texture.h"
#include "engine/render/gltf/Gltf.h"

#include <glm/gtc/color_space.hpp>

namespace Engine::Gltf {

namespace {

using Textures = std::vector<std::shared_ptr<Texture>>;

Textures ReadTextures(const tinygltf::Model& file) {
    Textures textures;
    for (const tinygltf::Texture& source : file.textures) {
        const tinygltf::Image& image = At(file.images, source.source, "image");
        // Only images held in a buffer view are accepted. A negative index means that the image is
        // named by a URI instead, and this ends the whole read with an error.
        if (image.bufferView < 0) {
            throw Base::Error(Base::Format("image {0} is not inside the file", source.source));
        }
        auto texture = std::make_shared<Texture>(
            Bitmap::Decode(ViewBytes(file, image.bufferView), Base::Format("image {0}", source.source)));
        texture->SetMipMaps(true);
        if (source.sampler >= 0) {
            const tinygltf::Sampler& sampler = At(file.samplers, source.sampler, "sampler");
            // Every horizontal mode other than clamping, mirrored repeat included, becomes Auto.
            texture->SetWrap(sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? TextureWrap::Clamp
                                                                                  : TextureWrap::Auto);
        }
        textures.push_back(std::move(texture));
    }
    return textures;
}

// Recurses through maps and lists. Integers and reals both come out as doubles.
Base::Value ToValue(const tinygltf::Value& source) {
    if (source.IsObject()) {
        Base::Value map = Base::Value::Map();
        for (const std::string& key : source.Keys()) {
            map.Set(key, ToValue(source.Get(key)));
        }
        return map;
    }
    if (source.IsArray()) {
        Base::Value list = Base::Value::List();
        for (const tinygltf::Value& item : source.Get<tinygltf::Value::Array>()) {
            list.Append(ToValue(item));
        }
        return list;
    }
    if (source.IsNumber()) {
        return source.GetNumberAsDouble();
    }
    return source.IsBool() ? Base::Value(source.Get<bool>()) : Base::Value(source.Get<std::string>());
}

// Channels that the list lacks stay at 1, so a three-part emissive factor gets full alpha. The
// conversion bends red, green and blue but leaves alpha as it is: a linear 0.5 becomes about
// 0.735, while an alpha of 0.5 stays 0.5.
Vec4 ToDisplayColor(const std::vector<double>& linear) {
    Vec4 color(1);
    for (int channel = 0; channel < std::min<int>(4, std::ssize(linear)); ++channel) {
        color[channel] = static_cast<float>(std::clamp(linear[channel], 0.0, 1.0));
    }
    return glm::convertLinearToSRGB(color);
}

ShadingModel ModelOf(const tinygltf::Material& source) {
    if (source.extensions.contains("KHR_materials_unlit")) {
        return ShadingModel::Unlit;
    }
    const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
    // An unset texture has the index -1, so the largest index is negative only if none of the four
    // maps is set. The base colour map does not count, as it does not rule out Diffuse.
    const bool hasMaps = std::max({pbr.metallicRoughnessTexture.index, source.normalTexture.index,
                                   source.occlusionTexture.index, source.emissiveTexture.index}) >= 0;
    // The limit lies just under 0.9 because 0.9 stored as a float is slightly less than 0.9. A
    // material that leaves out its metallic factor gets glTF's default of 1 and so is Lit.
    return pbr.metallicFactor == 0 && pbr.roughnessFactor > 0.899 && !hasMaps ? ShadingModel::Diffuse
                                                                              : ShadingModel::Lit;
}

std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source, const Textures& textures) {
    auto material = std::make_shared<Material>(ModelOf(source));
    const auto setFloat = [&](const char* property, double value) {
        material->SetFloat(property, static_cast<float>(value));
    };
    const auto setTexture = [&](const char* property, int index) {
        material->SetTexture(property, index < 0 ? nullptr : At(textures, index, "texture"));
    };
    const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
    material->SetName(source.name);
    material->twoSided = source.doubleSided;
    material->blend = source.alphaMode == "BLEND" ? Blend::Transparent : Blend::Opaque;
    material->SetVector("_Color", ToDisplayColor(pbr.baseColorFactor));
    // An empty list would come out of ToDisplayColor as white and make the material glow fully.
    if (!source.emissiveFactor.empty()) {
        material->SetVector("_EmissionColor", ToDisplayColor(source.emissiveFactor));
    }
    if (source.alphaMode == "MASK") {
        setFloat("_Cutoff", source.alphaCutoff);
    }
    setFloat("_Metallic", pbr.metallicFactor);
    setFloat("_Roughness", pbr.roughnessFactor);
    setFloat("_NormalScale", source.normalTexture.scale);
    setFloat("_OcclusionStrength", source.occlusionTexture.strength);
    setTexture("_MainTex", pbr.baseColorTexture.index);
    setTexture("_MetallicRoughnessMap", pbr.metallicRoughnessTexture.index);
    setTexture("_NormalMap", source.normalTexture.index);
    setTexture("_OcclusionMap", source.occlusionTexture.index);
    setTexture("_EmissionMap", source.emissiveTexture.index);
    return material;
}

} // namespace

std::vector<std::shared_ptr<Material>> ReadMaterials(const tinygltf::Model& file, Base::FieldContext& context) {
    const Textures textures = ReadTextures(file);
    std::vector<std::shared_ptr<Material>> materials;
    for (const tinygltf::Material& source : file.materials) {
        Base::Within("material " + source.name, [&] {
            materials.push_back(ReadMaterial(source, textures));
            if (source.extras.IsObject()) {
                // Modelling programs leave notes of their own here, so members that we do not know are let be.
                const Base::Value extras = ToValue(source.extras);
                Base::Fields fields(extras, context);
                materials.back()->DeclareFields(fields);
            }
        });
    }
    return materials;
}

} // namespace Engine::Gltf
