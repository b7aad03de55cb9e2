/*
 * Checks how events are queued by Fire, delivered at the next Frame, or dispatched at once by
 * FireNow. Listeners write their name and the event's text to the shared trace, so the order of
 * calls can be compared as one string. Reactions planted in the trace change the handler table or
 * throw in the middle of a dispatch.
 */
#include "framework/core/event/EventManager.h"
#include "tests/framework/core/CoreTest.h"

#include <thread>

namespace Testing {
namespace {

using namespace ZellFramework;

struct Listener : Base::Object {
    explicit Listener(std::string label) : name(std::move(label)) {}
    void OnEvent(Base::Object*, const UIArgs& e) { trace.Note(name + e.testStr); }
    std::string name;
};

class EventTest : public CoreTest {
protected:
    void Listen(int id, std::initializer_list<Listener*> listeners) {
        for (Listener* listener : listeners) {
            events.Register(id, listener, &Listener::OnEvent);
        }
    }
    void Drop(int id, Listener& listener) { events.UnRegister(id, &listener, &Listener::OnEvent); }
    void Fire(int id, const char* text) { events.Fire(id, nullptr, UIArgs{text}); }

    IEventManager& events = *ZellFacade::GetManager<IEventManager>();
    Listener a{"a"};
    Listener b{"b"};
    Listener c{"c"};
};

TEST_F(EventTest, DeliversInOrderAtTheTickIncludingWhatHandlersFire) {
    Listen(1, {&a, &b});
    // Fired while the queue is being emptied, so "3" joins the end and is still delivered in the
    // same Frame, after "2".
    trace.Once("a1", [&] { Fire(1, "3"); });
    Fire(1, "1");
    Fire(9, "unheard");
    Fire(1, "2");
    EXPECT_EQ(trace.Take(), "");
    Frame();
    EXPECT_EQ(trace.Take(), "a1 b1 a2 b2 a3 b3");
    EXPECT_EQ(PoolInfo<PooledEventArgs<UIArgs>>().UsingReferenceCount, 0);
}

TEST_F(EventTest, HandlersMayChangeTheTableDuringADispatch) {
    // Each case runs `act` inside the step `at`, while event 1 is being dispatched to a, b and c.
    // A handler dropped before its turn is skipped. One dropped and added again moves to the end,
    // so it is heard twice if c is still to come, but not if c is already running.
    const struct {
        const char* at;
        std::function<void()> act;
        const char* expected;
    } cases[] = {
        {"a", [&] { Drop(1, a); }, "a b c"},
        {"a", [&] { Drop(1, b); }, "a c"},
        {"a", [&] { Drop(2, b); }, "a b c"},
        {"b", [&] { Drop(1, a), Drop(1, b), Drop(1, c), Listen(3, {&a, &c}); }, "a b"},
        {"b", [&] { Drop(1, a), Listen(1, {&a}); }, "a b c a"},
        {"c", [&] { Drop(1, a), Listen(1, {&a}); }, "a b c"},
        {"a", [&] { trace.Once("b!", [&] { events.UnRegisterAll(&b); }), events.FireNow(2, nullptr, UIArgs{"!"}); },
         "a b! c"},
    };
    for (const auto& [at, act, expected] : cases) {
        // Clears the registrations of the previous case, since registering the same handler twice
        // is refused.
        events.Pool().Shutdown();
        Listen(1, {&a, &b, &c});
        Listen(2, {&b});
        trace.Once(at, act);
        events.FireNow(1, nullptr, UIArgs());
        EXPECT_EQ(trace.Take(), expected);
    }
}

TEST_F(EventTest, ALambdaOutlivesItsOwnRemoval) {
    // Removes itself and then still reads its captured string, so the closure must live until the
    // call returns. The second event finds no handler, which leaves "x1".
    events.Register(1, &a, [this, kept = std::string(100, 'x')](Base::Object*, const BaseEventArgs& e) {
        events.UnRegisterAll(&a);
        trace.Note(kept.substr(99) + e.Cast<UIArgs>().testStr);
    });
    Fire(1, "1");
    Fire(1, "2");
    Frame();
    EXPECT_EQ(trace.Take(), "x1");
}

TEST_F(EventTest, AThrowingHandlerLeavesTheRestForTheNextTick) {
    Listen(1, {&a, &b});
    // The throw ends the delivery of the first event, so b never hears "1". The second event stays
    // queued, and the next Frame brings a2 and b2.
    trace.ThrowAt("a1");
    Fire(1, "1");
    Fire(1, "2");
    EXPECT_REFUSED(Frame(), "boom");
    Frame();
    EXPECT_EQ(trace.Take(), "a1 a2 b2");
}

TEST_F(EventTest, OwnersAndSendersMayGoBeforeTheTick) {
    auto doomed = std::make_unique<Listener>("doomed");
    Listen(1, {doomed.get()});
    events.Register(1,
                    [](Base::Object* sender, const UIArgs&) { trace.Note(sender != nullptr ? "sender" : "nobody"); });
    events.Fire(1, doomed.get(), UIArgs());
    // Destroying the listener ends its registration and turns the queued sender into null. The
    // lambda has no owner and stays, as the one handler counted.
    doomed.reset();
    Frame();
    EXPECT_EQ(trace.Take(), "nobody");
    EXPECT_EQ(events.GetEventHandlerCount(1), 1);
}

TEST_F(EventTest, RefusesMisuse) {
    Listen(1, {&a});
    EXPECT_REFUSED(Listen(1, {&a}), "该事件 '1' 不允许存在重复的处理函数");
    EXPECT_NO_THROW(Drop(1, b));
    EXPECT_REFUSED(events.FireNow(1, nullptr, 5), "takes ZellFramework.UIArgs");

    // In this mode an event takes one handler and firing without one is refused, until a default
    // handler is set to receive what has no handler of its own.
    EventPool strict(EventPoolMode::Default);
    strict.Register(1, {&a, &Listener::OnEvent});
    EXPECT_REFUSED(strict.Register(1, {&b, &Listener::OnEvent}), "不允许存在多个处理函数");
    EXPECT_REFUSED(strict.FireNow(2, nullptr, PooledEventArgs<UIArgs>::Create({})), "该事件 '2' 没有对应处理函数");
    strict.SetDefaultHandler({&c, &Listener::OnEvent});
    strict.FireNow(2, nullptr, PooledEventArgs<UIArgs>::Create({}));
    EXPECT_EQ(trace.Take(), "c");
}

TEST_F(EventTest, ThreadsFireWhileTheMainThreadTicks) {
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    std::array<int, kThreads> heard{};
    // Each thread numbers its events from 0, so comparing with the running count catches a lost,
    // doubled or reordered event. Handlers run inside Frame on the main thread, so the counts need
    // no lock.
    events.Register(1, [&](Base::Object*, const std::pair<int, int>& e) { EXPECT_EQ(heard.at(e.first)++, e.second); });
    const Base::Ref<Base::Object> sender = &a;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            for (int n = 0; n < kEach; ++n) {
                events.Fire(1, sender, std::pair(i, n));
            }
        });
        Frame();
    }
    // Destroying a jthread joins it, so the last Frame finds the events that are still queued and
    // no thread adds more.
    threads.clear();
    Frame();
    EXPECT_THAT(heard, testing::Each(kEach));
}

} // namespace
} // namespace Testing
