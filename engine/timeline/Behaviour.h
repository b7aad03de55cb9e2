#pragma once

#include "base/Object.h"

#include <memory>
#include <vector>

namespace Engine {

class Director;

/// Where the playhead is.
struct FrameData {
    double time = 0;     ///< On the timeline for a mixer; into the clip for a clip's behaviour.
    float deltaTime = 0; ///< 0 in the first frame of a play.
};

/// What a clip or a track does during one play: made when the director plays afresh, and dropped when it stops.
/// A hook may seek, pause or stop the director.
class Behaviour : public Base::Object {
public:
    virtual void OnCreated() {}
    virtual void OnDestroyed() {}

    /// When the director plays or resumes, and when it pauses or stops.
    virtual void OnEvaluationStart() {}
    virtual void OnEvaluationStop() {}

    /// When the playhead enters the clip, and when it leaves it or the director stops. Not for a mixer.
    virtual void OnPlay(const FrameData&) {}
    virtual void OnPause(const FrameData&) {}

    /// Before each OnPlay.
    virtual void OnPrepareData(const FrameData&) {}

    /// In each frame that is played: for the clips under the playhead, and then for their mixer.
    virtual void OnPrepareFrame(const FrameData&) {}
    virtual void OnEvaluateFrame(const FrameData&) {}
};

/// The behaviour of a whole track, which has one input for each clip.
class Mixer : public Behaviour {
public:
    struct Input {
        std::unique_ptr<Behaviour> behaviour;
        float weight = 0; ///< 1 from the clip's start until just before its end, else 0.
    };

    [[nodiscard]] const std::vector<Input>& Inputs() const { return m_Inputs; }
    [[nodiscard]] Director* GetDirector() const { return m_Director; }

    /// Once the inputs and the director are there.
    virtual void OnMixerCreated() {}

    /// Shows the timeline at `time`: after every mixer has had its say in a frame, and at once on a play or a seek.
    virtual void OnShow(double /*time*/) {}

private:
    friend class Evaluation;

    std::vector<Input> m_Inputs;
    Director* m_Director = nullptr;
};

} // namespace Engine
