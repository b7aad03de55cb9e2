/*
 * Exercises signals, which call a list of handlers in order, and the delegates that wrap single
 * functions. A handler is known by its object and method together, and belongs to its owner's
 * life. The harder cases change or destroy the signal from within a handler; the listeners'
 * recorded text shows who was called, and when.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

#include <string>

namespace Base {
namespace {

struct Listener : Object {
    void A(int n) { heard += "A" + std::to_string(n); }
    void B(int n) { heard += "B" + std::to_string(n); }
    std::string heard;
};

TEST(Signal, KnowsAHandlerByObjectAndMethod) {
    Listener one;
    Listener two;
    Signal<int> signal;
    EXPECT_TRUE(signal.Add(&one, &Listener::A));
    EXPECT_FALSE(signal.Add(&one, &Listener::A));
    EXPECT_TRUE(signal.Add(&one, &Listener::B));
    EXPECT_TRUE(signal.Add(&two, &Listener::A));
    signal.Raise(1);
    EXPECT_TRUE(signal.Remove(&one, &Listener::A));
    // This pair was never added; the same method on the other object doesn't count.
    EXPECT_FALSE(signal.Remove(&two, &Listener::B));
    signal.Raise(2);
    signal.RemoveAll(&one);
    signal.Raise(3);
    EXPECT_EQ(one.heard, "A1B1B2");
    EXPECT_EQ(two.heard, "A1A2A3");
}

TEST(Signal, HandlersMayChangeTheListWhileItIsRaised) {
    Listener listener;
    Listener editor;
    Signal<int> signal;
    // Runs first, so A is removed before its turn, and B, added during the raise, waits for the
    // next one. That leaves "B2" alone.
    signal.Add(&editor, [&, text = std::string(100, 'x')](int) {
        signal.RemoveAll(&editor);
        signal.Remove(&listener, &Listener::A);
        signal.Add(&listener, &Listener::B);
        editor.heard = text; // The closure outlives its own removal.
    });
    signal.Add(&listener, &Listener::A);
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_EQ(listener.heard, "B2");
    EXPECT_EQ(editor.heard.size(), 100U);
}

TEST(Signal, DestroyingItEndsTheRaise) {
    Listener listener;
    auto signal = std::make_unique<Signal<int>>();
    // Destroys the signal that is calling it, and A is then never reached.
    signal->Add([&](int) { signal.reset(); });
    signal->Add(&listener, &Listener::A);
    signal->Raise(1);
    EXPECT_EQ(listener.heard, "");
}

TEST(Signal, SkipsHandlersWhoseOwnerIsGoneEvenWhenItsMemoryIsReused) {
    std::optional<Listener> listener(std::in_place);
    Signal<int> signal;
    signal.Add(&*listener, &Listener::A);
    signal.Add(&*listener, [](int) { FAIL(); });
    // Builds a new listener at the same address, so the address alone can't tell the old owner
    // from the new.
    listener.emplace();
    EXPECT_TRUE(signal.IsEmpty());
    EXPECT_TRUE(signal.Add(&*listener, &Listener::A));
    signal.Raise(1);
    EXPECT_EQ(listener->heard, "A1");
}

int Twice(int n) {
    return 2 * n;
}

TEST(Delegate, ComparesFunctionsByAddressAndIsHarmlessWhenEmpty) {
    using Callback = Delegate<int(int)>;
    EXPECT_EQ(Callback(Twice), Callback(&Twice));
    EXPECT_EQ(Callback(Twice)(4), 8);
    EXPECT_NE(Callback(Twice), Callback());
    // With no function to call, the result is a zero value.
    EXPECT_EQ(Callback()(4), 0);
}

} // namespace
} // namespace Base
