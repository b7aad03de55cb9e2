#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/text/Typeface.h"

namespace Engine::UI {

/// A .ttf, .otf or .ttc file. One kind serves plain and rich text.
class Font final : public Asset {
public:
    /// Throws when the bytes are no font.
    explicit Font(Base::Bytes file) : m_Typeface(std::move(file)) {}

    [[nodiscard]] const Typeface& Face() const { return m_Typeface; }

    /// For texts that have no font of their own, until the run ends. With neither, a text shows nothing.
    static void SetDefault(std::shared_ptr<Font> font);
    [[nodiscard]] static const std::shared_ptr<Font>& Default();

private:
    Typeface m_Typeface;
};

} // namespace Engine::UI
