/*
 * Holds a material's values in slots that run parallel to its shader's properties, so a name is
 * turned into an index by the shader and that index is used on the slots. SetShader alone builds
 * the slot list, which keeps the two in step. Reading from fields sets the shader first and the
 * properties second, because names and kinds are looked up in the shader.
 */
#include "engine/render/Material.h"

#include "engine/render/Patterns.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneFields.h"

namespace Engine {

namespace {

template <class T>
T Read(const Base::Value& value, Base::FieldContext& context) {
    T result{};
    Base::Codec<T>::Read(value, result, context);
    return result;
}

// A text without a slash is a built-in name, and one with a slash, such as "a/b", is read as an
// asset. Values that are not text also take the asset route.
bool NamesBuiltIn(const Base::Value& value) {
    return value.IsText() && value.AsText().find('/') == std::string::npos;
}

std::shared_ptr<Shader> ReadShader(const Base::Value& value, Base::FieldContext& context) {
    return NamesBuiltIn(value) ? Shader::BuiltIn(Read<ShadingModel>(value, context))
                               : Read<std::shared_ptr<Shader>>(value, context);
}

std::shared_ptr<Texture> ReadTexture(const Base::Value& value, Base::FieldContext& context) {
    return NamesBuiltIn(value) ? Patterns::Shared(Read<Patterns::Kind>(value, context))
                               : Read<std::shared_ptr<Texture>>(value, context);
}

} // namespace

Material::Material(ShadingModel model) {
    SetShader(Shader::BuiltIn(model));
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    // Name() is asked of the original, whose asset name is still there. An unnamed material from
    // "props/crate.material" thus gives a copy named "crate", though the copy's own asset name is
    // cleared next.
    copy->SetName(Name());
    copy->SetAssetName({});
    return copy;
}

std::string Material::Name() const {
    return m_Name.empty() ? std::filesystem::path(AssetName()).stem().string() : m_Name;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) {
        throw Base::Error("A material needs a shader");
    }
    std::vector<Slot> slots;
    for (const ShaderProperty& property : shader->Properties()) {
        // The old shader must still be in place here, since it tells where the old slots are. Only
        // values that were set carry over; untouched ones take the new shader's default. In the
        // constructor there is no old shader yet.
        const auto old = m_Shader ? m_Shader->IndexOf(property.name) : std::nullopt;
        slots.push_back(old && m_Slots[*old].given ? m_Slots[*old] : Slot{.value = property.defaultValue});
    }
    m_Slots = std::move(slots);
    m_Shader = std::move(shader);
}

Vec4 Material::GetVector(std::string_view property) const {
    const auto index = m_Shader->IndexOf(property);
    return index ? m_Slots[*index].value : Vec4(0);
}

void Material::SetVector(std::string_view property, Vec4 value) {
    const auto index = m_Shader->IndexOf(property);
    // A texture property is left alone, so a vector cannot overwrite its slot.
    if (index && m_Shader->Properties()[*index].kind != ShaderProperty::Kind::Texture) {
        m_Slots[*index] = {.value = value, .given = true};
    }
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const auto index = m_Shader->IndexOf(property);
    return index ? m_Slots[*index].texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    const auto index = m_Shader->IndexOf(property);
    if (index && m_Shader->Properties()[*index].kind == ShaderProperty::Kind::Texture) {
        // This must come before the move, which empties `texture`. Setting null marks the slot as
        // not given, so the next SetShader puts the default back.
        m_Slots[*index].given = texture != nullptr;
        m_Slots[*index].texture = std::move(texture);
    }
}

Vec2 Material::TextureScale() const {
    // The conversion keeps x and y. With (2, 3, 0.5, 0) the scale is (2, 3) and the offset (0.5,
    // 0).
    return GetVector("_MainTex_ST");
}

Vec2 Material::TextureOffset() const {
    const Vec4 both = GetVector("_MainTex_ST");
    return {both.z, both.w};
}

void Material::SetProperties(const Base::Value& properties, Base::FieldContext& context) {
    for (const std::string& name : properties.Keys()) {
        Base::Within(name, [&] {
            // Checked here because the setters below ignore unknown names without a word.
            const auto index = m_Shader->IndexOf(name);
            if (!index) {
                throw Base::Error("the shader has no such property");
            }
            switch (m_Shader->Properties()[*index].kind) {
            case ShaderProperty::Kind::Float:
                return SetFloat(name, Read<float>(properties[name], context));
            case ShaderProperty::Kind::Vector:
                return SetColor(name, Read<Color>(properties[name], context));
            case ShaderProperty::Kind::Texture:
                return SetTexture(name, ReadTexture(properties[name], context));
            }
        });
    }
}

void Material::DeclareFields(Base::Fields& fields) {
    fields("name", m_Name);
    fields("blend", blend);
    fields("queue", m_Queue);
    fields("twoSided", twoSided);
    fields("depthTest", depthTest);
    fields("haze", haze);
    fields("clamp", clamp);

    // Materials are only ever read: a copy is made by Copy.
    Base::Value shader;
    Base::Value properties;
    fields("shader", shader);
    fields("properties", properties);
    // Null means that the field gave nothing, and the shader already set then stays.
    if (!shader.IsNull()) {
        Base::Within("shader", [&] { SetShader(ReadShader(shader, fields.Context())); });
    }
    if (!properties.IsNull()) {
        Base::Within("properties", [&] { SetProperties(properties, fields.Context()); });
    }
}

} // namespace Engine
