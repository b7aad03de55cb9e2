/*
 * Turns a visitor's actions into input events and steps the app so that it takes them in. Actions
 * on a path go through Reach, which waits for a point that Sight finds pressable and that has
 * stopped moving; ClickPixel and DragPixels then push the events, with frames between them. Waits
 * run through WaitUntil, which steps frames until its condition holds. StepFrame ends with
 * CheckLog, so an unexpected error in the log stops whatever action or wait is under way.
 */
#include "tests/journeys/player/Visitor.h"

#include "base/File.h"
#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/web/WebView.h"
#include "tests/journeys/player/Sight.h"

#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<float>;

/// A wait runs out when both have passed: animations need game time, other threads real time.
constexpr int kWaitFrames = 60 * 60;
constexpr RealSeconds kWaitRealTime{20};
// At a sixtieth of a second a frame, a drag moves for a fifth of a second.
constexpr int kDragFrames = 12;

void Push(InputEvent event) {
    Input::Get().Push(std::move(event));
}

// Places count down from the top and pixels up from the bottom, so (0.25, 0.1) on a screen of 800
// x 600 is pixel (200, 540).
Vec2 ToPixels(Vec2 place) {
    return Vec2(place.x, 1 - place.y) * Screen::Size();
}

bool HasQuit() {
    return Runtime::Current().HasQuit();
}

/// Time-outs count frames, and would run out before an answer could come if frames raced ahead.
bool AwaitsTheWorld() {
    return HttpRequest::RunningCount() > 0 ||
           std::ranges::any_of(Scenes::FindComponents<WebView>(), &WebView::IsLoading);
}

} // namespace

Visitor::Visitor(std::function<void(float, Drawing)> step, LogRecorder& log) : m_Step(std::move(step)), m_Log(log) {}

void Visitor::StepFrame(Drawing drawing) {
    const auto start = Clock::now();
    m_Step(kFrame, drawing);
    ++m_FrameCount;
    CheckLog();
    if (AwaitsTheWorld()) {
        // Sleeps only for what is left of the sixtieth; after a slower frame the time is negative
        // and the call returns at once.
        std::this_thread::sleep_for(RealSeconds(kFrame) - (Clock::now() - start));
    }
}

void Visitor::Step(float seconds) {
    // Rounds to whole frames: 0.1 seconds is 6 frames, and less than half a frame is none.
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        StepFrame();
    }
}

void Visitor::StepInRealTime(float seconds) {
    for (const auto end = Clock::now() + RealSeconds(seconds); Clock::now() < end;) {
        StepFrame();
        // A sleep of a whole frame length follows each frame, so here game time cannot run ahead
        // of real time.
        std::this_thread::sleep_for(RealSeconds(kFrame));
    }
}

void Visitor::CheckLog() {
    // The lines are queued before the errors are judged, so WaitLog can still find them after a
    // throw.
    std::ranges::move(m_Log.TakeLines(), std::back_inserter(m_UnreadLines));
    for (const std::string& error : m_Log.TakeErrors()) {
        // One allowed text found anywhere in the error is enough; an empty allowed text would let
        // every error pass.
        if (std::ranges::none_of(m_AllowedErrors,
                                 [&](const std::string& text) { return error.find(text) != std::string::npos; })) {
            throw Base::Error("the app logged an error: " + error);
        }
    }
}

// The condition is asked before the first frame, so a wait that is already met steps none. It is
// asked once per pass, and conditions such as those of Reach and FindInPage rely on that to carry
// state from one pass to the next.
void Visitor::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    const auto start = Clock::now();
    for (int frame = 0; !condition(); ++frame) {
        // Asked only after the condition has failed, or else WaitExit, whose condition is that
        // very end, would throw.
        if (HasQuit()) {
            throw Base::Error(Base::Format("the app ended during the wait for {0}", what));
        }
        if (frame >= kWaitFrames && Clock::now() - start > kWaitRealTime) {
            throw Base::Error(Base::Format("gave up waiting for {0}", what));
        }
        // The first 3600 frames, a minute of game time, may race by. After them each frame also
        // takes real time, until the 20 seconds are over too.
        if (frame < kWaitFrames) {
            StepFrame();
        } else {
            StepInRealTime(kFrame);
        }
    }
}

void Visitor::Wait(std::string_view path) {
    WaitUntil(path, [&] { return Sight::FindVisible(path) != nullptr; });
}

// Also met at once when the path fits nothing to begin with.
void Visitor::WaitGone(std::string_view path) {
    WaitUntil(Base::Format("{0} to go", path), [&] { return Sight::FindVisible(path) == nullptr; });
}

