#pragma once

#include "engine/timeline/Behaviour.h"
#include "engine/timeline/Track.h"

// The smallest custom track: its clips log each hook, which shows the order in which a director calls them.

namespace GM {

class TestTLBehaviour final : public Engine::Behaviour {
public:
    float x = 0;

    void OnCreated() override { Trace("OnCreated"); }
    void OnDestroyed() override { Trace("OnDestroyed"); }
    void OnEvaluationStart() override { Trace("OnEvaluationStart"); }
    void OnEvaluationStop() override { Trace("OnEvaluationStop"); }
    void OnPlay(const Engine::FrameData&) override { Trace("OnPlay"); }
    void OnPause(const Engine::FrameData&) override { Trace("OnPause"); }
    void OnPrepareData(const Engine::FrameData&) override { Trace("OnPrepareData"); }
    void OnPrepareFrame(const Engine::FrameData&) override { Trace("OnPrepareFrame"); }
    void OnEvaluateFrame(const Engine::FrameData&) override { Trace("OnEvaluateFrame"); }

private:
    static void Trace(std::string_view hook);
};

class TestTLClip final : public Engine::ClipAsset {
public:
    int x = 0;

    void DeclareFields(Base::Fields& fields) override { fields("x", x); }
    [[nodiscard]] std::unique_ptr<Engine::Behaviour> OnCreateClipInstance(Engine::Director& director) const override;
};

/// Where to try out blending, by returning one from OnBuildMixer. As it stands it does what the default mixer does.
class TestTLMixer final : public Engine::Mixer {};

class TestTLTrack final : public Engine::Track {
    [[nodiscard]] std::unique_ptr<Engine::ClipAsset> NewClipAsset() const override;
};

} // namespace GM
