/*
 * Builds the text of a fragment shader from built-in files and an optional finish, then finds in
 * that text the uniforms that materials can set. The constructor assembles and hashes the source,
 * then hands it line by line to ReadProperty, so properties of the built-in files and of the
 * finish end up in one list, in source order. m_Identity is computed from m_Source, so m_Source
 * must stay declared before it.
 */
#include "engine/render/Shader.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/gl/Program.h"

namespace Engine {

namespace {

std::string Assemble(ShadingModel model, std::string_view finish) {
    std::string source(finish.empty() ? "" : "#define FINISH\n");
    source += ShaderFile("Material.glsl");
    // Lit takes both Lighting and Surface, Diffuse and Shadow take Lighting alone, and Unlit takes
    // neither.
    if (model != ShadingModel::Unlit) {
        source += ShaderFile("Lighting.glsl");
    }
    if (model == ShadingModel::Lit) {
        source += ShaderFile("Surface.glsl");
    }
    source += ShaderFile(Base::Format("{0}.frag", model));
    // So that the compiler's line numbers are the file's.
    return source.append("#line 1\n").append(finish).append("\n");
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Base::Text::Split(Base::Text::Trim(text), ' ');
    // Two spaces in a row leave an empty word between them. The words are views into the text,
    // which must outlive them.
    std::erase(words, "");
    return words;
}

/// Reads "uniform TYPE _Name; // = numbers, then any remark". None for any other line.
std::optional<ShaderProperty> ReadProperty(std::string_view line) {
    // "uniform vec4 _Tint; // = 1 0 0 1, red" gives three words here. A uniform whose name lacks
    // the underscore is passed over, not refused.
    const std::vector<std::string_view> words = Words(line.substr(0, line.find(';')));
    if (words.size() != 3 || words[0] != "uniform" || !words[2].starts_with('_')) {
        return std::nullopt;
    }
    ShaderProperty property{.name = std::string(words[2])};
    if (words[1] == "vec4") {
        property.kind = ShaderProperty::Kind::Vector;
    } else if (words[1] == "sampler2D") {
        property.kind = ShaderProperty::Kind::Texture;
    } else if (words[1] != "float") {
        throw Base::Error(Base::Format("{0}: a property is a float, vec4 or sampler2D, not a {1}", words[2], words[1]));
    }
    if (const std::size_t mark = line.find("// ="); mark != std::string_view::npos) {
        const std::string_view given = line.substr(mark + 4);
        // The numbers are parted by spaces and end at the first comma: "// = 0.5, how rough" gives
        // the single number 0.5. With no "// =" the default stays zero.
        const std::vector<std::string_view> numbers = Words(given.substr(0, given.find(',')));
        const std::size_t wanted = property.kind == ShaderProperty::Kind::Vector ? 4 : 1;
        for (std::size_t index = 0; index < wanted; ++index) {
            // A wrong count is treated like an unreadable number, so both end in the same error. A
            // texture takes one number, as a float does.
            const auto number = numbers.size() == wanted ? Base::Text::Parse<float>(numbers[index]) : std::nullopt;
            if (!number) {
                throw Base::Error(Base::Format("{0}: the default must be {1} number(s)", property.name, wanted));
            }
            property.defaultValue[static_cast<int>(index)] = *number;
        }
    }
    return property;
}

} // namespace

Shader::Shader(ShadingModel model, std::string_view finish)
    : m_Model(model), m_Source(Assemble(model, finish)), m_Identity(std::hash<std::string>()(m_Source)) {
    for (const std::string_view line : Base::Text::Split(m_Source, '\n')) {
        if (std::optional<ShaderProperty> property = ReadProperty(line)) {
            // The name brings its own underscore: "HAS" and "_MainTex" make HAS_MainTex.
            property->isSwitch = m_Source.find("HAS" + property->name) != std::string::npos;
            m_Properties.push_back(std::move(*property));
        }
    }
    if (m_Properties.size() > kMaxProperties) {
        throw Base::Error(Base::Format("a shader has at most {0} properties, Lit's included", kMaxProperties));
    }
}

const std::shared_ptr<Shader>& Shader::BuiltIn(ShadingModel model) {
    // The order must be that of ShadingModel, whose value is the index below. All four are built
    // on the first call.
    static const std::array kShaders{
        std::make_shared<Shader>(ShadingModel::Lit), std::make_shared<Shader>(ShadingModel::Diffuse),
        std::make_shared<Shader>(ShadingModel::Unlit), std::make_shared<Shader>(ShadingModel::Shadow)};
    return kShaders.at(static_cast<std::size_t>(model));
}

std::optional<std::size_t> Shader::IndexOf(std::string_view property) const {
    const auto found = std::ranges::find(m_Properties, property, &ShaderProperty::name);
    return found == m_Properties.end() ? std::nullopt : std::optional<std::size_t>(found - m_Properties.begin());
}

} // namespace Engine
