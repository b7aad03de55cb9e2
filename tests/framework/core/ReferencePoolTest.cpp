/*
 * Checks that the reference pool reuses cleared instances, counts them correctly and never lends
 * one to two owners. The pool is shared by the whole process, so the exact counts rely on the
 * fixture clearing it after each test.
 */
#include "base/Ref.h"
#include "tests/framework/core/CoreTest.h"

#include <thread>

namespace Testing {
namespace {

using namespace ZellFramework;
using ReferencePoolTest = CoreTest;

struct Record : IReference {
    // Assigning a fresh value also lets go of `inner`, which sends the nested record back to the
    // pool.
    void Clear() override { *this = {}; }
    int value = 0;
    Pooled<Record> inner;
};

TEST_F(ReferencePoolTest, ReusesTheOldestClearedInstanceAndEndsItsHandles) {
    Pooled<Record> outer = ReferencePool::Acquire<Record>();
    outer->inner = ReferencePool::Acquire<Record>();
    outer->inner->value = 7;
    const Record* oldest = outer->inner.get();
    const Base::Ref<Record> handle = outer->inner.get();
    // Clearing the outer record returns the inner one first, which makes it the oldest and the
    // next to be handed out.
    outer.reset();

    const Pooled<Record> again = ReferencePool::Acquire<Record>();
    EXPECT_EQ(again.get(), oldest);
    EXPECT_EQ(again->value, 0);
    EXPECT_FALSE(handle);

    ReferencePool::Add<Record>(2);
    ReferencePool::Remove<Record>(10);
    // Three acquires, two releases. Two instances were made on demand and two by Add, so 4 were
    // added; Remove asked for 10 but found 3 idle. That leaves 0 idle and 1 in use.
    EXPECT_THAT(PoolInfo<Record>(), testing::FieldsAre(Base::Type::Of<Record>(), 0, 1, 3, 2, 4, 3));
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
}

TEST_F(ReferencePoolTest, ASecondReleaseNeverGivesAnInstanceTwoOwners) {
    Record* record = ReferencePool::Acquire<Record>().release();
    ReferencePool::Release(record);
    // Without strict checks the second release is ignored, so the record is idle once and not
    // twice.
    ReferencePool::Release(record);
    EXPECT_EQ(PoolInfo<Record>().UnusedReferenceCount, 1);
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_REFUSED(ReferencePool::Release(record), "引用已被释放");
    Record stranger;
    EXPECT_REFUSED(ReferencePool::Release(&stranger), "did not come from the reference pool");
}

TEST_F(ReferencePoolTest, ChecksTypesThatAreGivenAtRunTime) {
    // Makes Record known by its run-time type, together with the base that the pool asks for.
    Base::TypeRegistry::Register<Record, IReference>();
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_EQ(ReferencePool::Acquire(Base::Type::Of<Record>())->GetType(), Base::Type::Of<Record>());
    EXPECT_REFUSED(ReferencePool::Acquire(Base::Type()), "引用类型为null");
    EXPECT_REFUSED(ReferencePool::Acquire(Base::Type::Of<IReference>()), "抽象类");
    EXPECT_REFUSED(ReferencePool::Acquire(Base::Type::Of<Base::Object>()), "未直接或间接实现IReference");
}

TEST_F(ReferencePoolTest, ThreadsNeverShareAnInstance) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 5000;
    std::atomic<int> dirty = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                for (int round = 0; round < kRounds; ++round) {
                    // The handle is a temporary, so the record goes back within this statement. A
                    // cleared record that no other thread holds reads 0 before the increment, so
                    // any other sum means it was shared or not cleared.
                    dirty += ReferencePool::Acquire<Record>()->value++;
                }
            });
        }
    }
    EXPECT_EQ(dirty, 0);
    EXPECT_EQ(PoolInfo<Record>().ReleaseReferenceCount, kThreads * kRounds);
    // Each thread holds at most one record at a time, so no more than four ever have to be made.
    EXPECT_LE(PoolInfo<Record>().AddReferenceCount, kThreads);
}

} // namespace
} // namespace Testing
