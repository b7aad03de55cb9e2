/*
 * Loads pages from a temporary folder and a local service into a WebView and checks what is drawn,
 * what input reaches the page and what comes back. The fixture's handlers turn finishes, errors
 * and messages into short strings in one shared list, which Open and NextEvent empty as they read
 * it, so a test sees what was raised since the last read. Loading, scripts and drawing take
 * several frames, so most checks step the engine until a condition holds. Input is queued first
 * and then delivered by a Step.
 */
#include "engine/web/WebView.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Json.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/support/EngineTest.h"
#include "tools/service/Server.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Red, with a blue link in the top left 50 pixels and an input field below it.
constexpr std::string_view kPage = R"(<!DOCTYPE html><meta charset="utf-8">
<body style="margin: 0; height: 3000px; background: #f00">
<a href="lanternvale://tonggu?from=top" style="display: block; width: 50px; height: 50px; background: #00f"></a>
<input id="field" style="height: 30px; width: 60px">)";

class WebViewTest : public Testing::EngineTest {
protected:
    // Runs after the members below are built, so the server and the view already exist when the
    // pages are written and the handlers attached.
    WebViewTest() {
        Screen::SetSize(400, 300);
        folder.Write("web/first.html", kPage);
        folder.Write("web/second.html", "<p>second");
        view->PageFinished.Add([this](WebView&, int status, const std::string& address) {
            // Keeps what follows the last slash, so a page at /web/first.html with status 200
            // becomes "200 first.html". An address without a slash stays whole, because npos + 1
            // wraps to 0, which gives "200 about:blank".
            events.push_back(std::to_string(status) + " " + address.substr(address.rfind('/') + 1));
        });
        view->PageErrorReceived.Add(
            [this](WebView&, int, const std::string& text) { events.push_back("error " + text); });
        view->MessageReceived.Add(
            [this](WebView&, const WebMessage& sent) { events.push_back(sent.path + " " + sent.query); });
    }

    /// Returns what it raised.
    std::vector<std::string> Open(const std::string& address) {
        view->Load(address);
        EXPECT_TRUE(StepUntil([&] { return !view->IsLoading(); }));
        return std::exchange(events, {});
    }

    // Returns the first event and drops any others that came with it. It gives an empty string if
    // the wait ends with nothing raised.
    std::string NextEvent() {
        return StepUntil([&] { return !events.empty(); }) ? std::exchange(events, {})[0] : "";
    }

    // Joins value and error, so a script that fails shows its error text in the comparison instead
    // of passing as an empty answer.
    std::string Ask(const std::string& script) {
        const auto result = view->Evaluate(script);
        EXPECT_TRUE(StepUntil([&] { return result->done; }));
        return result->value + result->error;
    }

    // Press, move and release are queued together and handled in one frame. Equal points make it a
    // click.
    void Drag(Vec2 from, Vec2 to) {
        Use<Input>().Push(MouseButtonEvent{MouseButton::Left, true, from});
        Use<Input>().Push(MouseMoveEvent{to});
        Use<Input>().Push(MouseButtonEvent{MouseButton::Left, false, to});
        Step();
    }
    void Click(Vec2 position) { Drag(position, position); }

    void PressBack() {
        Use<Input>().Push(KeyEvent{Key::Escape, true});
        Use<Input>().Push(KeyEvent{Key::Escape, false});
        Step();
    }

    static glm::ivec3 ScreenAt(int x, int y) { return Use<Graphics>().CaptureScreen().At(x, y); }
    // Waits for an exact colour, because a page reaches the screen some frames after the change
    // that caused it.
    bool Becomes(int x, int y, glm::ivec3 colour) {
        return StepUntil([&] { return ScreenAt(x, y) == colour; });
    }

    static constexpr glm::ivec3 kRed{255, 0, 0};
    static constexpr glm::ivec3 kBlue{0, 0, 255};

    ::Service::Server server{{.folder = folder / "service", .key = "key", .webFolder = folder / "web"}};
    std::string site = server.Address() + "/web/";
    Base::Ref<WebView> view = SceneObject::Create("View")->Add<WebView>();
    std::vector<std::string> events;
};

