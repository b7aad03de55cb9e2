/*
 * Gives typed access to a set of input actions that is held through one shared pointer. Four thin
 * wrappers, one per action map, each keep a reference into that set and fetch an action by its
 * name whenever an accessor is called. A caller either reads actions through a wrapper or hands it
 * a listener, whose methods follow the order of the map's actions. Enabling works at two levels,
 * on one map through its wrapper or on the whole set through the outer class. The strings used
 * here have to agree with the names in the JSON that Data returns.
 */
#pragma once

#include "engine/input/actions/InputActionSet.h"

namespace GM {

/// The app's input actions, with a typed accessor for each. Every instance is independent and starts disabled.
/// The bindings are in ZellInputActionsData.cpp.
class ZellInputActions {
public:
    using Context = const Engine::ActionContext&;

    /// Each operation hears its action start, be performed and cancel.
    struct IPlayerActions {
        // The methods are pure virtual, so a listener has to define each of them, with an empty
        // body for an action it ignores. Their order here is that of the actions in the Player
        // map's JSON.
        virtual ~IPlayerActions() = default;
        virtual void OnMove(Context context) = 0;
        virtual void OnLook(Context context) = 0;
        virtual void OnFire(Context context) = 0;
        virtual void OnJump(Context context) = 0;
        virtual void OnSprint(Context context) = 0;
        virtual void OnLeftClick(Context context) = 0;
        virtual void OnMiddleClick(Context context) = 0;
        virtual void OnRightClick(Context context) = 0;
        virtual void OnZoomInOut(Context context) = 0;
    };
    struct IUIActions {
        virtual ~IUIActions() = default;
        virtual void OnNavigate(Context context) = 0;
        virtual void OnSubmit(Context context) = 0;
        virtual void OnCancel(Context context) = 0;
        virtual void OnPoint(Context context) = 0;
        virtual void OnClick(Context context) = 0;
        virtual void OnScrollWheel(Context context) = 0;
        // IPlayerActions declares this method and OnRightClick with the same signatures. A class
        // that derives from both interfaces overrides both with one function, which then cannot
        // tell by the method alone which map the call came from.
        virtual void OnMiddleClick(Context context) = 0;
        virtual void OnRightClick(Context context) = 0;
        virtual void OnTrackedDevicePosition(Context context) = 0;
        virtual void OnTrackedDeviceOrientation(Context context) = 0;
    };
    struct ITestActions {
        virtual ~ITestActions() = default;
        virtual void OnTap(Context context) = 0;
    };
    struct ITouchActions {
        virtual ~ITouchActions() = default;
        virtual void OnPrimaryPosition(Context context) = 0;
        virtual void OnPrimaryContact(Context context) = 0;
        // Its action is bound to touch0, while PrimaryPosition is bound to primaryTouch, so the
        // two are separate sources even though both deliver a position.
        virtual void OnPrimaryFingerPosition(Context context) = 0;
        virtual void OnSecondaryFingerPosition(Context context) = 0;
        virtual void OnSecondaryTouchContact(Context context) = 0;
    };

    /// What the four maps' accessors share.
    class MapActions {
    public:
        // Binds a reference, so the map must outlive the wrapper, and a wrapper cannot be pointed
        // at another map later.
        explicit MapActions(Engine::InputActionMap& map) : m_Map(map) {}

        [[nodiscard]] Engine::InputActionMap& Get() const { return m_Map; }
        operator Engine::InputActionMap&() const { return m_Map; }
        // Const although the map changes: the constness of the wrapper does not extend through the
        // reference it holds.
        void Enable() const { m_Map.Enable(); }
        void Disable() const { m_Map.Disable(); }
        [[nodiscard]] bool IsEnabled() const { return m_Map.IsEnabled(); }

    protected:
        // Looks the name up on each call and stores nothing. The result is a reference, so there
        // is no null for a caller to test.
        [[nodiscard]] Engine::InputAction& Action(std::string_view name) const { return m_Map.Require(name); }
        /// Replaces the listener given before; `operations` are in the order of the map's actions.
        template <class Listener>
        void Listen(Listener* listener, std::initializer_list<void (Listener::*)(Context)> operations);

    private:
        Engine::InputActionMap& m_Map;
        std::vector<Base::Delegate<void(Context)>> m_Callbacks;
    };

