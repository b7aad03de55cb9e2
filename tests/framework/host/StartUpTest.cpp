/*
 * Boots the framework from a scene written as JSON and checks start, restart, quitting, bad
 * settings and helper creation. Load writes the scene, with one piece of text swapped, and loads
 * it at once; Step then runs the frames in which components start and the entrance procedure is
 * entered. Lobby records its stages in the shared trace, while warnings and errors are read from
 * the log. RunTimeFacade's component registry is shared too, so the test that loads repeatedly
 * shuts it down between loads.
 */
#include "base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "framework/core/Utility.h"
#include "framework/host/EventComp.h"
#include "framework/host/FacadeComp.h"
#include "framework/host/Helper.h"
#include "framework/host/ProcedureComp.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/host/Types.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/framework/Trace.h"

namespace Testing {

using namespace ZellFramework;
using namespace ZellStage::Runtime;

struct Lobby : BaseProcedure {
    void OnInit(ProcedureFsm* fsm) override {
        BaseProcedure::OnInit(fsm);
        trace.Note("init");
    }
    // The flag is set by the first tick, so "again" would appear if the state machine's data had
    // survived a restart.
    void OnEnter() override { trace.Note(performFsm->HasData("visited") ? "again" : "enter"); }
    void OnUpdate(float, float) override {
        performFsm->SetData<VarBool>("visited", true);
        trace.Note("tick");
    }
    void OnLeave(bool isShutdown) override { trace.Note(isShutdown ? "end" : "leave"); }
};

struct LateComp : BaseComp {
    // Leaves out the base call, so the component has started but does not count as ready until
    // BecomeReady makes that call.
    void OnStart() override { trace.Note("start"); }
    void BecomeReady() { BaseComp::OnStart(); }
};

namespace {

class StartUpTest : public EngineTest {
protected:
    StartUpTest() {
        // The trace is shared between tests, so it is emptied before any hook can write.
        trace = {};
        RegisterHostTypes();
        Base::TypeRegistry::Register<Lobby, LateComp>();
    }

    /// The first scene, with one piece of its text replaced.
    void Load(std::string_view from = "MORE", std::string_view to = "MORE") {
        // The marker MORE is not valid JSON. By default it is replaced with itself here, and
        // whatever is left of it is removed before the file is written.
        const std::string scene = Base::Text::Replace(R"({"objects": [{"name": "Framework", "components": {
            "FacadeComp": {"offLineMode": true}, "EventComp": {}, "FsmComp": {}, "ObjectPoolComp": {}, "ReferencePoolComp": {},
            "ProcedureComp": {"availableProcedureTypeNames": ["Testing.Lobby"], "entranceProcedureTypeName": "Testing.Lobby"}
            MORE}}]})",
                                                      from, to);
        Engine::Scenes::LoadNow(WriteAsset("Assets/First.scene", Base::Text::Replace(scene, "MORE", "")));
    }

    static FacadeComp& Facade() { return *RunTimeFacade::GetComp<FacadeComp>(); }
};

TEST_F(StartUpTest, StartsRestartsFromInsideATickAndQuits) {
    Load();
    Step(3);
    EXPECT_EQ(trace.Take(), "init enter tick");
    EXPECT_TRUE(log.Contains("项目版本: 1.0.0 (0)"));
    // The scene sets offLineMode to true, yet it reads false here.
    EXPECT_FALSE(Facade().EditorResourceMode() || Facade().OffLineMode());
    EXPECT_EQ(Utility::Converter::ScreenDpi(), 96);

    const Base::Ref<EventComp> before = RunTimeFacade::GetComp<EventComp>();
    before->Register(1, [](Base::Object*, const UIArgs&) { trace.Note("stale"); });
    Facade().PauseGame();
    // The restart is asked for while Lobby's OnUpdate is still running, with the game paused.
    trace.Once("tick", [] { RunTimeFacade::Shutdown(TypeShutdown::Restart); });
    Step(4);
    // Were the old registrations kept, "stale" would show in the trace. The reference to the old
    // component has turned false, the pause is lifted, and LowMemory has one handler instead of
    // two.
    RunTimeFacade::GetComp<EventComp>()->FireNow(1, nullptr, UIArgs());
    EXPECT_EQ(trace.Take(), "tick end init enter tick");
    EXPECT_FALSE(before);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_EQ(Engine::Application::LowMemory().Count(), 1);

    RunTimeFacade::Shutdown(TypeShutdown::Quit);
    // The registry is emptied at once, while the procedure still gets one more tick before it ends
    // in the next step.
    EXPECT_EQ(RunTimeFacade::GetComp("FacadeComp"), nullptr);
    Step();
    EXPECT_EQ(trace.Take(), "tick end");
    EXPECT_TRUE(runtime->HasQuit());
}

