/*
 * Holds the whole input configuration as one JSON text: four action maps, the bindings of each
 * action, and the control schemes. Strings tie the parts together. A binding's groups repeat the
 * bindingGroup of a scheme, the map and action names are what the typed accessors look up, and the
 * scheme names are what the scheme getters ask for. A rename therefore has to be made in both
 * places, and the compiler does not notice if one is missed. A composite binding builds a
 * direction from separate controls and may list several for one side, as W and the up arrow both
 * do for up.
 */
#include "app/ui/input/ZellInputActions.h"

namespace GM {

// The view points at a string literal, which lives as long as the program, so a caller may keep it
// without copying. Actions stand in the order in which the listener interfaces declare their
// methods, and Listen takes its operations in that order: in the Player map the third action,
// Fire, goes with the third operation. Inserting or moving an action here means changing the list
// of operations in the same way. An action's name is unique only within its map, since MiddleClick
// and RightClick occur in both Player and UI.
std::string_view ZellInputActions::Data() {
    // The raw literal ends at the first )json followed by a quote, so quotes inside need no
    // escaping, but a comment written inside would become part of the JSON. The left mouse button
    // is bound in three maps, to Fire, LeftClick, Click and Tap, so which of them can respond to a
    // press depends on the maps that are enabled. Submit and Cancel name no groups, unlike the
    // other actions' bindings. LeftClick carries its own hold and tap times, while Tap lists the
    // same two interactions without them. Sprint is the one action that names no control type.
    return R"json({"name": "ZellInputActions", "maps": [
{"name": "Player", "actions": [
  {"name": "Move", "type": "Value", "control": "Vector2", "initialStateCheck": true, "bindings": [
    {"path": "<Gamepad>/leftStick", "groups": ["Gamepad"]},
    {"composite": "WASD", "groups": ["Keyboard&Mouse"],
     "up": ["<Keyboard>/w", "<Keyboard>/upArrow"], "down": ["<Keyboard>/s", "<Keyboard>/downArrow"],
     "left": ["<Keyboard>/a", "<Keyboard>/leftArrow"], "right": ["<Keyboard>/d", "<Keyboard>/rightArrow"]},
    {"path": "<XRController>/{Primary2DAxis}", "groups": ["XR"]},
    {"path": "<Joystick>/stick", "groups": ["Joystick"]}]},
  {"name": "Look", "type": "Value", "control": "Vector2", "initialStateCheck": true, "bindings": [
    {"path": "<Gamepad>/rightStick", "groups": ["Gamepad"]},
    {"path": "<Pointer>/delta", "groups": ["Keyboard&Mouse", "Touch"], "scale": [0.05, 0.05]},
    {"path": "<Joystick>/{Hatswitch}", "groups": ["Joystick"]}]},
  {"name": "Fire", "type": "Button", "control": "Button", "bindings": [
    {"path": "<Gamepad>/rightTrigger", "groups": ["Gamepad"]},
    {"path": "<Mouse>/leftButton", "groups": ["Keyboard&Mouse"]},
    {"path": "<Touchscreen>/primaryTouch/tap", "groups": ["Touch"]},
    {"path": "<Joystick>/trigger", "groups": ["Joystick"]},
    {"path": "<XRController>/{PrimaryAction}", "groups": ["XR"]}]},
  {"name": "Jump", "type": "Button", "control": "Button", "bindings": [
    {"path": "<Keyboard>/space", "groups": ["Gamepad"]},
    {"path": "<Gamepad>/buttonSouth", "groups": ["Gamepad"]}]},
  {"name": "Sprint", "type": "PassThrough", "bindings": [
    {"path": "<Keyboard>/leftShift", "groups": ["Gamepad"]},
    {"path": "<Gamepad>/leftTrigger", "groups": ["Gamepad"]}]},
  {"name": "LeftClick", "type": "PassThrough", "control": "Button", "initialStateCheck": true,
   "interactions": ["Hold", "MultiTap"], "holdDuration": 0.3, "tapTime": 0.15, "tapDelay": 0.3, "bindings": [
    {"path": "<Mouse>/leftButton", "groups": ["Keyboard&Mouse"]},
    {"path": "<Pen>/tip", "groups": ["Keyboard&Mouse"]},
    {"path": "<Touchscreen>/touch*/press", "groups": ["Touch"]},
    {"path": "<XRController>/trigger", "groups": ["XR"]}]},
  {"name": "MiddleClick", "type": "PassThrough", "control": "Button", "bindings": [
    {"path": "<Mouse>/middleButton", "groups": ["Keyboard&Mouse"]}]},
  {"name": "RightClick", "type": "PassThrough", "control": "Button", "bindings": [
    {"path": "<Mouse>/rightButton", "groups": ["Keyboard&Mouse"]}]},
  {"name": "ZoomInOut", "type": "PassThrough", "control": "Vector2", "bindings": [
    {"path": "<Mouse>/scroll", "groups": ["Keyboard&Mouse"]}]}]},

{"name": "UI", "actions": [
  {"name": "Navigate", "type": "PassThrough", "control": "Vector2", "bindings": [
    {"composite": "Gamepad", "groups": ["Gamepad"],
     "up": ["<Gamepad>/leftStick/up", "<Gamepad>/rightStick/up"],
     "down": ["<Gamepad>/leftStick/down", "<Gamepad>/rightStick/down"],
     "left": ["<Gamepad>/leftStick/left", "<Gamepad>/rightStick/left"],
     "right": ["<Gamepad>/leftStick/right", "<Gamepad>/rightStick/right"]},
    {"path": "<Gamepad>/dpad", "groups": ["Gamepad"]},
    {"composite": "Joystick", "groups": ["Joystick"],
     "up": ["<Joystick>/stick/up"], "down": ["<Joystick>/stick/down"],
     "left": ["<Joystick>/stick/left"], "right": ["<Joystick>/stick/right"]},
    {"composite": "Keyboard", "groups": ["Keyboard&Mouse"],
     "up": ["<Keyboard>/w", "<Keyboard>/upArrow"], "down": ["<Keyboard>/s", "<Keyboard>/downArrow"],
     "left": ["<Keyboard>/a", "<Keyboard>/leftArrow"], "right": ["<Keyboard>/d", "<Keyboard>/rightArrow"]}]},
  {"name": "Submit", "type": "Button", "control": "Button", "bindings": [{"path": "*/{Submit}"}]},
  {"name": "Cancel", "type": "Button", "control": "Button", "bindings": [{"path": "*/{Cancel}"}]},
  {"name": "Point", "type": "PassThrough", "control": "Vector2", "initialStateCheck": true, "bindings": [
    {"path": "<Mouse>/position", "groups": ["Keyboard&Mouse"]},
    {"path": "<Pen>/position", "groups": ["Keyboard&Mouse"]},
    {"path": "<Touchscreen>/touch*/position", "groups": ["Touch"]}]},
  {"name": "Click", "type": "PassThrough", "control": "Button", "initialStateCheck": true, "bindings": [
    {"path": "<Mouse>/leftButton", "groups": ["Keyboard&Mouse"]},
    {"path": "<Pen>/tip", "groups": ["Keyboard&Mouse"]},
    {"path": "<Touchscreen>/touch*/press", "groups": ["Touch"]},
    {"path": "<XRController>/trigger", "groups": ["XR"]}]},
  {"name": "ScrollWheel", "type": "PassThrough", "control": "Vector2", "bindings": [
    {"path": "<Mouse>/scroll", "groups": ["Keyboard&Mouse"]}]},
  {"name": "MiddleClick", "type": "PassThrough", "control": "Button", "bindings": [
    {"path": "<Mouse>/middleButton", "groups": ["Keyboard&Mouse"]}]},
  {"name": "RightClick", "type": "PassThrough", "control": "Button", "bindings": [
    {"path": "<Mouse>/rightButton", "groups": ["Keyboard&Mouse"]}]},
  {"name": "TrackedDevicePosition", "type": "PassThrough", "control": "Vector3", "bindings": [
    {"path": "<XRController>/devicePosition", "groups": ["XR"]}]},
  {"name": "TrackedDeviceOrientation", "type": "PassThrough", "control": "Quaternion", "bindings": [
    {"path": "<XRController>/deviceRotation", "groups": ["XR"]}]}]},

{"name": "Test", "actions": [
  {"name": "Tap", "type": "Button", "control": "Button", "interactions": ["Hold", "MultiTap"], "bindings": [
    {"path": "<Mouse>/leftButton", "groups": ["Keyboard&Mouse"]},
    {"path": "<Touchscreen>/primaryTouch/tap", "groups": ["Touch"]}]}]},

{"name": "Touch", "actions": [
  {"name": "PrimaryPosition", "type": "PassThrough", "control": "Vector2", "interactions": ["Press"], "bindings": [
    {"path": "<Touchscreen>/primaryTouch/position", "groups": ["Touch"]}]},
  {"name": "PrimaryContact", "type": "PassThrough", "control": "Button", "bindings": [
    {"path": "<Touchscreen>/primaryTouch/press", "groups": ["Touch"]}]},
  {"name": "PrimaryFingerPosition", "type": "Value", "control": "Vector2", "initialStateCheck": true, "bindings": [
    {"path": "<Touchscreen>/touch0/position", "groups": ["Touch"]}]},
  {"name": "SecondaryFingerPosition", "type": "Value", "control": "Vector2", "initialStateCheck": true, "bindings": [
    {"path": "<Touchscreen>/touch1/position", "groups": ["Touch"]}]},
  {"name": "SecondaryTouchContact", "type": "PassThrough", "control": "Button", "interactions": ["Press"], "bindings": [
    {"path": "<Touchscreen>/touch1/press", "groups": ["Touch"]}]}]}],

"controlSchemes": [
  {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": ["<Gamepad>"]},
  {"name": "Joystick", "bindingGroup": "Joystick", "devices": ["<Joystick>"]},
  {"name": "Keyboard&Mouse", "bindingGroup": "Keyboard&Mouse", "devices": ["<Keyboard>", "<Mouse>"]},
  {"name": "Touch", "bindingGroup": "Touch", "devices": ["<Touchscreen>"]},
  {"name": "XR", "bindingGroup": "XR", "devices": ["<XRController>"]}]})json";
}

} // namespace GM
