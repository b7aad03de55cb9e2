/*
 * Builds the scene that media tests start from: a host object with the framework's components and
 * a child canvas for the panels. The constructor registers the types, mounts the content and
 * spawns the scene, in that order, so a derived fixture finds the services running when its own
 * constructor begins.
 */
#pragma once

#include "app/shell/services/GameFacade.h"
#include "app/shell/services/Types.h"
#include "app/ui/Types.h"
#include "engine/Types.h"
#include "framework/host/Types.h"
#include "framework/presentation/host/Types.h"
#include "framework/resource/host/Types.h"
#include "tests/engine/support/EngineTest.h"

namespace Testing {

/// As much of the app's first scene as media need, running on the unpacked content.
struct MediaTest : EngineTest {
    MediaTest()
        : EngineTest([](Engine::ApplicationSettings& settings) {
              settings.isEditor = true;
              settings.projectFolder = SourceFolder() / "build/content";
          }) {
        Engine::RegisterTypes();
        ZellStage::Runtime::RegisterHostTypes();
        ZellStage::Runtime::RegisterResourceHostTypes();
        ZellStage::Runtime::RegisterPresentationHostTypes();
        GM::RegisterServiceTypes();
        GM::RegisterUITypes();
        MountContent();
        // The components are given by name, so their types must be registered by now. UIComp finds
        // its instance root by the name of the child below. The large timeout keeps web requests
        // from expiring while a test steps through frames.
        Spawn(R"({
            "components": {"FacadeComp": {"editorResourceMode": true}, "EventComp": {}, "ObjectPoolComp": {},
                           "FileSystemComp": {}, "DownloadComp": {}, "ResourceComp": {}, "EditorResourceComp": {},
                           "DataTableComp": {},
                           "WebRequestComp": {"timeout": 1e6},
                           "UIComp": {"instanceRoot": "Screen", "uiGroups": [{"name": "Default"}]},
                           "GameFacade": {}},
            "children": [{"name": "Screen", "components": {"Canvas": {}, "CanvasScaler": {}}}]})");
        Step(2);
    }
};

} // namespace Testing
