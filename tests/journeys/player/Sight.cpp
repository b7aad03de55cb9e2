/*
 * Looks through the loaded scenes and answers what shows and what a press would reach. Matches
 * turns a path into active objects, with Descend following the steps after the first, and
 * FindVisible keeps the first that shows. PointOn joins the visible rectangle, the web view's
 * frame and the event system's hit test into one answer, on which ReachableControls and Dump
 * build. No result is kept between calls, so an answer holds only for the frame in which it was
 * asked.
 */
#include "tests/journeys/player/Sight.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/web/WebView.h"

namespace Testing::Sight {
namespace {

using namespace Engine;

// Uses up one step per level and follows every child that fits, so siblings with the same name
// each add their own matches.
void Descend(SceneObject& from, std::span<const std::string_view> steps, std::vector<SceneObject*>& found) {
    if (steps.empty()) {
        found.push_back(&from);
        return;
    }
    // A star with no number after it leaves this empty, and the step is then compared as a plain
    // name.
    const auto wanted = steps[0].starts_with('*') ? Base::Text::Parse<int>(steps[0].substr(1)) : std::nullopt;
    int index = 0;
    for (SceneObject* child : from.Children()) {
        // The index moves on only past active children, since the test before it ends early. With
        // children A (switched off), B and C, "*1" is C.
        if (child->IsActiveSelf() && (wanted ? index++ == *wanted : child->Name() == steps[0])) {
            Descend(*child, steps.subspan(1), found);
        }
    }
}

// Empty both for an object with no UI rectangle and for one that does not show; a caller that must
// tell them apart checks for the rectangle itself, as FindVisible does.
std::optional<Rect> VisibleRect(SceneObject& object) {
    auto* rect = object.Get<UI::RectTransform>();
    return rect != nullptr ? rect->VisibleScreenRect() : std::nullopt;
}

std::string VisibleText(UI::Text& text) {
    return text.IsEnabled() && text.GetColor().a > 0 && VisibleRect(text.Owner()) ? text.ShownText() : "";
}

} // namespace

std::vector<SceneObject*> Matches(std::string_view path) {
    const auto steps = Base::Text::Split(path, '/');
    std::vector<SceneObject*> found;
    for (int i = 0; i < Scenes::Count(); ++i) {
        // The first step may fit at any depth, and each object that fits it starts its own
        // descent. A star has no special meaning in that step.
        Scenes::At(i)->Holder().Walk(Search::ActiveOnly, [&](SceneObject& object) {
            if (object.Name() == steps[0]) {
                Descend(object, std::span(steps).subspan(1), found);
            }
        });
    }
    return found;
}

SceneObject* FindVisible(std::string_view path) {
    for (SceneObject* object : Matches(path)) {
        if (object->Get<UI::RectTransform>() == nullptr || VisibleRect(*object)) {
            return object;
        }
    }
    return nullptr;
}

bool ShowsText(std::string_view text) {
    return std::ranges::any_of(Scenes::FindComponents<UI::Text>(), [&](UI::Text* each) {
        return each->ShownText().find(text) != std::string::npos && !VisibleText(*each).empty();
    });
}

// Tries nine points, the centre first, so an object whose middle is covered can still be pressed
// at a quarter point. A rectangle from (100, 200) of 80 x 40 gives (140, 220), (120, 220), (160,
// 220), then the same three at y 210 and 230.
std::optional<Vec2> PointOn(SceneObject& object) {
    const auto rect = VisibleRect(object);
    if (!rect || UI::EventSystem::ActiveCount() == 0) {
        return std::nullopt;
    }
    const WebView* page = VisibleWebView();
    for (const float y : {0.5F, 0.25F, 0.75F}) {
        for (const float x : {0.5F, 0.25F, 0.75F}) {
            const Vec2 point = rect->Min() + rect->Size() * Vec2(x, y);
            if ((page == nullptr || !page->Frame().Contains(point)) && UI::EventSystem::Reaches(point, object)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<SceneObject*> ReachableControls() {
    std::vector<SceneObject*> controls;
    for (UI::Selectable* control : Scenes::FindComponents<UI::Selectable>()) {
        if (PointOn(control->Owner())) {
            controls.push_back(&control->Owner());
        }
    }
    return controls;
}

WebView* VisibleWebView() {
    const auto views = Scenes::FindComponents<WebView>();
    const auto found = std::ranges::find_if(views, &WebView::IsVisible);
    return found != views.end() ? *found : nullptr;
}

std::string Dump() {
    const auto place = [](const Rect& rect) {
        // Screen y grows upwards but the dump counts from the top: on a screen 600 high, a
        // rectangle from y 500 to 540 is printed at y 60.
        return Base::Format("[{0:F0},{1:F0} {2:F0}x{3:F0}]", rect.x, Screen::Size().y - rect.Max().y, rect.width,
                            rect.height);
    };
    std::string dump = Base::Format("screen {0}x{1}\n", Screen::Width(), Screen::Height());
    for (UI::RectTransform* transform : Scenes::FindComponents<UI::RectTransform>()) {
        SceneObject& object = transform->Owner();
        auto* text = object.Get<UI::Text>();
        const std::string shown = text != nullptr ? VisibleText(*text) : "";
        const bool isControl = object.Get<UI::Selectable>() != nullptr;
        const auto rect = isControl || !shown.empty() ? transform->VisibleScreenRect() : std::nullopt;
        if (rect) {
            // Line breaks are escaped to keep one line per object. A control is listed as such
            // even when it has a text of its own.
            const std::string what = !isControl        ? '"' + Base::Text::Replace(shown, "\n", "\\n") + '"'
                                     : PointOn(object) ? "control"
                                                       : "control, out of reach";
            dump += Base::Format("{0} {1} {2}\n", object.Path(), place(*rect), what);
        }
    }
    if (const WebView* page = VisibleWebView()) {
        dump += Base::Format("{0} {1} web view\n", page->Owner().Path(), place(page->Frame()));
    }
    return dump;
}

} // namespace Testing::Sight
