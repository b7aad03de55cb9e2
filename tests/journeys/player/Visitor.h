#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/support/LogRecorder.h"

#include <deque>
#include <functional>

namespace Testing {

/// Plays the running app as a visitor would: by pointer and keyboard alone, through real hit testing, in fixed steps
/// of a sixtieth of a second. Frames are drawn only for pictures.
///
/// Whatever cannot be done throws a Base::Error, and so does any frame that logs an error which was not allowed.
/// Paths are those of Sight; places are fractions of the screen from its top left.
class Visitor {
public:
    static constexpr float kFrame = 1.0F / 60;

    /// `step` runs one frame of the app. The recorder must have heard the app from its start.
    Visitor(std::function<void(float, Engine::Drawing)> step, LogRecorder& log);

    /// These wait until the object can be reached and stands still, scrolling a list to it if need be.
    void Click(std::string_view path);
    /// `value` is from 0 to 1.
    void Slide(std::string_view path, float value);
    /// Presses it, and moves by that much of the screen.
    void DragBy(std::string_view path, Engine::Vec2 distance);

    void MoveTo(Engine::Vec2 place);
    void ClickAt(Engine::Vec2 place);
    /// Where the main camera shows that object of the scene; no panel may be in the way.
    void ClickObject(std::string_view path);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    /// Positive is away from the visitor.
    void Wheel(int notches);
    /// A pointer click on the element that a CSS selector finds in the visible web view.
    void ClickWeb(std::string_view selector);
    /// Two clicks there, a tenth of a second apart in real time, as a quick visitor's double click.
    void DoubleClickWeb(std::string_view selector);
    void Type(std::string_view text);
    void Press(Engine::Key key);

    void Wait(std::string_view path);
    void WaitGone(std::string_view path);
    void WaitText(std::string_view text);
    /// Until the visible web view has that element.
    void WaitWeb(std::string_view selector);
    /// A line that holds the text, since the line that the last call found.
    void WaitLog(std::string_view text);
    /// Until the app has ended with status 0.
    void WaitExit();
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);

    /// Game time. It passes faster than real time, except while a request or a page is under way.
    void Step(float seconds);
    void StepFrame(Engine::Drawing drawing = Engine::Drawing::Skipped);
    /// How many frames it has stepped, over every launch.
    [[nodiscard]] std::int64_t FrameCount() const { return m_FrameCount; }

    /// From now on, errors that hold this text are expected.
    void AllowError(std::string text) { m_AllowedErrors.push_back(std::move(text)); }
    /// Throws for an unexpected error that has been logged since the last frame.
    void CheckLog();

    /// Saves the screen as a PNG.
    void Shot(const std::string& file);

private:
    struct Target {
        Engine::SceneObject* object;
        Engine::Vec2 point;
    };

    Target Reach(std::string_view path);
    static void ScrollTowards(Engine::SceneObject& object);
    Engine::Vec2 FindInPage(std::string_view selector);
    void ClickPixel(Engine::Vec2 point);
    void DragPixels(Engine::Vec2 from, Engine::Vec2 to);
    /// Lets real time pass too, for what another process does.
    void StepInRealTime(float seconds);

    std::function<void(float, Engine::Drawing)> m_Step;
    LogRecorder& m_Log;
    std::deque<std::string> m_UnreadLines;
    std::vector<std::string> m_AllowedErrors;
    std::int64_t m_FrameCount = 0;
};

} // namespace Testing
