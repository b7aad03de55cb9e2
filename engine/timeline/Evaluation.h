#pragma once

#include "engine/timeline/Timeline.h"

namespace Engine {

/// One play of a timeline: the mixers and behaviours of the tracks that were not muted when it began.
/// A hook may end it, so whoever calls it keeps it alive until the call returns.
class Evaluation {
public:
    /// A track that cannot be built is logged and left out.
    Evaluation(Director& director, std::shared_ptr<Timeline> timeline);

    [[nodiscard]] double Duration() const { return m_Duration; }

    void SetRunning(bool running);

    /// Gives the clips their weights and runs the frame hooks. Every track sees the same time, whatever they do to it.
    void Evaluate(const FrameData& frame);
    void Show(double time);

    /// Runs the last hooks. None runs afterwards.
    void End(double time);

private:
    struct Row {
        Track* track;
        std::unique_ptr<Mixer> mixer;
    };

    void Build(Director& director, Track& track);
    void Weigh(const Row& row, const FrameData& frame);
    /// The clips' behaviours and then the mixer, track by track.
    void Notify(void (Behaviour::*hook)());

    std::shared_ptr<Timeline> m_Timeline;
    std::vector<Row> m_Rows;
    double m_Duration = 0;
    bool m_Running = false;
    bool m_Ended = false;
};

} // namespace Engine
