/*
 * Shows web pages as textured images above the canvases and feeds them input. Each WebView keeps
 * its data in a State, and the WebViews service walks the views in three phases of a frame: Poll
 * raises the page's events, Pointer passes on input, and Settle sizes the page, uploads its newest
 * paint and places the image. State::Page creates the page on first use, and the service skips
 * views that have none yet. Calls such as SetFrame and Show only change the State, and the next
 * phases act on it.
 */
#include "engine/web/WebView.h"

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/web/WebInput.h"

#include <utility>

namespace Engine {
namespace {

/// Above every panel, below the toast.
constexpr int kSortingOrder = 30'000;

Rect WholeScreen() {
    return Rect::FromMinMax(Vec2(0), Screen::Size());
}

/// A root of its own, so that no canvas or group above the view's object has a say in how the page is drawn.
UI::RawImage* MakeImage(std::shared_ptr<Texture> texture) {
    SceneObject* root = SceneObject::Create("WebView");
    root->Add<UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* image = SceneObject::Create("Page", root)->Add<UI::RawImage>();
    image->SetTexture(std::move(texture));
    // With anchors and pivot at zero, Place can use the frame's minimum as the position and its
    // size as the size delta.
    image->Rectangle().SetAnchors(Vec2(0), Vec2(0));
    image->Rectangle().SetPivot(Vec2(0));
    return image;
}

float InheritedAlpha(const SceneObject* object) {
    float alpha = 1;
    for (; object != nullptr; object = object->Parent()) {
        const auto* group = object->Get<UI::CanvasGroup>();
        alpha *= group != nullptr && group->IsEnabled() ? group->Alpha() : 1;
    }
    return alpha;
}

} // namespace

struct WebView::State {
    /// The browser starts on first use.
    WebPage& Page() { return page ? *page : page.emplace(size); }

    std::optional<WebPage> page;
    WebInput input;
    // At least 1 by 1, because the page is created with this size even if the screen measures
    // zero.
    glm::ivec2 size = glm::max(glm::ivec2(Screen::Size()), 1);
    /// None for the whole screen.
    std::optional<Rect> frame;
    // Wins over `frame` for as long as it refers to an object with a RectTransform.
    Base::Ref<SceneObject> followed;

    bool loading = false;
    /// While loading: the last paint from before the new page.
    unsigned stalePaint = 0;
    bool finished = false;

    bool shown = false;
    // What the page was last told through SetSeen, so that it is told again only on a change.
    bool seen = true;
    float fadeSeconds = 0;
    double shownAt = 0;
    // The version of the picture that the texture holds.
    unsigned drawnPaint = 0;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>();
    Base::Ref<UI::RawImage> image;
};

/// Gives every view its turn in the frame.
class WebViews final : public Service {
public:
    WebViews() { Use<Input>(); }

    void Add(WebView* view) { m_Views.emplace_back(view); }

    void OnPhase(Phase phase) override {
        std::erase(m_Views, nullptr);
        // Backwards, so that the newest view is the first to see the back key; handlers may add views.
        bool backTaken = false;
        // An index survives a handler that adds a view, where an iterator could be left dangling.
        // With three views it runs 2, 1, 0; a view added meanwhile lands at 3 and gets its first
        // turn in the next phase.
        for (std::size_t i = m_Views.size(); i-- > 0;) {
            const Base::Ref<WebView> view = m_Views[i];
            // A handler of another view may have destroyed this one since the walk began.
            if (!view || !view->m_State->page) {
                continue;
            }
            if (phase == Phase::Poll) {
                Report(view);
            } else if (phase == Phase::Pointer) {
                TakeInput(*view, backTaken);
            } else if (phase == Phase::Settle) {
                Place(*view);
            }
        }
    }

private:
    // Takes a handle and not a reference, because any handler may destroy the view. `state` goes
    // with it, so the handle is tested before each event and again before the last check.
    static void Report(Base::Ref<WebView> view) {
        WebView::State& state = *view->m_State;
        const std::vector<WebPage::Event> events = state.page->Poll();
        for (auto event = events.begin(); view && event != events.end(); ++event) {
            if (const auto* progress = std::get_if<WebPage::Progress>(&*event)) {
                view->PageProgressChanged.Raise(*view, progress->fraction);
            } else if (const auto* finished = std::get_if<WebPage::Finished>(&*event)) {
                // Set before the signal is raised: a handler that calls Load clears it again, and
                // setting it afterwards would mark the new load as finished. The same order holds
                // for `loading` below.
                state.finished = true;
                view->PageFinished.Raise(*view, finished->status, finished->address);
            } else if (const auto* failed = std::get_if<WebPage::Failed>(&*event)) {
                state.loading = false;
                view->PageErrorReceived.Raise(*view, failed->code, failed->message);
            } else {
                view->MessageReceived.Raise(*view, std::get<WebMessage>(*event));
            }
        }
        // A finished page may still show the old picture. With stalePaint 7, loading goes on while
        // the version is 7 and ends at 8. A page that is out of sight is not waited for.
        if (view && state.finished && (state.page->Painted().version != state.stalePaint || !state.seen)) {
            state.loading = false;
        }
    }

    static void TakeInput(WebView& view, bool& backTaken) {
        WebView::State& state = *view.m_State;
        if (!view.IsVisible()) {
            state.input.Cancel();
            return;
        }
        for (const InputEvent& event : Use<Input>().Events()) {
            state.input.Send(event, view.Frame(), *state.page);
        }
        // The exchange runs only when the key is down, so the newest visible view claims it and
        // older ones find it taken, even if that view then declines to close.
        if (Use<Input>().KeyDown(Key::Escape) && !std::exchange(backTaken, true)) {
            // ShouldClose may itself destroy the view, after which the plain reference must not be
            // used.
            const Base::Ref<WebView> kept = &view;
            if (view.CanGoBack()) {
                state.page->GoBack();
            } else if (!view.ShouldClose || view.ShouldClose(view)) {
                Destroy(kept.Get());
            }
        }
    }

