/*
 * Checks how object pools hand out, take back and release objects by use, capacity, priority and
 * age. Add registers an idle object whose last use can be set back by hours, so expiry is tested
 * without waiting. Objects note their release with "~", or with "!" when the pool shuts down, and
 * the trace shows who went and in which order.
 */
#include "base/Format.h"
#include "framework/core/objectpool/IObjectPoolManager.h"
#include "tests/framework/core/CoreTest.h"

namespace Testing {
namespace {

using namespace ZellFramework;
using namespace std::chrono_literals;

struct Thing : BaseObject {
    using BaseObject::Initialize;
    [[nodiscard]] bool CustomCanReleaseFlag() const override { return !isHeldBack; }
    void OnUnspawn() override { trace.Note("unspawn"); }
    void Release(bool isShutdown) override { trace.Note((isShutdown ? "!" : "~") + Name()); }
    bool isHeldBack = false;
};

class ObjectPoolTest : public CoreTest {
protected:
    Thing& Add(const char* name, std::chrono::hours age = 0h, int priority = 0,
               const Base::UserData& target = Base::UserData::Box(0)) {
        Pooled<Thing> thing = ReferencePool::Acquire<Thing>();
        // Taken before the move that empties the handle. It stays usable as long as the pool keeps
        // the object.
        Thing& added = *thing;
        added.Initialize(name, target, false, priority);
        // Done before registering, so the pool sees the set-back age from the start.
        added.SetLastUseTime(added.LastUseTime() - age);
        pool->Register(std::move(thing), false);
        return added;
    }

