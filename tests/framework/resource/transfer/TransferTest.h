#pragma once

#include "framework/host/EventComp.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/host/Types.h"
#include "framework/resource/host/Types.h"
#include "tests/engine/support/EngineTest.h"
#include "tools/service/Server.h"

namespace ZellStage::Runtime {

/// The framework's components over real HTTP.
class TransferTest : public Testing::EngineTest {
protected:
    TransferTest() {
        RegisterHostTypes();
        RegisterResourceHostTypes();
        // Stepped time runs far ahead of real time, so only the tests of time-outs have any.
        root = Spawn(R"({"components": {"FacadeComp": {}, "EventComp": {}, "DownloadComp": {"timeout": 1e30},
                                        "WebRequestComp": {"timeout": 1e30}, "NetworkComp": {}}})");
        Step();
    }

    /// Collects the events of that id from now on.
    template <class Args>
    void Record(ZellFramework::EventId id, std::vector<Args>& events) {
        root->Get<EventComp>()->Register(id, [&events](Base::Object*, const Args& e) { events.push_back(e); });
    }

    Service::Server server{{.folder = folder / "service", .key = "key"}};
    Engine::SceneObject* root = nullptr;
};

} // namespace ZellStage::Runtime
