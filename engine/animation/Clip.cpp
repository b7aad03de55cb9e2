/*
 * Reads clips and their curves, and passes curves from a component to its copy. In a file, curves
 * are nested by path and then property, and reading flattens them into a list of channels. Writing
 * instead wraps the shared list in an opaque value, which a later read takes over without parsing.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

/// Carries curves from a component to its copy.
struct CurvesInTransit final : Base::Object {
    Curves curves;
};

} // namespace

void Clip::DeclareFields(Base::Fields& fields) {
    // In the order of the Wrap values, as the position is cast to and from the enum.
    constexpr std::array<std::string_view, 3> kWraps{"once", "loop", "pingPong"};
    std::string wrap(kWraps.at(static_cast<std::size_t>(m_Wrap)));
    fields("name", m_Name);
    fields("wrap", wrap);
    fields("curves", m_Curves);
    if (fields.IsReading()) {
        // Runs before "length" is read, so that the file can override it: curves that end at 1.5
        // and 2 seconds give 2 by default.
        for (const Channel& channel : *m_Curves.channels) {
            m_Length = std::max(m_Length, channel.curve.End());
        }
    }
    fields("length", m_Length);

    const auto* const found = std::find(kWraps.begin(), kWraps.end(), wrap);
    if (found == kWraps.end()) {
        // `found` is past the last name here, so the cast below relies on this call to throw.
        Base::Within("wrap", [&] { Base::Detail::RejectEnum(wrap, kWraps); });
    }
    m_Wrap = static_cast<Wrap>(found - kWraps.begin());
    if (m_Length < 0) {
        throw Base::Error("length: it cannot be negative");
    }
}

std::string Clip::Name() const {
    // An unnamed "moves/jump.clip" is called "jump".
    return m_Name.empty() ? std::filesystem::path(AssetName()).stem().string() : m_Name;
}

} // namespace Engine

namespace Base {

void Codec<Engine::Curves>::Read(const Value& value, Engine::Curves& result, FieldContext&) {
    if (value.IsOpaque()) {
        const auto* transit = value.AsOpaque().As<Engine::CurvesInTransit>();
        if (transit == nullptr) {
            value.Reject("curves");
        }
        result = transit->curves;
        return;
    }
    // Filled completely before it is assigned, so a curve that fails to parse leaves the result as
    // it was.
    auto channels = std::make_shared<std::vector<Engine::Channel>>();
    for (const std::string& path : value.Keys()) {
        const Value& properties = value[path];
        Within("'" + path + "'", [&] {
            for (const std::string& property : properties.Keys()) {
                Within(property, [&] { channels->push_back({path, property, Engine::Curve(properties[property])}); });
            }
        });
    }
    result.channels = std::move(channels);
}

Value Codec<Engine::Curves>::Write(const Engine::Curves& source, FieldContext&) {
    const auto transit = std::make_shared<Engine::CurvesInTransit>();
    transit->curves = source;
    return Value::Opaque(transit);
}

} // namespace Base
