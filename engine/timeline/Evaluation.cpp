/*
 * Carries one play from building to its last hooks. Each unmuted track becomes a row whose inputs
 * match the track's clips by index. For each frame, Weigh turns the time into weights and raises
 * the enter and leave hooks, and Evaluate then runs the frame hooks of the active clips and their
 * mixer. End sets m_Ended, which the frame loops test as they go because a hook can end the play
 * midway.
 */
#include "engine/timeline/Evaluation.h"

#include "engine/scene/Log.h"

namespace Engine {
namespace {

FrameData InClip(const TimelineClip& clip, const FrameData& frame) {
    // For a clip that starts at 10 with clipIn 2, timeline time 13 is 5 in the clip.
    return {frame.time - clip.start + clip.clipIn, frame.deltaTime};
}

} // namespace

Evaluation::Evaluation(Director& director, std::shared_ptr<Timeline> timeline) : m_Timeline(std::move(timeline)) {
    for (const auto& track : m_Timeline->RootTracks()) {
        Build(director, *track);
    }
    m_Duration = m_Timeline->Duration();
    // Waits until all tracks are built, so no OnCreated runs while rows are still being added.
    Notify(&Behaviour::OnCreated);
}

void Evaluation::Build(Director& director, Track& track) {
    // Returning before the group case leaves out everything below a muted group too.
    if (track.IsMuted()) {
        return;
    }
    if (const auto* group = dynamic_cast<const GroupTrack*>(&track)) {
        for (const auto& child : group->Children()) {
            Build(director, *child);
        }
        return;
    }
    try {
        std::unique_ptr<Mixer> mixer = track.OnBuildMixer(director, static_cast<int>(track.Clips().size()));
        mixer->m_Director = &director;
        for (const TimelineClip& clip : track.Clips()) {
            mixer->m_Inputs.push_back({clip.asset->OnCreateClipInstance(director)});
        }
        mixer->OnMixerCreated();
        // Added last, so a track that throws on the way leaves no half-built row behind.
        m_Rows.push_back({&track, std::move(mixer)});
    } catch (const Base::Error& error) {
        Log::Error(m_Timeline->AssetName() + ": track '" + track.Name() + "': " + error.what());
    }
}

void Evaluation::Notify(void (Behaviour::*hook)()) {
    for (const Row& row : m_Rows) {
        for (const Mixer::Input& input : row.mixer->Inputs()) {
            ((*input.behaviour).*hook)();
        }
        ((*row.mixer).*hook)();
    }
}

void Evaluation::SetRunning(bool running) {
    // The exchange makes a repeated Resume or Pause silent: hooks run only when the value changes.
    if (!m_Ended && std::exchange(m_Running, running) != running) {
        Notify(running ? &Behaviour::OnEvaluationStart : &Behaviour::OnEvaluationStop);
    }
}

void Evaluation::Weigh(const Row& row, const FrameData& frame) {
    for (std::size_t i = 0; i < row.mixer->m_Inputs.size() && !m_Ended; ++i) {
        Mixer::Input& input = row.mixer->m_Inputs[i];
        const TimelineClip& clip = row.track->Clips()[i];
        // The end is exclusive: a clip from 2 to 5 is on at 2 and off at 5, where the next may
        // start.
        const float weight = clip.start <= frame.time && frame.time < clip.End() ? 1 : 0;
        // Hooks follow changes of weight only, so a clip that lies wholly between two frames gets
        // none.
        if (std::exchange(input.weight, weight) == weight) {
            continue;
        }
        if (weight > 0) {
            input.behaviour->OnPrepareData(InClip(clip, frame));
            input.behaviour->OnPlay(InClip(clip, frame));
        } else {
            input.behaviour->OnPause(InClip(clip, frame));
        }
    }
}

void Evaluation::Evaluate(const FrameData& frame) {
    for (const Row& row : m_Rows) {
        Weigh(row, frame);
        // Within a row, the clips and the mixer all prepare before any of them evaluates.
        for (const auto hook : {&Behaviour::OnPrepareFrame, &Behaviour::OnEvaluateFrame}) {
            for (std::size_t i = 0; i < row.mixer->m_Inputs.size() && !m_Ended; ++i) {
                if (const Mixer::Input& input = row.mixer->m_Inputs[i]; input.weight > 0) {
                    ((*input.behaviour).*hook)(InClip(row.track->Clips()[i], frame));
                }
            }
            if (!m_Ended) {
                ((*row.mixer).*hook)(frame);
            }
        }
    }
}

void Evaluation::Show(double time) {
    for (const Row& row : m_Rows) {
        if (!m_Ended) {
            row.mixer->OnShow(time);
        }
    }
}

void Evaluation::End(double time) {
    // Set before the hooks below, so a nested End returns at once and a frame loop further up the
    // stack stops.
    if (std::exchange(m_Ended, true)) {
        return;
    }
    for (const Row& row : m_Rows) {
        for (std::size_t i = 0; i < row.mixer->m_Inputs.size(); ++i) {
            // Only clips that were entered are paused, and clearing the weight first keeps each to
            // one OnPause.
            if (Mixer::Input& input = row.mixer->m_Inputs[i]; std::exchange(input.weight, 0.0F) > 0) {
                input.behaviour->OnPause(InClip(row.track->Clips()[i], {time}));
            }
        }
    }
    // A paused play has had its OnEvaluationStop already.
    if (m_Running) {
        Notify(&Behaviour::OnEvaluationStop);
    }
    Notify(&Behaviour::OnDestroyed);
}

} // namespace Engine