void Visitor::WaitText(std::string_view text) {
    WaitUntil(Base::Format("the text \"{0}\"", text), [&] { return Sight::ShowsText(text); });
}

void Visitor::WaitLog(std::string_view text) {
    // Fetches what was logged since the last frame, so that a line already there is found without
    // a step.
    CheckLog();
    WaitUntil(Base::Format("\"{0}\" in the log", text), [&] {
        bool found = false;
        // The line that fits is removed as well, because the pop runs before the loop tests again.
        // With "a", "b" and "c" unread, a wait for "b" leaves only "c".
        for (; !found && !m_UnreadLines.empty(); m_UnreadLines.pop_front()) {
            found = m_UnreadLines.front().find(text) != std::string::npos;
        }
        return found;
    });
}

void Visitor::WaitExit() {
    WaitUntil("the app to end", HasQuit);
    if (const int status = Runtime::Current().ExitCode(); status != 0) {
        throw Base::Error(Base::Format("the app ended with status {0}", status));
    }
}

// Accepts a point only when two passes in a row, a frame apart, find the same object within half a
// pixel. For points at y 220, 230 and 230.2 with the same x, the third pass succeeds.
Visitor::Target Visitor::Reach(std::string_view path) {
    Target last{};
    WaitUntil(Base::Format("{0} to be within reach", path), [&] {
        // Clears the last target, so a pass in which nothing can be reached starts the comparison
        // over.
        const Target before = std::exchange(last, {});
        for (SceneObject* object : Sight::Matches(path)) {
            if (const auto point = Sight::PointOn(*object)) {
                last = {object, *point};
                return before.object == object && glm::distance(before.point, *point) < 0.5F;
            }
            // The events are only queued here; the frame that WaitUntil steps next delivers them,
            // and the next pass looks again.
            ScrollTowards(*object);
        }
        return false;
    });
    return last;
}

// Turns the wheel by at most one notch per call, and does nothing when the object is in no list or
// the list itself cannot be reached.
void Visitor::ScrollTowards(SceneObject& object) {
    auto* list = object.FindInParents<UI::ScrollView>();
    const auto* rect = object.Get<UI::RectTransform>();
    const auto grip = list != nullptr && rect != nullptr ? Sight::PointOn(list->Owner()) : std::nullopt;
    if (!grip) {
        return;
    }
    const Rect view = list->Owner().Require<UI::RectTransform>()->ScreenRect();
    const Vec2 center = rect->ScreenRect().Center();
    // An object whose centre is already in view is out of reach for some other reason, which
    // scrolling would not mend.
    if (!view.Contains(center)) {
        // Earlier entries lie above or to the left. In a view from y 100 to 500, a centre at 620
        // gives a notch of 1 and one at 40 gives -1.
        const bool isEarlier = center.y > view.Max().y || center.x < view.x;
        // A wheel event has no position of its own, so the pointer is first put on the list.
        Push(MouseMoveEvent{*grip});
        Push(WheelEvent{{0, isEarlier ? 1 : -1}});
    }
}

// The move, the press and the release each get their own frame, so the app never sees two of them
// at once.
void Visitor::ClickPixel(Vec2 point) {
    Push(MouseMoveEvent{point});
    StepFrame();
    for (const bool down : {true, false}) {
        Push(MouseButtonEvent{MouseButton::Left, down, point});
        StepFrame();
    }
}

