/*
 * Poses one object from a row of clips, showing one clip at a time. OnBuildMixer resolves the
 * target, and the mixer makes a binding for each clip; OnShow then picks the clip for the time and
 * poses through its binding. The search relies on the order by start that Track::DeclareFields
 * leaves.
 */
#include "engine/timeline/AnimationTrack.h"

#include "engine/animation/Binding.h"
#include "engine/timeline/Director.h"

#include <algorithm>

namespace Engine {
namespace {

struct AnimationClipAsset final : ClipAsset {
    std::shared_ptr<Clip> clip;

    void DeclareFields(Base::Fields& fields) override {
        fields("clip", clip);
        // Thrown while reading, so that Length() and ClipOf() can dereference the clip without a
        // check.
        if (!clip) {
            throw Base::Error("it names no clip");
        }
    }
    [[nodiscard]] double Length() const override { return clip->Length(); }
};

const Clip& ClipOf(const TimelineClip& span) {
    return *static_cast<const AnimationClipAsset&>(*span.asset).clip;
}

class AnimationMixer final : public Mixer {
public:
    AnimationMixer(SceneObject& target, std::span<const TimelineClip> clips) : m_Clips(clips) {
        // Every binding remembers before any pose is applied, so Restore leads back to the state
        // before the play.
        for (const TimelineClip& span : clips) {
            m_Bindings.emplace_back(target, ClipOf(span)).Remember();
        }
    }

    void OnShow(double time) override {
        std::size_t current = 0;
        // With starts at 0, 2 and 5, time 3 stops at index 1. Before the first start the index
        // stays 0.
        while (current + 1 < m_Clips.size() && m_Clips[current + 1].start <= time) {
            ++current;
        }
        if (current != m_Shown) {
            // Undone before the next pose, or what only the old clip animates would stay changed.
            m_Bindings[std::exchange(m_Shown, current)].Restore();
        }
        const TimelineClip& span = m_Clips[current];
        const Clip& clip = ClipOf(span);
        // With start 2, duration 3 and clipIn 1, time 1 gives 1, time 4 gives 3 and time 9 gives
        // 4.
        const double within = span.clipIn + std::clamp(time - span.start, 0.0, span.duration);
        m_Bindings[current].Pose(WrapTime(clip.GetWrap(), within, clip.Length()));
    }

    void OnDestroyed() override { m_Bindings[m_Shown].Restore(); }

private:
    std::span<const TimelineClip> m_Clips;
    std::vector<Binding> m_Bindings;
    std::size_t m_Shown = 0;
};

} // namespace

void AnimationTrack::DeclareFields(Base::Fields& fields) {
    Track::DeclareFields(fields);
    fields("target", m_Target);
}

std::unique_ptr<Mixer> AnimationTrack::OnBuildMixer(Director& director, int inputCount) {
    SceneObject* target = director.Resolve(m_Target);
    if (target == nullptr) {
        throw Base::Error("there is no object '" + m_Target + "'");
    }
    // OnShow indexes the first clip unchecked, so a track without clips gets a plain mixer.
    return inputCount > 0 ? std::make_unique<AnimationMixer>(*target, Clips()) : std::make_unique<Mixer>();
}

std::unique_ptr<ClipAsset> AnimationTrack::NewClipAsset() const {
    return std::make_unique<AnimationClipAsset>();
}

} // namespace Engine
