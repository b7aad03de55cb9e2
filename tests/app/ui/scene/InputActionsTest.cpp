/*
 * Sends raw mouse, key and touch events and checks what the layers above make of them: action
 * phases and interactions, combined directions, per-frame button states and key bindings. An
 * action set hears nothing until it is enabled, so the fixture enables its own and steps once
 * before a test body. Callbacks append to one string, which the tests compare whole and empty
 * between stages.
 */
#include "app/ui/input/InputManager.h"
#include "app/ui/input/KeyboardTool.h"
#include "app/ui/input/ZellInputActions.h"
#include "tests/app/ui/scene/AppSceneTest.h"

namespace Testing {
namespace {

using namespace Engine;

struct InputActionsTest : AppSceneTest, GM::ZellInputActions::ITestActions {
    InputActionsTest() {
        actions.Enable();
        Step();
    }
    // A performed action is written as the interaction that performed it, other phases by their
    // own name; "Hold" therefore means performed by holding.
    void OnTap(const ActionContext& context) override {
        heard += context.phase == ActionPhase::Performed ? Base::EnumName(context.interaction)
                                                         : Base::EnumName(context.phase);
        heard += " ";
    }
    void Button(bool down) { Send({MouseButtonEvent{MouseButton::Left, down, {}}}); }

    GM::ZellInputActions actions;
    std::string heard;
};

TEST_F(InputActionsTest, HoldsAndDoubleTapsArePerformedBetweenPressAndRelease) {
    actions.Test().SetCallbacks(this);
    Button(true);
    StepSeconds(1);
    Button(false);
    EXPECT_EQ(std::exchange(heard, ""), "Started Hold Canceled ");
    for (const bool down : {true, false, true, false}) {
        Button(down);
    }
    // The first tap ends with Canceled alone; MultiTap comes with the second, before that tap's
    // own Canceled.
    EXPECT_EQ(std::exchange(heard, ""), "Started Canceled Started MultiTap Canceled ");
    actions.Test().SetCallbacks(nullptr);
    Button(true);
    EXPECT_EQ(heard, "");
}

TEST_F(InputActionsTest, KeysMakeADirectionInEachEnabledSetThatItsMaskAllows) {
    GM::ZellInputActions disabled;
    GM::ZellInputActions masked;
    masked.BindingMask() = InputBinding{.groups = {"Gamepad"}};
    masked.Enable();
    // W and UpArrow both mean up and must count once: (-1, 1) becomes (-0.707, 0.707), whereas a
    // sum of (-1, 2) would give (-0.447, 0.894).
    Send({KeyEvent{Key::W}, KeyEvent{Key::UpArrow}, KeyEvent{Key::A}});
    EXPECT_THAT(Vec3(actions.Player().Move().Value(), 0), IsNear(Vec3(-0.707F, 0.707F, 0)));
    EXPECT_EQ(disabled.Player().Move().Value(), Vec2(0));
    EXPECT_EQ(masked.Player().Move().Value(), Vec2(0));
    // Compares addresses: the path must lead to the very action that the typed accessor returns,
    // not to a copy.
    EXPECT_EQ(actions.FindAction("UI/RightClick"), &actions.UI().RightClick());
    EXPECT_THROW((void)actions.FindAction("Crouch", true), Base::Error);
}

TEST_F(InputActionsTest, TheManagerSeesATapThatBeginsAndEndsWithinAFrame) {
    const GM::InputManager& manager = GM::InputManager::Instance();
    Step();
    // With both events in one frame, pressed and released are true together while held is already
    // false. Code that polls only the held state would miss such a tap.
    Send({TouchEvent{1, TouchPhase::Began, {30, 40}}, TouchEvent{1, TouchPhase::Ended, {30, 40}}});
    EXPECT_TRUE(manager.GetMouseBtnDown(0) && manager.GetMouseBtnUp(0));
    EXPECT_FALSE(manager.GetMouseBtn(0) || manager.GetMouseBtnDown(3));
    EXPECT_EQ(manager.PointPos(), Vec2(30, 40));
    Step();
    EXPECT_FALSE(manager.GetMouseBtnDown(0));
}

TEST_F(InputActionsTest, KeyBindingsAreOffInAnInstalledApp) {
    SceneObject* object = Spawn(R"({"components": {"KeyboardTool": {"keyboardEvents": [
        {"m_key": "F5", "m_OnClick": [{"target": "Note"}]}]}},
        "children": [{"name": "Note", "active": false}]})");
    auto* tool = object->Get<ZellStage::Runtime::KeyboardTool>();
    tool->keyboardEvents.at(0).onClick->Add([&] { heard += "F5"; });
    // The key is released in the same frame, so that the F5 sent after enabling counts as a new
    // press.
    Send({KeyEvent{Key::F5}, KeyEvent{Key::F5, false}});
    EXPECT_EQ(heard, "");
    tool->SetEnabled(true);
    Send({KeyEvent{Key::F5}});
    EXPECT_EQ(heard, "F5");
    EXPECT_TRUE(object->Find("Note")->IsActiveSelf()) << "the layout's own wiring";
}

} // namespace
} // namespace Testing
