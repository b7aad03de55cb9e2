#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI {
class RawImage;
} // namespace Engine::UI

namespace Engine {
class Texture;
}

namespace GM {

/// Loops the drum workshop's numbered background pictures in the raw image beside it. Two are in memory at a time: the
/// one shown and the next. It holds on the picture before one that is missing.
class ImageAnimation final : public Engine::Component {
public:
    /// Takes the length of the loop from the pictures in the project's folder, if that exists.
    void CaculatePicNum();

    void DeclareFields(Base::Fields& fields) override { fields("frameNumber", m_FrameNumber); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void LoadAhead();

    float m_FrameNumber = 10; ///< Pictures a second.
    int m_MaxNum = 50;

    Base::Ref<Engine::UI::RawImage> m_Image;
    std::shared_ptr<Engine::Texture> m_Next;
    int m_PlayIndex = 0; ///< The number of the picture shown; 0 for the last, and before the first.
    float m_Timer = 0;
};

} // namespace GM
