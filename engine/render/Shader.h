#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"

#include <span>
#include <vector>

namespace Engine {

enum class ShadingModel { Lit, Diffuse, Unlit, Shadow };

struct ShaderProperty {
    enum class Kind { Float, Vector, Texture };

    std::string name;
    Kind kind = Kind::Float;
    Vec4 defaultValue{0};
    bool isSwitch = false; ///< The source tests HAS_Name, so giving it a value takes another program.
};

/// The text of a fragment shader and the properties that it declares: one of the built-in models, or a .shader file
/// on top of Lit. It is compiled when first drawn. It never changes.
class Shader final : public Asset {
public:
    static constexpr std::size_t kMaxProperties = 48;

    /// `finish` is the text of a .shader file. Throws for a property that cannot be understood.
    explicit Shader(ShadingModel model, std::string_view finish = {});

    [[nodiscard]] static const std::shared_ptr<Shader>& BuiltIn(ShadingModel model);

    [[nodiscard]] ShadingModel Model() const { return m_Model; }
    [[nodiscard]] const std::string& Source() const { return m_Source; }
    /// The same for two shaders with one source.
    [[nodiscard]] std::size_t Identity() const { return m_Identity; }

    [[nodiscard]] std::span<const ShaderProperty> Properties() const { return m_Properties; }
    [[nodiscard]] std::optional<std::size_t> IndexOf(std::string_view property) const;

private:
    ShadingModel m_Model;
    std::string m_Source;
    std::size_t m_Identity;
    std::vector<ShaderProperty> m_Properties;
};

} // namespace Engine
