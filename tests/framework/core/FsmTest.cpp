/*
 * Checks the life of state machines: starting, changing, pausing and destroying them, also from
 * inside their own hooks. The states write each hook to the trace as letter and name, such as
 * "a.enter", and planted reactions call back into the machine or its manager at that very step.
 * The fixture offers one machine named "main" with states A and B, not yet started.
 */
#include "framework/core/fsm/IFsmManager.h"
#include "tests/framework/core/CoreTest.h"

namespace Testing {
namespace {

using namespace ZellFramework;

struct Owner : Base::Object {};

template <char Name>
struct State : FsmState<Owner> {
    void OnEnter() override { Note("enter"); }
    void OnUpdate(float, float) override {
        Note("tick");
        ++ticks;
    }
    void OnLeave(bool isShutdown) override { Note(isShutdown ? "end" : "leave"); }
    void OnDestroy() override { Note("destroy"); }
    // The parentheses join the dot to the string first; without them, the letter would be added to
    // a pointer as a number.
    static void Note(const std::string& hook) { trace.Note(Name + ("." + hook)); }
    int ticks = 0;
};
using A = State<'a'>;
using B = State<'b'>;
using C = State<'c'>;

class FsmTest : public CoreTest {
protected:
    Owner owner;
    IFsmManager& fsms = *ZellFacade::GetManager<IFsmManager>();
    Base::Ref<IFsm<Owner>> fsm = fsms.CreateFsm("main", &owner, MakeStates<Owner, A, B>());
};

TEST_F(FsmTest, ChangesAreImmediateAndReentrant) {
    // Changes state while Start is still entering A, so B is already current when Start returns.
    trace.Once("a.enter", [&] { fsm->GetState<A>()->ChangeState<B>(); });
    fsm->Start<A>();
    // The state's clock counts the first value, 2, and not the real seconds. The Frame during the
    // pause adds nothing, so it still reads 2.
    Frame(2, 5);
    fsm->Pause();
    Frame(2, 5);
    fsm->Resume();
    EXPECT_EQ(fsm->CurrentStateTime(), 2);
    // Changing to the current state is a real change: B is left and entered again, and its time
    // returns to 0.
    fsm->ChangeState<B>();
    EXPECT_EQ(fsm->CurrentStateTime(), 0);
    EXPECT_EQ(trace.Take(), "a.enter a.leave b.enter b.tick b.leave b.enter");
}

TEST_F(FsmTest, AStateMayDestroyMachinesFromInsideTheTick) {
    fsms.CreateFsm(&owner, MakeStates<Owner, C>())->Start<C>();
    fsm->Start<A>();
    trace.Take();
    // The running machine and one whose turn has not come are destroyed inside the tick, so c ends
    // without having ticked. The new "main" differs in address because the old machine lives on
    // until the Frame flushes releases.
    trace.Once("a.tick", [&] {
        EXPECT_TRUE(fsms.DestroyFsm(fsm));
        EXPECT_TRUE(fsms.DestroyFsm<Owner>());
        EXPECT_NE(fsms.CreateFsm("main", &owner, MakeStates<Owner, C>()), fsm.Get());
        EXPECT_TRUE(fsm->IsDestroyed());
    });
    // The machine is already being destroyed here, so a second request reports false instead of
    // running the hooks twice.
    trace.Once("a.end", [&] { EXPECT_FALSE(fsms.DestroyFsm(fsm)); });
    Frame();
    EXPECT_EQ(trace.Take(), "a.tick a.end a.destroy b.destroy c.end c.destroy");
    EXPECT_FALSE(fsm);
}

TEST_F(FsmTest, AMachineDestroyedWhileLeavingEntersNothing) {
    fsm->Start<A>();
    // ChangeState has to notice, after A's leave hook, that its machine is gone, and stop before
    // entering B.
    trace.Once("a.leave", [&] { fsms.DestroyFsm(fsm); });
    fsm->ChangeState<B>();
    EXPECT_THAT(trace.Take(), testing::Not(testing::HasSubstr("b.enter")));
    EXPECT_FALSE(fsm->IsRunning());
}

TEST_F(FsmTest, StatesServeAnotherMachineAfterwards) {
    const FsmStates<Owner> states = MakeStates<Owner, A, B>();
    fsms.DestroyFsm(fsms.CreateFsm(&owner, states));
    IFsm<Owner>* second = fsms.CreateFsm(&owner, states);
    // Lets the destroyed first machine go while the second already holds the same states. Its end
    // must not detach them, as the change through states[0] has to reach the second machine.
    Frame();
    second->Start<A>();
    states[0]->ChangeState(Base::Type::Of<B>());
    EXPECT_EQ(second->CurrentState(), states[1].get());
}

TEST_F(FsmTest, TheMachineOwnsItsVariables) {
    fsm->SetData<VarInt32>("story", 1);
    fsm->SetData<VarInt32>("story", fsm->GetValue<VarInt32>("story") + 1);
    EXPECT_EQ(fsm->GetData("story")->ToString(), "2");
    // The second SetData replaced the first variable, which went back to the pool, so one is in
    // use.
    EXPECT_EQ(PoolInfo<VarInt32>().UsingReferenceCount, 1);
    // For a name that holds another type, GetData answers null while GetValue throws.
    EXPECT_EQ(fsm->GetData<VarBool>("story"), nullptr);
    EXPECT_REFUSED(fsm->GetValue<VarBool>("story"), "has no bool named 'story'");
    EXPECT_EQ(VarString::Create({})->ToString(), "<Null>");

    auto list = std::make_shared<std::vector<int>>();
    fsm->SetData<VarObject<std::vector<int>>>("list", list);
    EXPECT_TRUE(fsm->RemoveData("story"));
    EXPECT_FALSE(fsm->HasData("story"));
    fsms.DestroyFsm(fsm);
    // Destroying the machine released its variable's share of the list, which leaves the one held
    // here.
    EXPECT_EQ(list.use_count(), 1);
}

TEST_F(FsmTest, RefusesMisuse) {
    EXPECT_REFUSED(fsms.CreateFsm("main", &owner, MakeStates<Owner, A>()), "Owner.main' 已存在");
    EXPECT_REFUSED(fsms.CreateFsm(&owner, MakeStates<Owner, A, A>()), "已存在");
    EXPECT_EQ(trace.Take(), "") << "a machine that could not be made runs no hook of its states";
    EXPECT_EQ(fsms.Count(), 1);
    // Before Start there is no current state to leave, so the change is refused.
    EXPECT_REFUSED(fsm->ChangeState<A>(), "当前状态为null");
    EXPECT_REFUSED(fsm->Start<C>(), "无法启动");
    EXPECT_REFUSED(fsm->Start<Owner>(), "继承自FsmState<T>类");
    fsm->Start<A>();
    EXPECT_REFUSED(fsm->Start<A>(), "无法重复启动");
    EXPECT_REFUSED(fsm->ChangeState<C>(), "无法切换至不存在的状态");
    // A refused change leaves the machine in the state it was in.
    EXPECT_EQ(fsm->CurrentState(), fsm->GetState<A>());
    EXPECT_REFUSED(fsm->HasData(""), "数据名称为空");
}

} // namespace
} // namespace Testing
