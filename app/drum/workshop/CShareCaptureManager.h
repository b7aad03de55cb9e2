#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Texture;
namespace UI {
class RawImage;
class Text;
} // namespace UI
} // namespace Engine

namespace GM {

/// The poster of a finished drum: a layout with a camera of its own, hidden except while it is being drawn.
class CShareCaptureManager final : public Engine::Component {
public:
    using Picture = std::shared_ptr<Engine::Texture>;
    using PictureCallback = Base::Delegate<void(Picture)>;

    /// Sets the serial number.
    void InitDrumIndex(int index);

    /// Fills the poster in and draws it, with one sample a pixel rather than eight (see the source for why); `callback`
    /// has the picture before this returns. `stamp` shows the stamp on the drum, and `selfStamp` the stamp alone. Any
    /// of the three pictures may be null. Without a serial number, as when the service could not give one, the number
    /// is left blank, as on the completion panel, rather than shown as 0.
    void InitShareCaptureWidget(std::string_view name, std::optional<int> index, Picture drum, Picture stamp,
                                Picture selfStamp, const PictureCallback& callback);

    void DeclareFields(Base::Fields& fields) override;

private:
    Base::Ref<Engine::Camera> m_TargetCamera;
    Base::Ref<Engine::UI::Text> m_lbDrumName;
    Base::Ref<Engine::UI::Text> m_lbDrumNum;
    Base::Ref<Engine::UI::RawImage> m_Drum;
    Base::Ref<Engine::UI::RawImage> m_Stamp;
    Base::Ref<Engine::UI::RawImage> m_SelfStamp;
    Engine::Vec2 m_PixelSize{1080, 1920};
};

} // namespace GM
