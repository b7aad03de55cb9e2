/*
 * Checks when coroutines started on a component resume, how they end, and how errors leave them.
 * Routines note frame numbers or counts in variables of the test, which must outlive them because
 * they are held by reference. The tests step the runtime by fixed frames, so the expected numbers
 * are exact.
 */
#include "engine/scene/Time.h"
#include "tests/engine/scene/Probe.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using RoutineTest = SceneTest;
using Frames = std::vector<std::int64_t>;

Routine Inner(Frames& frames) {
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
}

Routine EveryWait(Frames& frames, const bool& go) {
    frames.push_back(Time::FrameCount());
    co_await Inner(frames);
    for (int i = 0; i < 2; ++i) {
        co_await EndOfFrame();
        frames.push_back(Time::FrameCount());
    }
    co_await Seconds(0);
    frames.push_back(Time::FrameCount());
    // At 1/60 s a frame, 0.09 s is 5.4 frames, so the wait that begins in frame 3 ends in frame 9.
    co_await Seconds(0.09);
    frames.push_back(Time::FrameCount());
    co_await Until([&] { return go; });
    frames.push_back(Time::FrameCount());
}

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    Frames frames;
    bool go = false;
    const RoutineHandle handle = AddProbe("a")->StartRoutine(EveryWait(frames, go));
    Step(20);
    go = true;
    EXPECT_TRUE(handle.IsRunning());
    Step();
    // The first end of frame falls in frame 1, where Inner finished, and the second in frame 2.
    // `go` is set after 20 steps, so the last entry is 21.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 3, 9, 21));
    EXPECT_FALSE(handle.IsRunning());
}

Routine Count(int& count, std::function<void()> each) {
    // The string lives in the coroutine's frame. Were that frame freed while the body still runs,
    // the size check below would read dead memory.
    for (const std::string local(64, 'x');;) {
        each();
        count += local.size() == 64 ? 1 : 0;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, ARoutineEndedFromInsideRunsOnToItsNextWait) {
    const std::function<void(Probe*)> endings[] = {
        [](Probe* probe) { probe->StopAllRoutines(); },
        [](Probe* probe) { probe->Owner().SetActive(false); },
        [](Probe* probe) { DestroyImmediate(&probe->Owner()); },
    };
    for (const auto& end : endings) {
        Probe* probe = AddProbe("a");
        probe->SetEnabled(false);
        int count = 0;
        // The ending runs in the third pass, when count is 2. That pass still adds its 1, and no
        // later one comes, hence 3.
        probe->StartRoutine(Count(count, [&] { count == 2 ? end(probe) : void(); }));
        Step(5);
        EXPECT_EQ(count, 3);
    }
}

Routine Nothing() {
    co_return;
}

Routine Fail() {
    co_await NextFrame();
    throw Base::Error("cracked");
}

Routine ManyThenFail() {
    // If each inner routine resumed its caller on top of the last call, this many would overflow
    // the stack.
    for (int i = 0; i < 200'000; ++i) {
        co_await Nothing();
    }
    co_await Fail();
    ADD_FAILURE();
}

TEST_F(RoutineTest, InnerRoutinesUseNoStackAndPassOnTheirErrors) {
    AddProbe("a")->StartRoutine(ManyThenFail());
    Step(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("cracked"));
}

TEST_F(RoutineTest, DelayedCallsKeepGameTimeAndDieWithTheirOwner) {
    std::string calls;
    Probe* kept = AddProbe("kept");
    Probe* doomed = AddProbe("doomed");
    kept->CallLater(0.5F, [&] { calls += "kept"; });
    kept->CallLater(0.5F, [&] { calls += "stopped"; }).Stop();
    doomed->CallLater(0.5F, [&] { calls += "doomed"; });
    // An inactive owner does not hold back a delayed call, while a destroyed one drops it.
    kept->Owner().SetActive(false);
    Destroy(doomed);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(calls, "");
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_EQ(calls, "kept");
}

} // namespace
} // namespace Testing