    IObjectPoolManager& pools = *ZellFacade::GetManager<IObjectPoolManager>();
    IObjectPool<Thing>* pool = pools.CreateSingleSpawnObjectPool<Thing>();
};

TEST_F(ObjectPoolTest, HandsOutOnceOrManyTimes) {
    Thing& thing = Add("a");
    EXPECT_EQ(pool->Spawn("a"), &thing);
    EXPECT_EQ(pool->Spawn("a"), nullptr);
    pool->Unspawn(thing.Target());
    // The object was already given back, so its count would fall below 0. The refusal comes before
    // the hook, as the single "unspawn" in the trace shows.
    EXPECT_REFUSED(pool->Unspawn(&thing), "对象 'a' 获取数值小于0");
    EXPECT_EQ(trace.Take(), "unspawn");
    EXPECT_EQ(pool->Spawn("a"), &thing);
    EXPECT_FALSE(pool->ReleaseObject(&thing));
    // Its target was never registered, and the error message spells out its address in
    // hexadecimal.
    const Base::UserData stranger = Base::UserData::Box(1);
    const std::string unknown =
        Base::Format("对象池无法找到指定要回收的对象 'Testing.Thing',对象类型 'int', 对象 '0x{0:x}'",
                     reinterpret_cast<std::uintptr_t>(stranger.Address()));
    EXPECT_REFUSED(pool->Unspawn(stranger), unknown);
    EXPECT_REFUSED(pool->SetLocked(stranger, true), unknown);
    EXPECT_REFUSED(pool->SetPriority(stranger, 1), unknown);

    EXPECT_REFUSED(pools.CreateMultiSpawnObjectPool<Thing>(), "已经存在同名同类型对象池");
    // A second pool for the same type needs another name. In this one a spawned object can be
    // handed out again, so both calls return b and its count is 2.
    pool = pools.CreateMultiSpawnObjectPool<Thing>({.name = "many"});
    Add("b");
    EXPECT_EQ(pool->Spawn("b"), pool->Spawn("b"));
    EXPECT_EQ(pool->GetAllObjectInfos().at(0).SpawnCount, 2);
}

TEST_F(ObjectPoolTest, APoolOfARunTimeTypeKeepsToThatType) {
    struct Special : Thing {};
    const Base::Type type = Base::Type::Of<Special>();
    IObjectPool<BaseObject>* specials = pools.CreateSingleSpawnObjectPool(type);
    EXPECT_EQ(pools.GetObjectPool(type), specials);

    Pooled<Special> special = ReferencePool::Acquire<Special>();
    special->Initialize("a", Base::UserData::Box(0));
    specials->Register(std::move(special), false);
    EXPECT_NE(specials->Spawn("a"), nullptr);
    // The pool is reached through the BaseObject interface, so the compiler accepts a Thing; the
    // check for Special happens at run time.
    EXPECT_REFUSED(specials->Register(ReferencePool::Acquire<Thing>(), false), "takes no");
    EXPECT_REFUSED(pools.CreateMultiSpawnObjectPool(Base::Type::Of<int>()), "无效");
}

TEST_F(ObjectPoolTest, OverCapacityTheLowestPriorityGoesFirstThenTheLeastRecentlyUsed) {
    Add("new", 1h);
    Add("old", 2h);
    Add("low", 0h, -1);
    Add("high", 9h, 1);
    // Two of four must go. Low has the lowest priority, though it was just used; of the two at
    // priority 0, old was idle for 2 hours against 1. High stays despite its 9 hours.
    pool->SetCapacity(2);
    EXPECT_EQ(trace.Take(), "~low ~old");
    // A newcomer gets no grace: it makes three objects, ranks lowest and is released at once.
    Add("lowest", 0h, -5);
    EXPECT_EQ(trace.Take(), "~lowest");
}

TEST_F(ObjectPoolTest, ExpiredObjectsGoAtTheIntervalEvenUnderCapacity) {
    Add("forever", 100'000h);
    // An expiry far beyond any clock range must count as no expiry, so "forever" stays.
    pool->SetExpireTime(1e30F);
    pool = pools.CreateSingleSpawnObjectPool<Thing>({.name = "brief", .expireTime = 7200});
    Add("stale", 3h);
    Add("fresh", 1h);
    // The interval runs on real seconds: 9999 of game time do nothing, and 7199 real seconds fall
    // one short of 7200. The next second sets off the check, where 3 hours is past the limit and 1
    // hour is not.
    Frame(9999, 7199);
    EXPECT_EQ(trace.Take(), "");
    Frame(0, 1);
    EXPECT_EQ(trace.Take(), "~stale");
}

TEST_F(ObjectPoolTest, OnlyAShutdownTakesWhatIsLockedHeldBackOrInUse) {
    pool->SetLocked(Add("locked").Target(), true);
    Add("held").isHeldBack = true;
    Thing& used = Add("used");
    Add("idle");
    ASSERT_TRUE(pool->Spawn("used"));
    pools.ReleaseAllUnused();
    EXPECT_EQ(trace.Take(), "~idle");

    // Gives an object back in the middle of the shutdown. No "unspawn" follows, and "used" is
    // still released once.
    trace.Once("!held", [&, target = used.Target()] { pool->Unspawn(target); });
    // The throw must not keep the other objects from being released, nor escape from
    // DestroyObjectPool.
    trace.ThrowAt("!locked");
    EXPECT_TRUE(pools.DestroyObjectPool(pool));
    EXPECT_EQ(trace.Take(), "!locked !held !used");
}

TEST_F(ObjectPoolTest, AReleaseMayReenterThePool) {
    Add("a");
    Thing& b = Add("b");
    Add("c");
    // Changes the pool while it is walking its objects: b must not be released twice, c is in use
    // by the time its turn comes, and "reborn" is too late for this pass. That leaves c and
    // "reborn".
    trace.Once("~a", [&] {
        pool->ReleaseObject(&b);
        Add("reborn");
        ASSERT_TRUE(pool->Spawn("c"));
    });
    pool->ReleaseAllUnused();
    EXPECT_EQ(trace.Take(), "~a ~b");
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ObjectPoolTest, ATargetThatHasGoneIsNotHandedOutNorMistakenForItsSuccessor) {
    std::optional<Base::Object> target(std::in_place);
    Add("first", 0h, 0, &*target);
    // Destroys the first target and builds another at the same address, so the address alone
    // cannot tell them apart.
    target.emplace();
    EXPECT_EQ(pool->Spawn("first"), nullptr);
    Add("second", 0h, 0, &*target);
    ASSERT_TRUE(pool->Spawn("second"));
    pool->ReleaseAllUnused();
    // Must find "second", whose target is alive, and give it back.
    pool->Unspawn(&*target);
    EXPECT_EQ(trace.Take(), "~first unspawn");
}

} // namespace
} // namespace Testing