    struct PlayerActions : MapActions {
        using MapActions::MapActions;
        // The literal must equal the action's name in the Player map exactly; the compiler cannot
        // catch a mismatch, which shows only when the accessor is called.
        [[nodiscard]] Engine::InputAction& Move() const { return Action("Move"); }
        [[nodiscard]] Engine::InputAction& Look() const { return Action("Look"); }
        [[nodiscard]] Engine::InputAction& Fire() const { return Action("Fire"); }
        [[nodiscard]] Engine::InputAction& Jump() const { return Action("Jump"); }
        [[nodiscard]] Engine::InputAction& Sprint() const { return Action("Sprint"); }
        [[nodiscard]] Engine::InputAction& LeftClick() const { return Action("LeftClick"); }
        [[nodiscard]] Engine::InputAction& MiddleClick() const { return Action("MiddleClick"); }
        [[nodiscard]] Engine::InputAction& RightClick() const { return Action("RightClick"); }
        [[nodiscard]] Engine::InputAction& ZoomInOut() const { return Action("ZoomInOut"); }
        void SetCallbacks(IPlayerActions* listener);
    };
    struct UIActions : MapActions {
        using MapActions::MapActions;
        [[nodiscard]] Engine::InputAction& Navigate() const { return Action("Navigate"); }
        [[nodiscard]] Engine::InputAction& Submit() const { return Action("Submit"); }
        [[nodiscard]] Engine::InputAction& Cancel() const { return Action("Cancel"); }
        [[nodiscard]] Engine::InputAction& Point() const { return Action("Point"); }
        [[nodiscard]] Engine::InputAction& Click() const { return Action("Click"); }
        [[nodiscard]] Engine::InputAction& ScrollWheel() const { return Action("ScrollWheel"); }
        // The Player map has actions called MiddleClick and RightClick too. The lookup runs inside
        // this wrapper's own map, so the two pairs do not collide.
        [[nodiscard]] Engine::InputAction& MiddleClick() const { return Action("MiddleClick"); }
        [[nodiscard]] Engine::InputAction& RightClick() const { return Action("RightClick"); }
        [[nodiscard]] Engine::InputAction& TrackedDevicePosition() const { return Action("TrackedDevicePosition"); }
        [[nodiscard]] Engine::InputAction& TrackedDeviceOrientation() const {
            return Action("TrackedDeviceOrientation");
        }
        void SetCallbacks(IUIActions* listener);
    };
    struct TestActions : MapActions {
        using MapActions::MapActions;
        [[nodiscard]] Engine::InputAction& Tap() const { return Action("Tap"); }
        void SetCallbacks(ITestActions* listener);
    };
    struct TouchActions : MapActions {
        using MapActions::MapActions;
        [[nodiscard]] Engine::InputAction& PrimaryPosition() const { return Action("PrimaryPosition"); }
        [[nodiscard]] Engine::InputAction& PrimaryContact() const { return Action("PrimaryContact"); }
        [[nodiscard]] Engine::InputAction& PrimaryFingerPosition() const { return Action("PrimaryFingerPosition"); }
        [[nodiscard]] Engine::InputAction& SecondaryFingerPosition() const { return Action("SecondaryFingerPosition"); }
        [[nodiscard]] Engine::InputAction& SecondaryTouchContact() const { return Action("SecondaryTouchContact"); }
        void SetCallbacks(ITouchActions* listener);
    };

    ZellInputActions();

    // Hands out the member itself, not a copy, so callbacks set through it stay with this object.
    [[nodiscard]] PlayerActions& Player() { return m_Player; }
    [[nodiscard]] UIActions& UI() { return m_UI; }
    [[nodiscard]] TestActions& Test() { return m_Test; }
    [[nodiscard]] TouchActions& Touch() { return m_Touch; }

    [[nodiscard]] Engine::InputActionSet& Asset() const { return *m_Asset; }
    void Enable() const { m_Asset->Enable(); }
    void Disable() const { m_Asset->Disable(); }
    /// Disables it and drops every handler; the memory goes with this object.
    void Dispose() const;

    /// While set, only the bindings that match the mask, and only those devices, are live.
    [[nodiscard]] std::optional<Engine::InputBinding>& BindingMask() const { return m_Asset->Filter().mask; }
    // Refers to the live filter, so assigning to it changes the set and not a copy. An unset
    // optional is a different state from one that holds an empty vector.
    [[nodiscard]] std::optional<std::vector<std::string>>& Devices() const { return m_Asset->Filter().devices; }

    [[nodiscard]] std::vector<Engine::InputAction*> Actions() const { return m_Asset->Actions(); }
    [[nodiscard]] bool Contains(const Engine::InputAction& action) const;
    [[nodiscard]] Engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    [[nodiscard]] std::vector<Engine::InputBinding> Bindings() const;
    /// The first match's index among the bindings of its action; -1 and a null action for none.
    int FindBinding(const Engine::InputBinding& bindingMask, Engine::InputAction*& action) const;

    [[nodiscard]] const std::vector<Engine::ControlScheme>& ControlSchemes() const { return m_Asset->ControlSchemes(); }
    [[nodiscard]] const Engine::ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    [[nodiscard]] const Engine::ControlScheme& JoystickScheme() const { return Scheme("Joystick"); }
    [[nodiscard]] const Engine::ControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard&Mouse"); }
    [[nodiscard]] const Engine::ControlScheme& TouchScheme() const { return Scheme("Touch"); }
    [[nodiscard]] const Engine::ControlScheme& XRScheme() const { return Scheme("XR"); }

private:
    [[nodiscard]] static std::string_view Data();
    [[nodiscard]] const Engine::ControlScheme& Scheme(std::string_view name) const;

    // Declared before the wrappers because members are initialised in this order and destroyed in
    // reverse: the set exists before a wrapper takes a reference to one of its maps.
    std::shared_ptr<Engine::InputActionSet> m_Asset;
    PlayerActions m_Player;
    UIActions m_UI;
    TestActions m_Test;
    TouchActions m_Touch;
};

} // namespace GM