TEST_F(WebViewTest, IsDrawnAndClickedInsideItsFrameOnceShown) {
    // Screen y counts upwards, so this frame spans x 100 to 300 and y 50 to 250. The link fills
    // its top left corner, x 100 to 150 and y 200 to 250, which puts (110, 240) on the link and
    // (110, 60) on the red body.
    view->SetFrame({100, 50, 200, 200});
    EXPECT_THAT(Open(WebAddress::OfFile(folder / "web/first.html")), ElementsAre("200 first.html"));
    EXPECT_NE(ScreenAt(110, 240), kBlue);
    // Sent while the view is not yet shown. The empty event list further down proves that this
    // click never reached the link.
    Click({110, 240});

    view->Show();
    EXPECT_TRUE(Becomes(110, 240, kBlue));
    EXPECT_EQ(ScreenAt(110, 60), kRed);
    EXPECT_NE(ScreenAt(90, 60), kRed);
    EXPECT_THAT(events, ElementsAre());
    Click({110, 240});
    EXPECT_EQ(NextEvent(), "tonggu from=top");

    // A variable in the page's window is lost on a reload, so reading it back later shows that
    // neither the frame changes nor the turned screen loaded the page again.
    Ask("window.mark = 'kept'");
    view->SetFrame({});
    // This also steps a frame, so the pixel is read after the empty frame took effect. The checks
    // that follow need the view to survive the key.
    PressBack();
    EXPECT_NE(ScreenAt(110, 60), kRed);
    view->SetFrame({0, 0, 400, 300});
    // The frame covered the whole 400 by 300 screen. After the turn the page must measure 300 by
    // 400, with the link in the new top left corner, where (10, 390) lies.
    Screen::SetSize(300, 400);
    EXPECT_TRUE(Becomes(10, 390, kBlue));
    EXPECT_TRUE(StepUntil([&] { return Ask("[mark, innerWidth, innerHeight].join()") == "kept,300,400"; }));

    DestroyImmediate(view.Get());
    Step();
    EXPECT_NE(ScreenAt(10, 390), kBlue);
}

TEST_F(WebViewTest, TakesTextTheWheelAndDragsInARectangleThatItFollows) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->Add<UI::Canvas>();
    auto* area = SceneObject::Create("Area", canvas)->Add<UI::RectTransform>();
    view->FollowRect(&area->Owner());
    view->Show();
    Open(site + "first.html");
    // Moved after the load, so the view has to follow a later change. These anchors give the right
    // half of the screen, x 200 to 400, and (210, 290) is 10 pixels inside the link.
    area->SetAnchors({0.5F, 0}, {1, 1});
    ASSERT_TRUE(Becomes(210, 290, kBlue));

    // In the page this is 20 from the left and 65 from the top, inside the field that starts below
    // the 50 pixel link.
    Click({220, 235});
    ASSERT_TRUE(StepUntil([&] { return Ask("document.activeElement.id") == "field"; }));
    Use<Input>().Push(TextEvent{"铜鼓x"});
    // Takes away the x alone, which shows that text and keys arrive in the order they were pushed
    // and that the characters before it stay whole.
    Use<Input>().Push(KeyEvent{Key::Backspace, true});
    EXPECT_TRUE(StepUntil([&] { return Ask("field.value") == "铜鼓"; }));

    // Starts 40 pixels below the top of the page, on the link, and moves up by 30, so the page
    // scrolls by 30. The wheel step then adds 80, which makes 110.
    Drag({210, 260}, {210, 290});
    EXPECT_TRUE(StepUntil([&] { return Ask("scrollY") == "30"; }));
    Use<Input>().Push(WheelEvent{{0, -1}});
    EXPECT_TRUE(StepUntil([&] { return Ask("scrollY") == "110"; }));
    EXPECT_THAT(events, ElementsAre()) << "a drag that starts on a link is no click";
}

TEST_F(WebViewTest, TheBackKeyWalksHistoryAndThenAsksToClose) {
    int asked = 0;
    // Refuses the first request and grants the second, so the view outlives one press and is gone
    // after the next. While there is an earlier page to return to, the handler is not asked.
    view->ShouldClose = [&](WebView&) { return ++asked > 1; };
    view->Show();
    Open(site + "first.html");
    Open(site + "second.html");
    PressBack();
    EXPECT_EQ(NextEvent(), "200 first.html");
    EXPECT_EQ(asked, 0);
    PressBack();
    EXPECT_TRUE(view);
    PressBack();
    EXPECT_FALSE(view);
}

TEST_F(WebViewTest, AFailedLoadIsOneErrorAndNoFinish) {
    // A page the server lacks, a file that does not exist, a port expected to refuse, and an
    // address that names no page. Each must leave exactly one entry, so an error followed by a
    // finish would fail too.
    for (const std::string& address : {site + "missing.html", WebAddress::OfFile(folder / "missing.html"),
                                       std::string("http://127.0.0.1:1/"), std::string("javascript:1")}) {
        EXPECT_THAT(Open(address), ElementsAre(testing::StartsWith("error"))) << address;
    }
    EXPECT_THAT(Open(site + "second.html"), ElementsAre("200 second.html"));
    EXPECT_THAT(Open(""), ElementsAre("200 about:blank"));
    EXPECT_EQ(WebView::StreamingAddress("Web/../../secret"), "");
}

