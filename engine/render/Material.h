#pragma once

#include "engine/render/Shader.h"

namespace Engine {

class Texture;

enum class Blend { Opaque, Transparent, Additive };

/// A shader with values for its properties: a .material file, a part of a model, or made in code.
/// docs/rendering.md lists the fields and the properties. Main thread only.
///
/// Setting a property that the shader lacks does nothing, and getting one gives zero or null.
class Material final : public Asset {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kSkyQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    struct Slot {
        Vec4 value{0};
        std::shared_ptr<Texture> texture;
        bool given = false;
    };

    explicit Material(ShadingModel model = ShadingModel::Lit);

    /// Another material with the same name and values.
    [[nodiscard]] std::shared_ptr<Material> Copy() const;

    /// The "name" field, or else the file's name without folder and extension.
    [[nodiscard]] std::string Name() const;
    void SetName(std::string name) { m_Name = std::move(name); }

    [[nodiscard]] const Shader& GetShader() const { return *m_Shader; }
    /// Keeps the values of the properties that both shaders have.
    void SetShader(std::shared_ptr<Shader> shader);

    [[nodiscard]] bool Has(std::string_view property) const { return m_Shader->IndexOf(property).has_value(); }

    [[nodiscard]] float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    [[nodiscard]] Color GetColor(std::string_view property) const { return Color::FromVec4(GetVector(property)); }
    void SetColor(std::string_view property, Color color) { SetVector(property, color.ToVec4()); }
    [[nodiscard]] Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

    /// The two halves of "_MainTex_ST".
    [[nodiscard]] Vec2 TextureScale() const;
    void SetTextureScale(Vec2 scale) { SetVector("_MainTex_ST", {scale, TextureOffset()}); }
    [[nodiscard]] Vec2 TextureOffset() const;
    void SetTextureOffset(Vec2 offset) { SetVector("_MainTex_ST", {TextureScale(), offset}); }

    /// From a map as a file has it. Here an unknown property is an error.
    void SetProperties(const Base::Value& properties, Base::FieldContext& context);

    /// Lower draws first. Unless set, it follows from `blend`.
    [[nodiscard]] int Queue() const {
        return m_Queue.value_or(blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue);
    }
    void SetQueue(int queue) { m_Queue = queue; }

    /// In the order of the shader's properties.
    [[nodiscard]] std::span<const Slot> Slots() const { return m_Slots; }

    void DeclareFields(Base::Fields& fields);

    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool depthTest = true;
    bool haze = true;
    bool clamp = false; ///< Its pictures do not repeat.

private:
    std::string m_Name;
    std::shared_ptr<Shader> m_Shader;
    std::vector<Slot> m_Slots;
    std::optional<int> m_Queue;
};

} // namespace Engine
