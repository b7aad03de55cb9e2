#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

/// A texture, or part of one, as it is: a capture, a video, a web page. With none it shows nothing.
class RawImage : public Graphic {
public:
    RawImage() : Graphic(true) {}

    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { Assign(m_Texture, std::move(texture)); }

    [[nodiscard]] const Rect& UvRect() const { return m_Uv; }
    void SetUvRect(const Rect& uv) { Assign(m_Uv, uv); }

    void DeclareFields(Base::Fields& fields) override;

protected:
    void Build(const Rect& rect, float pixelsPerUnit, Quads& mesh) override;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Uv{0, 0, 1, 1};
    bool m_PreserveAspect = false;
};

} // namespace Engine::UI
