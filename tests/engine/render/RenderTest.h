#pragma once

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Types.h"
#include "engine/scene/Screen.h"
#include "tests/engine/support/EngineTest.h"

namespace Testing {

/// A screen of 100 x 100 pixels. The orthographic camera looks along +z and sees x and y from -5 to 5, so a unit is
/// ten pixels; its background is black.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Engine::RegisterRenderTypes();
        Engine::Screen::SetSize(100, 100);
        camera = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})")
                     ->Get<Engine::Camera>();
    }

    /// A quad four units across that faces the camera.
    Engine::SceneObject* Quad(std::string_view material, Engine::Vec3 position = {}) {
        Engine::SceneObject* quad = Spawn(Base::Format(
            R"({{"scale": 4, "components": {{"MeshRenderer": {{"shape": "Quad", "materials": [{0}]}}}}}})", material));
        quad->SetPosition(position);
        return quad;
    }

    static Engine::Bitmap Shot() { return Engine::Use<Engine::Graphics>().CaptureScreen(); }

    Base::Ref<Engine::Camera> camera;
};

/// Within a few steps of 0xRRGGBB.
MATCHER_P(IsColor, rgb, Base::Format("is about {0:X6}", rgb)) {
    *result_listener << Base::Format("which is {0:X6}", arg.r << 16 | arg.g << 8 | arg.b);
    const glm::ivec3 wanted(rgb >> 16, rgb >> 8 & 255, rgb & 255);
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(arg) - wanted), glm::ivec3(3)));
}

/// Matches a function that throws an Error holding that text.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Base::Error>(testing::HasSubstr(text));
}

} // namespace Testing
