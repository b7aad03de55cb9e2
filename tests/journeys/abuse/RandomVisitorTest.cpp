#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "tests/journeys/abuse/Setting.h"
#include "tests/journeys/player/AppUnderTest.h"
#include "tests/journeys/player/Sight.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;

/// What the app says, rightly, when the service lets it down. Any other error fails the test.
constexpr const char* kServiceFailures[] = {
    "请求失败",         "更新失败", "版本信息", "资源组更新部分有错误", "获取铜鼓编号失败", "下载主界面压缩包失败",
    "缓存资源下载失败",
};

/// Taps, drags, types and presses the back key anywhere, at any moment, while the service fails now and then.
class RandomVisitor {
public:
    /// `card` is the place on the home page that leads to the experience which it prefers.
    RandomVisitor(AppUnderTest& app, Vec2 card, unsigned seed)
        : m_App(app), m_Visitor(app.visitor), m_Card(card), m_Random(seed) {}

    /// From a launch until the app quits, or that many frames have passed, or the screen has offered nothing to touch
    /// for a while; then it is left by the back key. The splash stays empty after a failed version check, and the
    /// frames would otherwise go to waiting there rather than to visits.
    void Visit(std::int64_t frames) {
        constexpr std::int64_t kPatience = 1200; // Frames: 20 seconds of game time.
        m_App.Launch();
        const std::int64_t end = m_Visitor.FrameCount() + frames;
        std::int64_t lastOffer = m_Visitor.FrameCount();
        while (m_Visitor.FrameCount() < end && !Runtime::Current().HasQuit()) {
            if (m_Visitor.FrameCount() - lastOffer > kPatience) {
                Note("nothing to touch");
                ++emptyScreensLeft;
                break;
            }
            Act();
            m_Visitor.Step(Visitor::kFrame * static_cast<float>(Chance(0.05)  ? Below(400)
                                                                : Chance(0.3) ? 0
                                                                              : Below(40)));
            if (!Sight::ReachableControls().empty() || Sight::VisibleWebView() != nullptr) {
                lastOffer = m_Visitor.FrameCount();
            }
        }
        m_App.server.ClearFaults();
        m_Visitor.WaitUntil("the back key to end the app", [&] {
            m_Visitor.Press(Key::Escape);
            return Runtime::Current().HasQuit();
        });
    }

    /// The last things that it did, for the report of a failure.
    std::deque<std::string> trail;
    std::set<std::string> controlsUsed;
    int emptyScreensLeft = 0;

private:
    int Below(std::size_t limit) { return static_cast<int>(m_Random() % limit); }
    bool Chance(double probability) { return std::bernoulli_distribution(std::min(probability, 1.0))(m_Random); }
    Vec2 Anywhere() { return Vec2{Below(1000), Below(1000)} / 1000.0F; }
    static Vec2 ToPlace(Vec2 pixel) { return {pixel.x / Screen::Size().x, 1 - pixel.y / Screen::Size().y}; }

    void Note(std::string what) {
        trail.push_back(std::move(what));
        if (trail.size() > 25) {
            trail.pop_front();
        }
    }

    void Act() {
        const int roll = Below(100);
        if (roll < 62) {
            UseAControl();
        } else if (roll < 76) {
            Note("tap");
            m_Visitor.ClickAt(Chance(0.5) ? Anywhere() : Anywhere() * 0.3F + 0.35F);
        } else if (roll < 84) {
            Note("drag");
            const Vec2 from = Anywhere();
            m_Visitor.Drag(from, Anywhere());
        } else if (roll < 87) {
            m_Visitor.Wheel(Below(7) - 3);
        } else if (roll < 95) {
            Type();
        } else if (roll < 97) {
            Pinch();
        } else if (roll < 99) {
            UpsetTheService();
        } else if (Chance(0.3)) {
            Note("back");
            m_Visitor.Press(Key::Escape);
        }
    }

