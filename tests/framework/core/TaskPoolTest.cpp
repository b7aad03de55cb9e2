/*
 * Drives a TaskPool through two recording agents and checks in what order tasks start, tick, wait
 * and leave. A Worker writes its starts and ticks, with the task's serial id, into the shared
 * trace; Tick updates the pool once and takes what was written, so an expected string is the full
 * history of that update. Callbacks planted with Once or ThrowAt run inside a hook, which lets a
 * test change the pool in the middle of an update.
 */
#include "framework/core/task/TaskPool.h"

#include "tests/framework/core/CoreTest.h"

namespace Testing {
namespace {

using namespace ZellFramework;

struct Job : BaseTask {
    using BaseTask::Initialize;
    StartTaskStatus answer = StartTaskStatus::CanResume;
};

struct Worker : ITaskAgent<Job> {
    [[nodiscard]] Job* Task() const override { return job; }
    void Initialize() override {}
    void Update(float, float) override { Note("tick"); }
    void Shutdown() override { trace.Note("shutdown"); }
    StartTaskStatus Start(Job& task) override {
        job = &task;
        Note("start");
        // The "start" note may have run a planted callback that removes this very task. Ids here
        // begin at 1, so a zero would mean it was reset while Start was still using it.
        EXPECT_NE(task.SerialId(), 0) << "the task was cleared under its agent";
        return task.answer;
    }
    void Reset() override { job = nullptr; }
    // Reads the id through job, so it needs a task in hand; Shutdown writes to the trace directly,
    // since job is null on an idle agent.
    void Note(const std::string& hook) const { trace.Note(hook + std::to_string(job->SerialId())); }
    Job* job = nullptr;
};

class TaskPoolTest : public CoreTest {
protected:
    TaskPoolTest() {
        pool.AddAgent(std::make_shared<Worker>());
        pool.AddAgent(std::make_shared<Worker>());
    }

    void TearDown() override {
        pool.Shutdown();
        CoreTest::TearDown();
    }

    // The reference is taken before the pool becomes the owner, and is usable only while the pool
    // keeps the task.
    Job& Add(int id, int priority = 0, StartTaskStatus answer = StartTaskStatus::CanResume, const char* tag = "") {
        Pooled<Job> job = ReferencePool::Acquire<Job>();
        Job& added = *job;
        added.Initialize(id, tag, priority, nullptr);
        added.answer = answer;
        pool.AddTask(std::move(job));
        return added;
    }

    std::string Tick() {
        pool.Update(0, 0);
        return trace.Take();
    }

    TaskPool<Job> pool;
};

TEST_F(TaskPoolTest, RunsByPriorityThenArrivalAndRefillsInTheSameTick) {
    Add(1);
    Job& second = Add(2, 5);
    Add(3);
    Add(4, 5);
    EXPECT_EQ(Tick(), "start2 start4");
    second.SetDone(true);
    EXPECT_EQ(pool.GetTaskInfo(2).Status(), TaskStatus::Done);
    EXPECT_EQ(pool.GetTaskInfo(3).Status(), TaskStatus::Todo);
    pool.SetPaused(true);
    EXPECT_EQ(Tick(), "");
    pool.SetPaused(false);
    // The agent of task 2 is freed and refilled within this update: 4 ticks on, and 1 starts ahead
    // of 3 because it arrived first.
    EXPECT_EQ(Tick(), "tick4 start1");
    EXPECT_REFUSED(pool.GetTaskInfo(2).SerialId(), "该任务信息无效");

    pool.Shutdown();
    EXPECT_EQ(trace.Take(), "shutdown shutdown");
    EXPECT_EQ(PoolInfo<Job>().UsingReferenceCount, 0);
}

TEST_F(TaskPoolTest, OnlyATaskThatHasToWaitIsOfferedAgain) {
    Add(1, 0, StartTaskStatus::HasToWait);
    Add(2, 0, StartTaskStatus::Done);
    Add(3, 0, StartTaskStatus::UnknownError);
    Add(4, 0, StartTaskStatus::CanResume, "tag");
    EXPECT_EQ(Tick(), "start1 start2 start3 start4");
    Add(5, 0, StartTaskStatus::HasToWait, "tag");
    // Tasks 2 and 3 were dropped after their first answer, 4 holds one agent, and 1 and 5 take
    // turns at the other. The tag then matches the running 4 and the waiting 5, hence two
    // removals.
    EXPECT_EQ(Tick(), "tick4 start1 start5");
    EXPECT_EQ(pool.RemoveTasks("tag"), 2);
    EXPECT_EQ(pool.FreeAgentCount(), 2);
}

TEST_F(TaskPoolTest, ATaskQueuedBehindTheNextInLineStartsInTheSameTick) {
    Add(1, 0, StartTaskStatus::Done);
    Add(2, 0, StartTaskStatus::Done);
    trace.Once("start1", [&] { Add(3, 0, StartTaskStatus::Done); });
    // Ahead of the task that is next in line, it waits for the next tick.
    trace.Once("start2", [&] { Add(4, 5); });
    EXPECT_EQ(Tick(), "start1 start2 start3");
    EXPECT_EQ(Tick(), "start4");
}

TEST_F(TaskPoolTest, CallbacksMayAddAndRemoveTasksAndThrow) {
    for (int id = 1; id <= 4; ++id) {
        Add(id);
    }
    trace.Once("start1", [&] { pool.RemoveTask(1), pool.RemoveTask(2), Add(5); });
    EXPECT_EQ(Tick(), "start1 start3 start4");
    trace.Once("tick3", [&] { pool.RemoveTask(4); });
    trace.ThrowAt("start5");
    EXPECT_REFUSED(Tick(), "boom");
    // The throw skipped Take in the tick before, so its "tick3 start5" is still in the trace and
    // this tick adds "tick3". Task 5 is gone, leaving task 3 on one agent.
    EXPECT_EQ(Tick(), "tick3 start5 tick3");
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    EXPECT_EQ(PoolInfo<Job>().UsingReferenceCount, 1);
}

} // namespace
} // namespace Testing