TEST_F(WebViewTest, APageLoadsWhileTheFrameWaits) {
    view->Load(site + "second.html");
    // Between frames only the wait can answer the browser, which asks several times in a load.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The page loads during this wait, but its handlers do not run until the next frame. That is
    // why a single Step is enough afterwards.
    WebView::WaitUntil(deadline);
    EXPECT_GE(std::chrono::steady_clock::now(), deadline);
    EXPECT_THAT(events, ElementsAre()) << "what happens is told in a frame";
    Step();
    EXPECT_THAT(events, ElementsAre("200 second.html"));
}

TEST_F(WebViewTest, KeepsToItsOriginAndItsUserAgent) {
    // Serves the same folder from another address, so its second.html does exist. If the page
    // fails to open, that is due to its origin and not to a missing file.
    const ::Service::Server other({.folder = folder / "other", .key = "key", .webFolder = folder / "web"});
    view->SetUserAgent(view->UserAgent() + " LTVL/1.0.0");
    Open(site + "first.html");
    EXPECT_THAT(Ask("navigator.userAgent"), testing::EndsWith(" LTVL/1.0.0"));
    // The timer belongs to the current page and fires after half a second. It can send its message
    // if the first navigation did not replace that page, and a finished load would have shown up
    // before "still ".
    Ask("location = '" + other.Address() +
        "/web/second.html'; setTimeout(() => location = 'lanternvale://still', 500)");
    EXPECT_EQ(NextEvent(), "still ");
    Ask("location = 'second.html'");
    EXPECT_EQ(NextEvent(), "200 second.html");
    EXPECT_THAT(Ask("nothing()"), HasSubstr("nothing"));
}

TEST_F(WebViewTest, MayBeDestroyedByItsOwnHandlerWithAScriptRunning) {
    // Destroys the view from inside its own callback while a script has yet to answer. The
    // reference in the fixture then tests false, and a new view must still load pages and run
    // scripts.
    view->PageProgressChanged.Add([this](WebView&, float) {
        std::ignore = view->Evaluate("1");
        DestroyImmediate(view.Get());
    });
    view->Load(site + "first.html");
    EXPECT_TRUE(StepUntil([&] { return !view; }));
    view = SceneObject::Create("Next")->Add<WebView>();
    Open(site + "second.html");
    EXPECT_EQ(Ask("document.body.innerText"), "second");
}

TEST_F(WebViewTest, EveryTargetOfTheHomePageIsInViewAndSendsItsName) {
    view->Show();
    Open(WebAddress::OfFile(Testing::SourceFolder() / "content/Streaming/Web/index.html"));
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), {405, 900}, {768, 1024}}) {
        Screen::SetSize(size.x, size.y);
        // Waits until the page has taken on the new height; a position measured earlier would
        // belong to the old layout.
        ASSERT_TRUE(StepUntil([&] { return Ask("innerHeight") == std::to_string(size.y); }));
        for (const std::string id : {"tonggu", "xiangjiangbattle", "privacy"}) {
            const float bottom = std::stof(Ask("document.getElementById('" + id + "').getBoundingClientRect().bottom"));
            // The page measures down from the top and the screen up from the bottom. With a height
            // of 1280 and a bottom edge at 1000 this clicks at y 285, 5 pixels inside the target.
            // A target well below the view would give a negative y and no event.
            Click({Screen::Size().x / 2, Screen::Size().y - bottom + 5});
            EXPECT_EQ(NextEvent(), id + " ");
        }
    }
}

/// On every upright shape the title sits under the sun that hangs from the top, and the cards take up the height that
/// is left, with no empty band between them.
TEST_F(WebViewTest, TheHomePageHoldsTogetherOnEveryUprightScreen) {
    view->Show();
    Open(WebAddress::OfFile(Testing::SourceFolder() / "content/Streaming/Web/index.html"));
    // Distances are divided by the root font size, so one set of limits serves every screen: a
    // title 280 pixels down with a 20 pixel root is at 14. The results are the title's top, the
    // gap from header to first card, and the gap under the footer.
    constexpr std::string_view kMeasure = R"((() => {
        const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
        const box = (selector) => document.querySelector(selector).getBoundingClientRect();
        return JSON.stringify([box("h1").top / rem, (box("#tonggu").top - box("header").bottom) / rem,
                               (innerHeight - box("footer").bottom) / rem]);
    })())";
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), {720, 1600}, {414, 736}, {360, 800}, {540, 720}, {405, 900}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(size.x, size.y);
        ASSERT_TRUE(StepUntil([&] { return Ask("innerHeight") == std::to_string(size.y); }));
        const Base::Value measured = Json::Parse(Ask(std::string(kMeasure)));
        const auto rems = [&](std::size_t index) { return measured.Items()[index].AsFloat(); };
        EXPECT_GT(rems(0), 13) << "the title clears the sun";
        EXPECT_LT(rems(0), 16) << "and sits just under it";
        EXPECT_LT(rems(1), 4) << "the cards follow the title";
        EXPECT_LT(rems(2), 4) << "and reach the foot of the page";
    }
}

} // namespace
} // namespace Engine