    void UseAControl() {
        const std::vector<SceneObject*> controls = Sight::ReachableControls();
        if (controls.empty() && Screen::GetOrientation() == Screen::Orientation::Portrait && Sight::VisibleWebView()) {
            // By place, since an earlier tap may be about to take the page away. The page runs in real time.
            Note("enter");
            m_Visitor.ClickAt(m_Card);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return;
        }
        // The ways out are taken less often, or it would never get far.
        std::vector<double> weights;
        for (const SceneObject* control : controls) {
            const std::string name = Base::Text::ToLower(control->Name());
            const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
            weights.push_back(has("exit") || has("cancel") ? 0.03 : has("return") || has("back") ? 0.2 : 1);
        }
        if (controls.empty() || !Chance(std::accumulate(weights.begin(), weights.end(), 0.0))) {
            return;
        }
        SceneObject& control =
            *controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_Random)];
        Note(control.Path());
        controlsUsed.insert(control.Path());
        const Vec2 place = ToPlace(Sight::PointOn(control).value());
        if (Chance(0.15)) {
            m_Visitor.Drag(place, place + (Anywhere() - 0.5F) * 0.3F);
            return;
        }
        for (int taps = Chance(0.15) ? 3 : 1; taps > 0; --taps) {
            m_Visitor.ClickAt(place);
        }
    }

    void Type() {
        constexpr const char* kTexts[] = {"铜鼓", "山",  "福寿安康吉祥如意", "abc 123", "<color=red>{0}", "😀",
                                          "\n",   "\xFF"};
        Note("type");
        m_Visitor.Type(kTexts[Below(std::size(kTexts))]);
        if (Chance(0.3)) {
            m_Visitor.Press(Chance(0.5) ? Key::Backspace : Key::Enter);
        }
    }

    void Pinch() {
        Note("pinch");
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            for (const std::int64_t finger : {1, 2}) {
                Input::Get().Push(TouchEvent{finger, phase, Anywhere() * Screen::Size()});
            }
            m_Visitor.StepFrame();
        }
    }

    void UpsetTheService() {
        constexpr const char* kFaults[] = {"error-page", "malformed", "empty", "reset", "short-body", "corrupt-body"};
        const char* fault = kFaults[Below(std::size(kFaults))];
        Note(std::string("service: ") + fault);
        m_App.server.ClearFaults();
        if (Chance(0.5)) {
            m_App.server.Fail("/", ::Service::FaultNamed(fault), 1 + Below(8));
        }
    }

    AppUnderTest& m_App;
    Visitor& m_Visitor;
    Vec2 m_Card;
    std::mt19937 m_Random;
};

class RandomVisitorTest : public testing::TestWithParam<const char*> {};

TEST_P(RandomVisitorTest, MeetsNoErrorAndCanAlwaysLeave) {
    const int frames = Setting("LANTERNVALE_ABUSE_FRAMES", 10'000);
    const int seed = Setting("LANTERNVALE_ABUSE_SEED", 1);
    Log::SetPrintLevel(Log::Level::Error);
    AppUnderTest app;
    for (const char* text : kServiceFailures) {
        app.visitor.AllowError(text);
    }
    RandomVisitor visitor(app, {0.5F, GetParam() == std::string_view("drum") ? 0.4F : 0.75F}, seed);
    try {
        while (app.visitor.FrameCount() < frames) {
            visitor.Visit(std::min<std::int64_t>(25'000, frames - app.visitor.FrameCount()));
        }
        app.Quit();
    } catch (const Base::Error& error) {
        FAIL() << "seed " << seed << ", frame " << app.visitor.FrameCount() << ": " << error.what() << "\nafter:\n"
               << Base::Text::Join(std::vector(visitor.trail.begin(), visitor.trail.end()), "\n") << "\n"
               << (Runtime::Exists() ? Sight::Dump() : "");
    }
    std::printf("%zu different controls were used, and %d screens with nothing to touch were left\n",
                visitor.controlsUsed.size(), visitor.emptyScreensLeft);
}

INSTANTIATE_TEST_SUITE_P(Abuse, RandomVisitorTest, testing::Values("drum", "battle"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace Testing
