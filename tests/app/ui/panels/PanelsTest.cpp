/*
 * Sets up the scene for the panel tests and opens panels in it. The constructor registers the
 * types, links the app's content into the test's folder, spawns the host components and waits for
 * the panel table. OpenJson then writes a template into that folder and passes the serial id to
 * Await, which steps frames until the panel is there.
 */
#include "tests/app/ui/panels/PanelsTest.h"

#include "app/shell/services/GMUtility.h"
#include "app/shell/services/Types.h"
#include "app/shell/services/tables/DataTableExtension.h"
#include "app/ui/Types.h"
#include "base/Format.h"
#include "engine/Types.h"
#include "engine/ui/Text.h"
#include "framework/host/Types.h"
#include "framework/presentation/host/Types.h"
#include "framework/resource/host/Types.h"

namespace Testing {

using GM::GameFacade;

PanelsTest::PanelsTest() : EngineTest([](Engine::ApplicationSettings& settings) { settings.isEditor = true; }) {
    Engine::RegisterTypes();
    ZellStage::Runtime::RegisterHostTypes();
    ZellStage::Runtime::RegisterResourceHostTypes();
    ZellStage::Runtime::RegisterPresentationHostTypes();
    GM::RegisterServiceTypes();
    GM::RegisterUITypes();
    // The link needs its parent folder first. Only GameMain is linked, so templates written
    // directly under Assets stay in the test's folder and do not reach the real content.
    std::filesystem::create_directories(folder / "Assets");
    std::filesystem::create_directory_symlink(SourceFolder() / "build/content/Assets/GameMain",
                                              folder / "Assets/GameMain");

    // A group's depth becomes the thousands of its panels' sorting order, so Popup with 2 starts
    // at 2000. The event system is there for the simulated clicks.
    Spawn(R"({
        "components": {"FacadeComp": {"editorResourceMode": true}, "EditorResourceComp": {}, "EventComp": {},
                       "ObjectPoolComp": {}, "ResourceComp": {}, "DataTableComp": {},
                       "UIComp": {"instanceRoot": "Screen", "uiGroups": [{"name": "Popup", "depth": 2},
                                  {"name": "Loading", "depth": 3}, {"name": "Dialog", "depth": 4}, {"name": "Default"}]},
                       "GameFacade": {}},
        "children": [{"name": "Screen", "components": {"Canvas": {}, "CanvasScaler": {}, "EventSystem": {}}}]})");
    Step();
    GM::DataTableExtension::LoadDataTable("UIPanel", GM::GMUtility::Asset::GetDataTableAsset("UIPanel"), {});
    // Any row will do as a sign that the table has loaded. A constructor cannot use the fatal
    // ASSERT macros, so a failure here is recorded and the test goes on.
    EXPECT_TRUE(
        StepUntil([] { return GM::DataTableExtension::FindRow<GM::DRUIPanel>([](const auto&) { return true; }); }));
}

GM::BaseCanvasPanel& PanelsTest::OpenJson(std::string_view json, bool pauseCovered) {
    // The counter gives each template a new name, Panel1, Panel2 and so on, so a test never gets
    // the cached template or pooled instance of an earlier JSON.
    const std::string name = WriteAsset(Base::Format("Assets/Panel{0}.template", ++m_Written), json);
    return Await(GameFacade::UI()->OpenUIPanel(name, "Popup", 0, pauseCovered, {}));
}

std::string PanelsTest::TextAt(const Engine::Component& panel, std::string_view path) {
    return panel.Owner().Require<Engine::UI::Text>(path)->GetText();
}

GM::BaseCanvasPanel& PanelsTest::Await(int serialId) {
    // Loading also ends when it fails, so the end of loading is not enough and the panel itself is
    // checked afterwards. It throws because there would be no panel to return a reference to.
    if (!StepUntil([serialId] { return !GameFacade::UI()->IsLoadingUIPanel(serialId); }) ||
        !GameFacade::UI()->HasUIPanel(serialId)) {
        throw Base::Error("The panel did not open.");
    }
    return *GameFacade::UI()->GetUIPanel(serialId)->Logic<GM::BaseCanvasPanel>();
}

} // namespace Testing
