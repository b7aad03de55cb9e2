#include "engine/timeline/AudioTrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/timeline/Director.h"

namespace Engine {
namespace {

/// Seconds that the sound may be off the playhead before it is put right, which is audible.
constexpr double kMostDrift = 0.1;

/// Sounds one clip through a source of its own on the director's object, for as long as the playhead is inside it.
class AudioBehaviour final : public Behaviour {
public:
    AudioBehaviour(Director& director, std::shared_ptr<AudioClip> sound)
        : m_Object(&director.Owner()), m_Sound(std::move(sound)) {}

    void OnEvaluateFrame(const FrameData& frame) override {
        // This frame's sound is yet to be mixed, and is to end where the playhead is.
        const double from = std::max(0.0, frame.time - frame.deltaTime);
        if (!m_Sound || frame.time >= m_Sound->ExactLength()) {
            return;
        }
        if (m_Source == nullptr) {
            m_Source = m_Object->Add<AudioSource>();
            m_Source->SetPlayOnEnable(false);
            m_Source->SetClip(m_Sound);
        }
        if (!m_Source->IsPlaying() || std::abs(m_Source->Time() - from) > kMostDrift) {
            m_Source->SetTime(static_cast<float>(from));
            m_Source->Play();
        }
    }

    void OnPause(const FrameData&) override { Silence(); }
    void OnEvaluationStop() override { Silence(); }

private:
    void Silence() { DestroyImmediate(m_Source.Get()); }

    Base::Ref<SceneObject> m_Object;
    std::shared_ptr<AudioClip> m_Sound;
    Base::Ref<AudioSource> m_Source;
};

struct AudioClipAsset final : ClipAsset {
    std::shared_ptr<AudioClip> sound;

    void DeclareFields(Base::Fields& fields) override { fields("clip", sound); }
    [[nodiscard]] double Length() const override { return sound ? sound->ExactLength() : 0; }
    [[nodiscard]] std::unique_ptr<Behaviour> OnCreateClipInstance(Director& director) const override {
        return std::make_unique<AudioBehaviour>(director, sound);
    }
};

} // namespace

const std::shared_ptr<AudioClip>& AudioTrack::SoundOf(const TimelineClip& clip) {
    return dynamic_cast<const AudioClipAsset&>(*clip.asset).sound;
}

std::unique_ptr<ClipAsset> AudioTrack::NewClipAsset() const {
    return std::make_unique<AudioClipAsset>();
}

} // namespace Engine
