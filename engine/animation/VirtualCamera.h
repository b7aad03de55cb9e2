#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// A point of view that draws nothing itself. While it is enabled, a real camera takes its object's pose and its lens
/// after everything else has moved. Fields: `fieldOfView`, and `camera`, by default the main one.
class VirtualCamera final : public Component {
public:
    void DeclareFields(Base::Fields& fields) override;

    /// Vertical, in degrees.
    [[nodiscard]] float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }

    [[nodiscard]] int FrameOrder() const override { return 1000; }

private:
    void OnLateFrame() override;

    float m_FieldOfView = 60;
    Base::Ref<Camera> m_Camera;
};

} // namespace Engine
