#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebPage.h"

namespace Engine {

/// A web page over a rectangle of the screen, above all canvases. It is hidden until Show. While it can be seen it
/// takes the pointer and the wheel inside its rectangle, and the keys; the back key walks the page's history and then
/// asks to close the view.
///
/// The page lives in real time: whoever steps the clock by hand must let real time pass while IsLoading.
class WebView final : public Component {
public:
    WebView();
    ~WebView() override;

    // Raised at the start of a frame, active or not. A handler may destroy the view.

    /// 0 to 1.
    Base::Signal<WebView&, float> PageProgressChanged;
    /// The status (200 for a local file) and the address. Not raised for a load that failed.
    Base::Signal<WebView&, int, const std::string&> PageFinished;
    /// A code and a message; a reply of 400 or above is an error too.
    Base::Signal<WebView&, int, const std::string&> PageErrorReceived;
    Base::Signal<WebView&, const WebMessage&> MessageReceived;
    /// Asked when the back key finds no history. Unless it answers false, the view is destroyed.
    Base::Delegate<bool(WebView&)> ShouldClose;

    /// The address of a file below the streaming folder; empty for an empty path and for one that leads out of it.
    [[nodiscard]] static std::string StreamingAddress(const std::string& path);

    /// For the wait between frames: sleeps until `deadline`, and meanwhile lets the views' pages go on loading.
    static void WaitUntil(std::chrono::steady_clock::time_point deadline) { WebPage::AnswerUntil(deadline); }

    /// Starts the browser's processes ahead of the first Load, which otherwise waits for them.
    void WarmUp();
    /// An http, https or file address; an empty one gives a blank page. The page cannot leave that origin.
    void Load(const std::string& address);
    void Reload();
    /// From Load until the page has failed, or has finished and been painted.
    [[nodiscard]] bool IsLoading() const;
    [[nodiscard]] bool CanGoBack() const;

    [[nodiscard]] std::string UserAgent() const;
    void SetUserAgent(const std::string& userAgent);

    /// In screen pixels. An empty frame shows nothing and takes no input, but keeps the page. A frame that is the whole
    /// screen, as it is at first, stays so when the window changes size.
    [[nodiscard]] Rect Frame() const;
    void SetFrame(const Rect& frame);
    /// Makes the frame follow an object's UI rectangle, and the page fade with it, until the next SetFrame.
    void FollowRect(SceneObject* object);

    /// At once, or fading in over that many real seconds.
    void Show(float fadeSeconds = 0);
    /// Shown, active and enabled, with a frame that is not empty.
    [[nodiscard]] bool IsVisible() const;

    /// Runs a script in the page. The page's CSS pixels are screen pixels, from the frame's top left.
    [[nodiscard]] std::shared_ptr<const ScriptResult> Evaluate(const std::string& script);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class WebViews;
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace Engine
