/*
 * Checks the state machine that a unit gets when it is added to an object: which state it starts
 * in, how a requested kind is matched, and when the machine disappears. The machines are
 * registered with the framework, so the app is launched to its home page before any unit exists.
 * The small unit classes vary one thing each: the default states, a set of their own, or no
 * machine at all.
 */
#include "app/ui/unit/BaseUnit.h"

#include "app/shell/services/GameFacade.h"
#include "engine/scene/Scenes.h"
#include "framework/host/FsmComp.h"
#include "tests/journeys/player/AppUnderTest.h"

#include <gmock/gmock.h>

namespace GM {
namespace {

using Base::Type;

class PlainUnit : public BaseUnit {
public:
    // Needs a machine with a current state; it must not be called on a unit that has none.
    [[nodiscard]] Type State() const { return m_UnitStateFsm->CurrentState()->GetType(); }
};

class Lamp final : public PlainUnit {
public:
    int timesLit = 0;

private:
    void CreateUnitStates() override;
};

class Lit final : public SelectUnitState<Lamp> {
    void OnEnter() override { ++Owner->timesLit; }
};

// Defined after Lit because the list needs the complete type. It has no drag state, and the
// default one comes first although the unit starts idle.
void Lamp::CreateUnitStates() {
    m_UnitStates = ZellFramework::MakeStates<BaseUnit, DefaultUnitState, Lit, IdleUnitState<Lamp>>();
}

class Unstarted final : public BaseUnit {
    // Leaves out the base's work on creation, so the unit never gets its machine.
    void OnCreate() override {}
};

class BaseUnitTest : public testing::Test {
protected:
    void SetUp() override {
        app.LaunchToHomePage();
        object = Engine::SceneObject::Create("Stand");
    }

    /// Units that are still there outlive the framework, which must log no error.
    void TearDown() override { app.Quit(); }

    Testing::AppUnderTest app;
    Base::Ref<Engine::SceneObject> object;
};

TEST_F(BaseUnitTest, StatesAreFoundByKindAndTheDefaultStandsInForAMissingOne) {
    Lamp& lamp = *object->Add<Lamp>();
    EXPECT_EQ(lamp.State(), Type::Of<IdleUnitState<Lamp>>());

    // Asks for SelectUnitState<> and gets Lit, which derives from SelectUnitState<Lamp>: the kind
    // decides, not the exact type.
    lamp.ChangeUnitState<SelectUnitState<>>();
    EXPECT_EQ(lamp.State(), Type::Of<Lit>());
    EXPECT_EQ(lamp.timesLit, 1);

    lamp.ChangeUnitState<DragUnitState<>>();
    EXPECT_EQ(lamp.State(), Type::Of<DefaultUnitState>());
    app.visitor.WaitLog("找不到对应的状态,使用默认状态");
}

TEST_F(BaseUnitTest, EachUnitHasAMachineOfItsOwnThatGoesWithIt) {
    const std::size_t before = GameFacade::Fsm()->GetAllFsms().size();
    EXPECT_EQ(object->Add<PlainUnit>()->State(), Type::Of<DefaultUnitState>());
    // A second unit on the same object, so the count shows one machine for each unit and not for
    // each object.
    object->Add<PlainUnit>();
    EXPECT_EQ(GameFacade::Fsm()->GetAllFsms().size(), before + 2);

    Engine::Destroy(object);
    // Destruction takes effect with the frame, so the count is read only after this step.
    app.visitor.StepFrame();
    EXPECT_EQ(GameFacade::Fsm()->GetAllFsms().size(), before);
}

TEST_F(BaseUnitTest, AChangeWithoutAMachineNamesTheObject) {
    EXPECT_THAT([&] { object->Add<Unstarted>()->ChangeUnitState<IdleUnitState<>>(); },
                testing::ThrowsMessage<Base::Error>("Stand 未创建有状态机"));
}

} // namespace
} // namespace GM