    static void Place(WebView& view) {
        WebView::State& state = *view.m_State;
        const Rect frame = view.Frame();
        // An empty frame leaves the size alone, so the page keeps its last layout while it has no
        // room. Otherwise Resize is called only when the size differs from the previous one.
        if (!frame.IsEmpty() && std::exchange(state.size, frame.Size()) != glm::ivec2(frame.Size())) {
            state.page->Resize(state.size);
        }
        // A page that has yet to be shown goes on painting, so that it is ready.
        if (const bool seen = view.IsVisible() || !state.shown; std::exchange(state.seen, seen) != seen) {
            state.page->SetSeen(seen);
        }

        const WebPage::Picture& picture = state.page->Painted();
        if (!view.IsVisible() || picture.pixels.empty()) {
            if (state.image) {
                state.image->Owner().SetActive(false);
            }
            return;
        }
        // Uploads only a picture that is not yet in the texture. The bitmap is replaced first when
        // the size differs, so that the rows fit. A pixel takes 4 bytes, so a picture 640 wide has
        // rows of 2560 bytes.
        if (std::exchange(state.drawnPaint, picture.version) != picture.version) {
            Bitmap& pixels = state.texture->Edit();
            if (state.texture->Size() != picture.size) {
                pixels = Bitmap(picture.size.x, picture.size.y);
            }
            pixels.Write({0, 0}, picture.size, picture.pixels, std::size_t{4} * picture.size.x, RowOrder::TopFirst);
        }
        if (!state.image) {
            state.image = MakeImage(state.texture);
        }
        const auto shownFor = static_cast<float>(Time::RealNow() - state.shownAt);
        // A quarter of a second into a one-second fade gives 0.25. With fadeSeconds at 0 the
        // comparison fails and the result is 1, so nothing is divided by zero.
        const float fade = shownFor < state.fadeSeconds ? shownFor / state.fadeSeconds : 1;
        state.image->Owner().SetActive(true);
        state.image->SetColor(Color().WithAlpha(fade * InheritedAlpha(state.followed)));
        state.image->Rectangle().SetAnchoredPosition(frame.Min());
        state.image->Rectangle().SetSizeDelta(frame.Size());
    }

    std::vector<Base::Ref<WebView>> m_Views;
};

// Defined here because the unique_ptr needs the complete State to destroy it, and the header only
// declares that type.
WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::OnCreate() {
    // The State must exist before the view is added, since OnPhase reads it without a check.
    m_State = std::make_unique<State>();
    Use<WebViews>().Add(this);
}

void WebView::OnDestroy() {
    // The image stands under its own root, not under the view's object, so that root is destroyed
    // here along with the page below it.
    if (m_State->image) {
        Destroy(m_State->image->Owner().Parent());
    }
}

std::string WebView::StreamingAddress(const std::string& path) {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    // Normalizing first brings any leading climb to the front: "pages/../help.html" becomes
    // "help.html" and passes, while "pages/../../x" becomes "../x" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return "";
    }
    return WebAddress::OfFile(Application::Settings().streamingFolder / relative);
}

void WebView::WarmUp() {
    // Unlike a blank page, a script raises no event and leaves no history.
    std::ignore = Evaluate("");
}

void WebView::Load(const std::string& address) {
    WebPage& page = m_State->Page();
    m_State->loading = true;
    m_State->finished = false;
    // Read before the new load starts, so that only a later paint can end IsLoading.
    m_State->stalePaint = page.Painted().version;
    page.Load(address);
}

void WebView::Reload() {
    m_State->Page().Reload();
}

bool WebView::IsLoading() const {
    return m_State->loading;
}

// Goes through Page, so merely asking starts the browser if it is not running yet.
bool WebView::CanGoBack() const {
    return m_State->Page().CanGoBack();
}

std::string WebView::UserAgent() const {
    return m_State->Page().UserAgent();
}

void WebView::SetUserAgent(const std::string& userAgent) {
    m_State->Page().SetUserAgent(userAgent);
}

// Both corners are rounded, not the size: edges at 10.4 and 99.6 become 10 and 100. The whole
// screen is measured anew on each call, which is how such a frame keeps up with the window.
Rect WebView::Frame() const {
    const auto* followed = m_State->followed ? m_State->followed->Get<UI::RectTransform>() : nullptr;
    const Rect frame = followed != nullptr ? followed->ScreenRect() : m_State->frame.value_or(WholeScreen());
    // On whole pixels the page's text stays sharp.
    return Rect::FromMinMax(glm::round(frame.Min()), glm::round(frame.Max()));
}

void WebView::SetFrame(const Rect& frame) {
    m_State->followed = nullptr;
    m_State->frame = frame == WholeScreen() ? std::nullopt : std::optional(frame);
}

void WebView::FollowRect(SceneObject* object) {
    // Has to come first, because SetFrame clears `followed`.
    SetFrame({});
    m_State->followed = object;
}

void WebView::Show(float fadeSeconds) {
    // Only the first call counts; a later one neither restarts the fade nor changes its length.
    if (!std::exchange(m_State->shown, true)) {
        m_State->fadeSeconds = fadeSeconds;
        m_State->shownAt = Time::RealNow();
    }
}

bool WebView::IsVisible() const {
    return m_State->shown && IsActiveAndEnabled() && !Frame().IsEmpty();
}

std::shared_ptr<const ScriptResult> WebView::Evaluate(const std::string& script) {
    return m_State->Page().Evaluate(script);
}

} // namespace Engine
