#pragma once

#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/support/LogRecorder.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <functional>

namespace Testing {

/// A real Runtime, stepped by hand, whose folders are all inside a fresh temporary one. The assets written with
/// WriteAsset are mounted. An error in the log that the test does not take fails it.
///
/// A fixture registers its module's types in its own constructor.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrame = 1.0F / 60;

    /// `adjust` may change the settings before the Runtime is made.
    explicit EngineTest(const std::function<void(Engine::ApplicationSettings&)>& adjust = {});
    ~EngineTest() override;

    void Step(int frames = 1, Engine::Drawing drawing = Engine::Drawing::Skipped);
    void StepSeconds(float seconds);
    /// Steps, letting other threads run in between, until the condition holds. False after a minute of real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition);

    /// `name` begins with "Assets/"; it is returned.
    std::string WriteAsset(const std::string& name, std::string_view contents) const;
    /// Instantiates a template given as JSON.
    Engine::SceneObject* Spawn(std::string_view json, Engine::SceneObject* parent = nullptr);
    /// Mounts what the content tool made.
    static void MountContent();

    TempFolder folder;
    LogRecorder log;
    std::unique_ptr<Engine::Runtime> runtime;

protected:
    /// Ends the run while the fixture's own members are still there.
    void TearDown() override;

private:
    int m_Spawned = 0;
};

} // namespace Testing
