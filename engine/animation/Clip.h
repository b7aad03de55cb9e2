#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// A curve and what it drives.
struct Channel {
    std::string path;     ///< From the animated object; empty for that object itself.
    std::string property; ///< "position.y", "morph.open", "CanvasGroup.alpha", ...
    Curve curve;
};

/// The "curves" of a clip or of an animator's parameter. They never change, so copies share them.
struct Curves {
    std::shared_ptr<const std::vector<Channel>> channels = std::make_shared<std::vector<Channel>>();
};

/// A .clip file; see docs/animation.md.
class Clip final : public Asset {
public:
    void DeclareFields(Base::Fields& fields);

    /// Its "name", or else its file's, without folder and extension.
    [[nodiscard]] std::string Name() const;
    /// In seconds.
    [[nodiscard]] double Length() const { return m_Length; }
    [[nodiscard]] Wrap GetWrap() const { return m_Wrap; }
    [[nodiscard]] const Curves& GetCurves() const { return m_Curves; }

private:
    std::string m_Name;
    double m_Length = 0;
    Wrap m_Wrap = Wrap::Once;
    Curves m_Curves;
};

} // namespace Engine

template <>
struct Base::Codec<Engine::Curves> {
    static void Read(const Value& value, Engine::Curves& result, FieldContext& context);
    static Value Write(const Engine::Curves& source, FieldContext& context);
};