TEST_F(StartUpTest, NoProcedureStartsUntilEveryComponentIsReady) {
    // The second component of the same type is refused by the registry, but its object stays in
    // the scene and starts too, hence "start" twice. Start-up then waits for the registered one
    // alone.
    Load("MORE", R"(, "LateComp": {}, "LateComp#2": {})");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("注册的组件 'Testing.LateComp' 已经存在"));
    Step(5);
    EXPECT_EQ(trace.Take(), "start start");
    EXPECT_REFUSED(RunTimeFacade::GetComp<ProcedureComp>()->CurrentProcedure(), "必须先实例化");
    // The lookup goes by exact type, so asking for the base class finds none of the components
    // derived from it.
    EXPECT_EQ(RunTimeFacade::GetComp<BaseComp>(), nullptr);
    RunTimeFacade::GetComp<LateComp>()->BecomeReady();
    Step();
    EXPECT_EQ(trace.Take(), "init enter");
}

TEST_F(StartUpTest, BadSettingsSayWhatIsWrong) {
    const struct {
        const char* from;
        const char* to;
        const char* logged;
    } cases[] = {
        {R"(["Testing.Lobby"])", R"(["Testing.Gone"])", "无法找到流程 'Testing.Gone'."},
        {R"(["Testing.Lobby"])", R"(["Testing.LateComp"])", "无法实例化流程 'Testing.LateComp'."},
        {R"(["Testing.Lobby"])", "[]", "流程入口实例化失败"},
        {R"("offLineMode": true)", R"("jsonHelperTypeName": "Gone")", "无法找到Json辅助器 'Gone'"},
        {R"("offLineMode": true)", R"("logHelperTypeName": "Testing.Lobby")",
         "创建框架日志辅助器 'Testing.Lobby' 失败"},
    };
    for (const auto& [from, to, logged] : cases) {
        Load(from, to);
        Step(3);
        EXPECT_TRUE(log.Contains(logged)) << logged;
        log.TakeErrors();
        // Without this the next scene's components would be refused as already registered.
        RunTimeFacade::Shutdown(TypeShutdown::None);
        Step();
        // The store reads the file again only once nothing uses the old scene.
        Engine::Scenes::Unload("First");
        Step(2);
    }
}

TEST_F(StartUpTest, PausingRemembersTheFirstSpeed) {
    Load();
    Facade().SetGameSpeed(2);
    Facade().PauseGame();
    // A second pause must not store the current speed of 0, or resuming would leave the game
    // stopped. Negative speeds become 0.
    Facade().PauseGame();
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Facade().ResumeGame();
    EXPECT_EQ(Engine::Time::Scale(), 2);
    Facade().SetGameSpeed(-2);
    EXPECT_EQ(Facade().GameSpeed(), 0);
}

TEST_F(StartUpTest, HelpersAreCreatedByNameOrRefusedWithAWarning) {
    Load();
    for (const auto& [name, warning] : {std::pair("", "名字为空"),
                                        {"Gone", "找不到辅助器'Gone'"},
                                        {"Testing.Lobby", "'Testing.Lobby'类型 并非继承"}}) {
        EXPECT_EQ(Helper::CreateHelper<BaseComp>(name), nullptr);
        EXPECT_TRUE(log.Contains(warning)) << warning;
    }
    // The owner passed in becomes the parent of the new object, as the path shows.
    EXPECT_EQ(Helper::CreateHelper<BaseComp>("Testing.LateComp", "Late", &Facade().Owner())->Owner().Path(),
              "Framework/Late");
}

} // namespace
} // namespace Testing
