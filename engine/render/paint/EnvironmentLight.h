#pragma once

#include "engine/render/Environment.h"
#include "engine/render/GpuHandle.h"

namespace Engine {

/// Surroundings worked into what shaders can use cheaply: a blurred picture for each roughness, and the light that a
/// matt surface gathers.
class EnvironmentLight {
public:
    /// Works them out again if they have changed, and binds the reflections and the shaders' noise.
    void Bind(const Surroundings& surroundings);

    /// For red, green and blue: what to dot with (normal, 1).
    [[nodiscard]] const std::array<Vec4, 3>& Ambient() const { return m_Ambient; }

private:
    std::optional<Surroundings> m_Baked;
    std::array<Vec4, 3> m_Ambient{};
    GpuHandle m_Reflections{GpuHandle::Kind::Texture};
    GpuHandle m_Noise{GpuHandle::Kind::Texture};
};

} // namespace Engine
