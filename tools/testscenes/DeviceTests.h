#pragma once

#include "app/ui/input/ZellInputActions.h"
#include "engine/scene/Component.h"

namespace GM {

/// Shows the scene's privacy notice as on a first start, and goes on to the app when it is accepted.
class TestAndroidBuild final : public Engine::Component {
    void OnCreate() override;
    void OnStart() override;
};

/// Logs the phases of the jump action.
class TictactoeControl final : public Engine::Component {
public:
    ZellInputActions InputActions;

    void Jump(const Engine::ActionContext& context);

private:
    void OnCreate() override;
    void OnEnable() override { InputActions.Enable(); }
    void OnDisable() override { InputActions.Disable(); }
};

/// An empty component to start an experiment from.
class reder final : public Engine::Component {};

} // namespace GM
