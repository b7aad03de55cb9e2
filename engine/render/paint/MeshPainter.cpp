/*
 * Draws one sub-mesh at a time: it chooses the strongest lamps, finds or compiles the program that
 * fits the draw, sets the uniforms and the GL state, and issues the mesh. The lamps come first
 * because their number is part of the program's key. Programs are kept by key in a map, together
 * with their uniform locations, and those run parallel to the shader's properties and the
 * material's slots, so all three are walked by one index.
 */
#include "engine/render/paint/MeshPainter.h"

#include "base/Format.h"
#include "engine/render/Texture.h"
#include "engine/scene/Log.h"

namespace Engine {

namespace {

/// The shaders' switches, in the order of their bits.
constexpr std::array kFeatureNames{"VERTEX_COLORS", "TRANSPARENT", "ADDITIVE", "HAZE",
                                   "TWO_SIDED",     "SUN",         "SHADOW",   "SOFT_SHADOW"};

// Bit n stands for kFeatureNames[n], which is how Compile reads it back, so the two lists must
// change together. Vertex colours with a sun and nothing else give bits 0 and 5, or 33. Each of
// sun, shadow and soft shadow requires the one before, so view.sun is not touched when it is null.
unsigned FeaturesOf(const MeshDraw& draw, const View& view) {
    const Material& material = *draw.material;
    const bool lit = material.GetShader().Model() != ShadingModel::Unlit;
    const bool sun = lit && view.sun != nullptr && view.sun->layers.Contains(draw.renderer->Owner().Layer());
    const bool shadow = sun && view.hasShadows && draw.renderer->ReceivesShadows();
    const std::array<bool, kFeatureNames.size()> features{!draw.mesh->Data().colors.empty(),
                                                          material.blend == Blend::Transparent,
                                                          material.blend == Blend::Additive,
                                                          material.haze && view.environment.HasHaze(),
                                                          material.twoSided && lit,
                                                          sun,
                                                          shadow,
                                                          shadow && view.sun->shadowSoftness > 0};
    unsigned bits = 0;
    for (std::size_t index = 0; index < features.size(); ++index) {
        bits |= static_cast<unsigned>(features[index]) << index;
    }
    return bits;
}

/// About how much of the light reaches the nearest point of the box.
float StrengthAt(const Light& light, const Bounds& bounds) {
    const float brightness = glm::dot(light.Radiance(), Vec3(1));
    if (light.kind == LightKind::Directional) {
        return brightness;
    }
    const Vec3 position = light.Owner().Position();
    // Inside the box the clamped point is the lamp's own position, so the distance is 0 and the
    // strength full.
    const float distance = glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
    // Falls off in a straight line: brightness 6 and range 10 give 3.6 at distance 4. A range of 0
    // never passes the test, so it is not divided by.
    return distance < light.range ? brightness * (1 - distance / light.range) : 0;
}

// The first vector holds a direction with w 0, or a position with w one over the range squared.
// The last one and the second's w describe a spot's cone; for other lights they are 0 and 1, so
// that the cone's sum comes to 1 everywhere.
std::array<Vec4, 3> LampUniforms(const Light& light) {
    const Vec3 backwards = -light.Owner().Forward();
    std::array uniforms{Vec4(backwards, 0), Vec4(light.Radiance(), 1), Vec4(0)};
    if (light.kind != LightKind::Directional) {
        uniforms[0] = {light.Owner().Position(), 1 / (light.range * light.range)};
    }
    if (light.kind == LightKind::Spot) {
        // Clamped because at an angle of 0 both cosines below would be 1 and the scale infinite.
        const float half = glm::radians(std::clamp(light.spotAngle, 1.0F, 179.0F)) / 2;
        // Chosen so that cosine * scale + w is 0 at the cone's edge and 1 at 55% of the way out to
        // it. For a spot angle of 90 the cosines are about 0.908 and 0.707, the scale about 4.97
        // and w about -3.52.
        const float scale = 1 / (std::cos(half * 0.55F) - std::cos(half));
        uniforms[1].w = -std::cos(half) * scale;
        uniforms[2] = {backwards * scale, 0};
    }
    return uniforms;
}

/// Made from cofactors rather than an inverse, so that an axis of scale 0 does no harm.
glm::mat3 NormalMatrix(const glm::mat3& model) {
    // The cofactors are the inverse transpose times the determinant, so they turn normals the
    // right way under uneven scale.
    const glm::mat3 cofactors(glm::cross(model[1], model[2]), glm::cross(model[2], model[0]),
                              glm::cross(model[0], model[1]));
    const float size = glm::length(cofactors[0]) + glm::length(cofactors[1]) + glm::length(cofactors[2]);
    // Dividing by the signed size keeps the numbers moderate and undoes the flip of a mirroring
    // matrix. Only the direction of a normal survives: a uniform scale of 2 gives a third of the
    // identity. If two axes are 0 all cofactors vanish, and the identity stands in.
    return size > 0 ? cofactors / (glm::determinant(model) < 0 ? -size : size) : glm::mat3(1);
}

} // namespace

void SetFrontFace(const Mat4& meshToWorld) {
    // Clockwise is the front unless the transform mirrors: a scale of (-1, 1, 1) has determinant
    // -1 and gets counter-clockwise.
    glFrontFace(glm::determinant(glm::mat3(meshToWorld)) < 0 ? GL_CCW : GL_CW);
}

void MeshPainter::Draw(const MeshDraw& draw, const View& view) {
    const Material& material = *draw.material;
    const Lamps lamps = ChooseLamps(draw, view);
    const Variant& variant = VariantFor(draw, view, lamps.count);
    // Empty when compiling failed. The entry stays in the map, so it is not tried again for each
    // draw.
    if (!variant.program) {
        return;
    }
    const Mat4& model = draw.renderer->MeshToWorld();
    const glm::mat3 normalMatrix = NormalMatrix(model);
    variant.program->Use();
    glUniformMatrix4fv(variant.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(variant.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    // Three vectors for each lamp, packed without gaps. With no lamps the count is 0 and nothing
    // is sent.
    glUniform4fv(variant.lamps, static_cast<GLsizei>(lamps.count * 3), &lamps.uniforms[0][0].x);
    Apply(material, variant);

    SetFrontFace(model);
    // All of this is set for each draw, since the previous material or another painter may have
    // left it otherwise.
    SetCapability(GL_CULL_FACE, !material.twoSided);
    SetCapability(GL_DEPTH_TEST, material.depthTest);
    SetCapability(GL_BLEND, material.blend != Blend::Opaque);
    // A blended surface that wrote depth would hide whatever is drawn behind it later.
    glDepthMask(material.blend == Blend::Opaque);
    draw.mesh->Draw(draw.subMesh);
}

MeshPainter::Lamps MeshPainter::ChooseLamps(const MeshDraw& draw, const View& view) const {
    Lamps lamps;
    const ShadingModel model = draw.material->GetShader().Model();
    if (model != ShadingModel::Lit && model != ShadingModel::Diffuse) {
        return lamps;
    }
    // Empty slots count as strength 0, and a light must beat the weakest strictly, so one that
    // does not reach the box takes no slot.
    std::array<float, kMaxLamps> strengths{};
    for (const Light* light : m_Stage.lights) {
        if (light == view.sun || !light->layers.Contains(draw.renderer->Owner().Layer())) {
            continue;
        }
        const float strength = StrengthAt(*light, draw.bounds);
        // The first of equal minima is taken, so slots fill from the front and the first `count`
        // are the used ones. Strengths 5, 2, 7, 3 fill all three, then 3 replaces 2 in slot 1.
        const auto weakest = std::ranges::min_element(strengths);
        if (strength > *weakest) {
            *weakest = strength;
            lamps.uniforms[weakest - strengths.begin()] = LampUniforms(*light);
            lamps.count = std::min(lamps.count + 1, kMaxLamps);
        }
    }
    return lamps;
}

const MeshPainter::Variant& MeshPainter::VariantFor(const MeshDraw& draw, const View& view, std::size_t lamps) {
    const Shader& shader = draw.material->GetShader();
    VariantKey key{.shader = shader.Identity(), .features = FeaturesOf(draw, view), .lamps = lamps};
    for (std::size_t index = 0; index < shader.Properties().size(); ++index) {
        const bool on = shader.Properties()[index].isSwitch && draw.material->Slots()[index].given;
        // Properties and slots share their index. The mask has room for 64 properties.
        key.givenSwitches |= std::uint64_t{on} << index;
    }
    // References into a std::map survive later insertions, so the returned variant stays valid
    // while others are added.
    const auto [entry, isNew] = m_Variants.try_emplace(key);
    if (isNew) {
        Log::Guard([&, &variant = entry->second] {
            Base::Within(shader.AssetName(), [&] { Compile(shader, key, variant); });
        });
    }
    return entry->second;
}

void MeshPainter::Compile(const Shader& shader, const VariantKey& key, Variant& variant) {
    std::string defines = Base::Format("#define LAMPS {0}\n", key.lamps);
    for (std::size_t index = 0; index < kFeatureNames.size(); ++index) {
        if ((key.features >> index & 1U) != 0) {
            defines += Base::Format("#define {0}\n", kFeatureNames[index]);
        }
    }
    for (std::size_t index = 0; index < shader.Properties().size(); ++index) {
        if ((key.givenSwitches >> index & 1U) != 0) {
            // A switch named _Map that was given defines HAS_Map.
            defines += Base::Format("#define HAS{0}\n", shader.Properties()[index].name);
        }
    }
    // If building throws, the optional stays empty and the guard in VariantFor takes the
    // exception.
    const Program& program = variant.program.emplace(defines, ShaderFile("Mesh.vert"), shader.Source());
    variant.model = program.Uniform("uModel");
    variant.normalMatrix = program.Uniform("uNormalMatrix");
    variant.lamps = program.Uniform("uLamps");
    for (const ShaderProperty& property : shader.Properties()) {
        // A property that the program does not use is stored as well, with a negative location, to
        // keep the indices in step.
        variant.properties.push_back(program.Uniform(property.name.c_str()));
    }
}

void MeshPainter::Apply(const Material& material, const Variant& variant) {
    int unit = kFirstMaterialUnit;
    for (std::size_t index = 0; index < variant.properties.size(); ++index) {
        const GLint location = variant.properties[index];
        const Material::Slot& slot = material.Slots()[index];
        // Skipped before a unit is taken, so unused textures leave no gap in the units.
        if (location < 0) {
            continue;
        }
        switch (material.GetShader().Properties()[index].kind) {
        case ShaderProperty::Kind::Float:
            glUniform1f(location, slot.value.x);
            break;
        case ShaderProperty::Kind::Vector:
            glUniform4fv(location, 1, &slot.value.x);
            break;
        case ShaderProperty::Kind::Texture:
            (slot.texture ? *slot.texture : m_White)
                .Bind(unit, material.clamp ? TextureWrap::Clamp : TextureWrap::Repeat);
            glUniform1i(location, unit++);
            break;
        }
    }
}

} // namespace Engine
