#pragma once

#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "tests/engine/support/EngineTest.h"

namespace Testing {

/// Real input events, a frame to each. Points are screen pixels from the bottom left.
class Visitor {
public:
    explicit Visitor(EngineTest& test) : m_Test(test) {}

    void Send(Engine::InputEvent event) const;
    void Click(Engine::Vec2 point, Engine::MouseButton button = Engine::MouseButton::Left) const;
    /// At the middle of its rectangle, whatever is in the way.
    void Click(const Engine::SceneObject& object, Engine::MouseButton button = Engine::MouseButton::Left) const;
    /// Holds still before letting go, so that nothing is flung.
    void Drag(Engine::Vec2 from, Engine::Vec2 to) const;
    void Press(Engine::Key key, Engine::Key modifier = Engine::Key::None) const;

private:
    EngineTest& m_Test;
};

[[nodiscard]] Engine::Vec2 MiddleOf(const Engine::SceneObject& object);

/// An 800 x 600 screen with an event system, an overlay canvas of one unit to a pixel, and a default font.
class UITest : public EngineTest {
public:
    UITest();

    /// Makes a template given as JSON on the canvas, and steps a frame.
    Engine::SceneObject& Show(std::string_view json);
    [[nodiscard]] static Engine::Bitmap Screenshot();

    Visitor visitor{*this};
    Base::Ref<Engine::SceneObject> canvas;
};

} // namespace Testing