void Visitor::DragPixels(Vec2 from, Vec2 to) {
    Push(MouseMoveEvent{from});
    StepFrame();
    Push(MouseButtonEvent{MouseButton::Left, true, from});
    StepFrame();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The last of the twelve moves lands exactly on the end point, before the button is let go
        // there.
        Push(MouseMoveEvent{Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
        StepFrame();
    }
    Push(MouseButtonEvent{MouseButton::Left, false, to});
    StepFrame();
}

void Visitor::Click(std::string_view path) {
    ClickPixel(Reach(path).point);
}

void Visitor::Slide(std::string_view path, float value) {
    const UI::Slider* slider = Reach(path).object->Require<UI::Slider>();
    // Grips the slider at its present value, kept a hundredth away from either end: 0 becomes
    // 0.01, 0.5 stays and 1 becomes 0.99. Reach serves only to wait here; its point is not used.
    DragPixels(slider->ScreenPointAt(Lerp(0.01F, 0.99F, slider->Fraction())), slider->ScreenPointAt(value));
}

void Visitor::DragBy(std::string_view path, Vec2 distance) {
    const Vec2 from = Reach(path).point;
    // A positive y means downwards, so 0.1 on a screen 600 high ends 60 pixels lower.
    DragPixels(from, from + Vec2(distance.x, -distance.y) * Screen::Size());
}

void Visitor::MoveTo(Vec2 place) {
    Push(MouseMoveEvent{ToPixels(place)});
    StepFrame();
}

void Visitor::ClickAt(Vec2 place) {
    ClickPixel(ToPixels(place));
}

void Visitor::Drag(Vec2 from, Vec2 to) {
    DragPixels(ToPixels(from), ToPixels(to));
}

void Visitor::Wheel(int notches) {
    // A separate event for each notch, with two frames after it: -3 sends three events of -1 over
    // 6 frames.
    for (int i = 0; i < std::abs(notches); ++i) {
        Push(WheelEvent{{0, notches > 0 ? 1 : -1}});
        Step(2 * kFrame);
    }
}

Vec2 Visitor::FindInPage(std::string_view selector) {
    // The script answers with the centre of the element, or with an empty string while it is
    // absent or has no width. Doubled braces are Format's escape for single ones, and Json::Print
    // makes the selector a quoted literal, so quotes inside it do not end the string.
    const std::string script = Base::Format(R"((() => {{
        const element = document.querySelector({0});
        if (!element) return "";
        element.scrollIntoView({{block: "nearest", behavior: "instant"}});
        const box = element.getBoundingClientRect();
        return box.width > 0 ? JSON.stringify([box.x + box.width / 2, box.y + box.height / 2]) : "";
    }})())",
                                            Json::Print(selector));

    std::shared_ptr<const ScriptResult> answer;
    Base::Ref<WebView> page;
    WaitUntil(Base::Format("{0} in the web view", selector), [&] {
        // Starts over when the view is gone, hidden or loading, or when the element was not there
        // yet. An answer still under way is kept, so a slow page does not get a new script every
        // frame.
        if (!page || !page->IsVisible() || page->IsLoading() || (answer && answer->done && answer->value.empty())) {
            answer = nullptr;
            page = Sight::VisibleWebView();
        }
        if (page && !answer && !page->IsLoading()) {
            answer = page->Evaluate(script);
        }
        if (page) {
            std::this_thread::sleep_for(RealSeconds(kFrame));
        }
        return answer && answer->done && !answer->value.empty();
    });
    const Vec2 inPage = Base::FromValue<Vec2>(Json::Parse(answer->value), Base::FieldContext::Mode::Strict);
    // The page counts from its top left corner. With a frame from y 100 to 500, a point 30 down
    // the page is at screen y 470.
    return {page->Frame().x + inPage.x, page->Frame().Max().y - inPage.y};
}

void Visitor::ClickObject(std::string_view path) {
    Wait(path);
    const Vec3 point = Camera::Main()->WorldToScreen(Sight::FindVisible(path)->Position());
    // A point behind the camera can still have x and y within the screen, so its depth is tested
    // as well.
    if (point.z <= 0 || !Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(Vec2(point))) {
        throw Base::Error(Base::Format("{0} is out of sight", path));
    }
    ClickPixel(Vec2(point));
}

void Visitor::WaitWeb(std::string_view selector) {
    FindInPage(selector);
}

void Visitor::ClickWeb(std::string_view selector) {
    ClickPixel(FindInPage(selector));
    // The page takes its input in order, so once it answers a later script it has acted on the click.
    if (const Base::Ref<WebView> page = Sight::VisibleWebView()) {
        const auto answer = page->Evaluate("0");
        WaitUntil("the page to take the click", [&] {
            StepInRealTime(kFrame);
            // A click may close the page, and then no answer is to be waited for.
            return !page || answer->done;
        });
    }
}

void Visitor::DoubleClickWeb(std::string_view selector) {
    // Looked up once for both clicks, since another search could take longer than a double click
    // allows.
    const Vec2 point = FindInPage(selector);
    ClickPixel(point);
    StepInRealTime(0.1F);
    ClickPixel(point);
}

void Visitor::Type(std::string_view text) {
    // As an input method does: first the unfinished text, then the finished.
    Push(CompositionEvent{std::string(text)});
    StepFrame();
    // Ends the unfinished text in the same frame in which the finished text arrives.
    Push(CompositionEvent{});
    Push(TextEvent{std::string(text)});
    StepFrame();
}

void Visitor::Press(Key key) {
    for (const bool down : {true, false}) {
        Push(KeyEvent{key, down});
        StepFrame();
    }
}

void Visitor::Shot(const std::string& file) {
    if (Sight::VisibleWebView() != nullptr) {
        StepInRealTime(0.5F); // The page paints in its own time.
    }
    Base::File::Write(file, Use<Graphics>().CaptureScreen().EncodePng());
}

} // namespace Testing
