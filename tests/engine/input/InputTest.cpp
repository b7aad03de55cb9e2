/*
 * Pushes events into the shared Input and steps the engine once, then reads what that frame
 * reports. Frame() is the unit of these tests: events passed in one call fall into the same frame,
 * and a call without events shows what lasts and what is gone.
 */
#include "engine/input/Input.h"

#include "tests/engine/support/EngineTest.h"

namespace Engine {
namespace {

class InputTest : public Testing::EngineTest {
protected:
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) {
            input.Push(event);
        }
        Step();
    }
    [[nodiscard]] std::tuple<bool, bool, bool> StateOf(Key key) const {
        return {input.KeyDown(key), input.KeyHeld(key), input.KeyUp(key)};
    }

    Input& input = Input::Get();
};

TEST_F(InputTest, AKeyIsDownAndUpForOneFrameEach) {
    Frame({KeyEvent{Key::A}});
    EXPECT_EQ(StateOf(Key::A), std::tuple(true, true, false));
    // The keyboard's own repeat keeps the key held but is no second press.
    Frame({KeyEvent{.key = Key::A, .repeat = true}});
    EXPECT_EQ(StateOf(Key::A), std::tuple(false, true, false));
    // A key held when the focus goes counts as released, with no key event of its own.
    Frame({FocusLostEvent{}});
    EXPECT_EQ(StateOf(Key::A), std::tuple(false, false, true));
    Frame({KeyEvent{Key::A}, KeyEvent{Key::A, false}});
    EXPECT_EQ(StateOf(Key::A), std::tuple(true, false, true)) << "a tap within one frame is not lost";
}

TEST_F(InputTest, MovementIsSummedOverTheFrameAndArrivingIsNone) {
    // The first position has none before it to differ from; taken as movement it would be a jump
    // of (500, 300).
    Frame({MouseMoveEvent{{500, 300}}});
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0));
    Frame({MouseMoveEvent{{505, 300}}, MouseMoveEvent{{507, 290}}, WheelEvent{{0, 1}}, WheelEvent{{0, 2}}});
    // From (500, 300), where the last frame ended, to (507, 290).
    EXPECT_EQ(input.MouseDelta(), glm::vec2(7, -10));
    EXPECT_EQ(input.Wheel(), glm::vec2(0, 3));

    Frame({TouchEvent{7, TouchPhase::Began, {10, 10}}, TouchEvent{7, TouchPhase::Moved, {12, 10}},
           TouchEvent{3, TouchPhase::Began, {90, 90}}});
    ASSERT_EQ(input.Touches().size(), 2);
    // A touch that begins and moves in one frame still reports Began, while the pointer already
    // has the moved position. It follows finger 7, the first down, and not finger 3.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(12, 10));
    EXPECT_EQ(input.PointerDelta(), glm::vec2(2, 0));

    Frame({TouchEvent{7, TouchPhase::Ended, {12, 10}}});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    // An ended touch is listed for the frame of its end and dropped in the next. Finger 3, without
    // an event since, is then Stationary.
    Frame();
    ASSERT_EQ(input.Touches().size(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
}

} // namespace
} // namespace Engine
