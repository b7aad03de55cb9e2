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

    /// The pause of WaitForFrame, in seconds. It does not change the rate of the loop.
    [[nodiscard]] float Speed() const { return m_Speed; }
    void SetSpeed(float seconds) { m_Speed = seconds; }

    /// Takes the picture that is loaded ahead, once there is one, and then pauses.
    Engine::Routine WaitForFrame();
    /// Sets out the built-in templates from "CSample<index>" to "CSample5" at (x, 0, 0), one a frame.
    static Engine::Routine LoadSamples(int index, float x);

    void DeclareFields(Base::Fields& fields) override { fields("frameNumber", m_FrameNumber); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void LoadAhead();

    float m_FrameNumber = 10; ///< Pictures a second.
    int m_MaxNum = 50;
    float m_Speed = 1;

    Base::Ref<Engine::UI::RawImage> m_Image;
    std::shared_ptr<Engine::Texture> m_Next;
    int m_PlayIndex = 0; ///< The number of the picture shown; 0 for the last, and before the first.
    float m_Timer = 0;
};

} // namespace GM
