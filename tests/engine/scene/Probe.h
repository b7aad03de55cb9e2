/*
 * Provides a component that records its lifecycle hooks in order, and a fixture that registers it.
 * Tests set fields or put actions into `on`, step the runtime, then compare the trace, which all
 * probes share.
 */
#pragma once

#include "engine/scene/Template.h"
#include "tests/engine/support/EngineTest.h"

namespace Testing {

/// Writes each of its hooks into a shared trace as "<object>.<hook> ", then does what the test asked for it.
struct Probe : Engine::Component {
    static inline std::string trace;
    static std::string TakeTrace() { return std::exchange(trace, {}); }

    std::map<std::string, std::function<void()>> on;
    int order = 0;
    float size = 1;
    Base::Ref<Probe> partner;
    std::shared_ptr<Engine::Template> spawns;

    void DeclareFields(Base::Fields& fields) override {
        fields("order", order);
        fields("size", size);
        fields("partner", partner);
        fields("spawns", spawns);
    }
    [[nodiscard]] int FrameOrder() const override { return order; }

    void Note(const std::string& hook) {
        // The trace is written before the action runs, so hooks that the action sets off appear
        // after this one.
        trace += Owner().Name() + "." + hook + " ";
        // Looking up a missing hook with [] would insert an empty function, and calling that
        // throws.
        if (on.contains(hook)) {
            on[hook]();
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
public:
    SceneTest() {
        Base::TypeRegistry::Register<Probe>();
        // The trace is static and outlives a test, so what an earlier one left is dropped here.
        Probe::TakeTrace();
    }

    static Probe* AddProbe(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Engine::SceneObject::Create(name, parent)->Add<Probe>();
    }
};

} // namespace Testing
