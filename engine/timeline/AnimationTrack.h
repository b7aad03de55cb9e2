#pragma once

#include "engine/timeline/Track.h"

namespace Engine {

/// Poses the object that its `target` names with animation clips. It holds the first pose before its first clip and the
/// last after each, and puts everything back as it was when the director stops.
class AnimationTrack final : public Track {
public:
    void DeclareFields(Base::Fields& fields) override;
    [[nodiscard]] std::unique_ptr<Mixer> OnBuildMixer(Director& director, int inputCount) override;

private:
    [[nodiscard]] std::unique_ptr<ClipAsset> NewClipAsset() const override;

    std::string m_Target;
};

} // namespace Engine
