/*
 * Logs what a director does with a custom track: the track makes the clip asset, the clip makes a
 * behaviour for the director, and each hook of the behaviour writes a line.
 */
#include "tools/testscenes/TestTLTrack.h"

#include "base/Format.h"
#include "engine/scene/Log.h"
#include "engine/timeline/Director.h"

namespace GM {

void TestTLBehaviour::Trace(std::string_view hook) {
    Engine::Log::Info(Base::Format("TestTLBehaviour >> {0}:", hook));
}

std::unique_ptr<Engine::Behaviour> TestTLClip::OnCreateClipInstance(Engine::Director& director) const {
    Engine::Log::Info("TestTLClip >> OnCreateClipInstance:" + director.Owner().Name());
    auto behaviour = std::make_unique<TestTLBehaviour>();
    // Set before the behaviour is handed over, so the hooks that the director calls later see it.
    behaviour->x = static_cast<float>(x);
    return behaviour;
}

std::unique_ptr<Engine::ClipAsset> TestTLTrack::NewClipAsset() const {
    return std::make_unique<TestTLClip>();
}

} // namespace GM
