/*
 * Drives one audio source for a sound agent: it starts, stops, pauses and resumes the source,
 * fades its volume and keeps its object at a bound entity. Fades run as frame-by-frame routines,
 * and each new one first ends the one before, so that two never write the volume together. OnFrame
 * moves the object while a binding is held, until Reset drops it.
 */
#include "framework/presentation/host/sound/DefaultSoundAgentHelper.h"

#include "base/Format.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "framework/presentation/host/entity/Entity.h"

#include <algorithm>

namespace ZellStage::Runtime {

void DefaultSoundAgentHelper::OnCreate() {
    m_AudioSource = Owner().GetOrAdd<Engine::AudioSource>();
    m_AudioSource->SetPlayOnEnable(false);
    m_AudioSource->SetRolloff(Engine::AudioRolloff::Custom);
}

void DefaultSoundAgentHelper::OnFrame() {
    if (m_BindingEntityLogic) {
        FollowEntity();
    }
}

void DefaultSoundAgentHelper::SetPriority(int priority) {
    // The scale is turned round and clamped: 0 gives 128, 128 gives 0, and 200 is cut to 128 and
    // so gives 0 too.
    m_AudioSource->SetPriority(kMiddlePriority - std::clamp(priority, -kMiddlePriority, kMiddlePriority));
}

void DefaultSoundAgentHelper::SetVolume(float volume) {
    m_AudioSource->SetVolume(volume);
    m_VolumeWhenPause = volume;
}

void DefaultSoundAgentHelper::Play(float fadeInSeconds) {
    StopAllRoutines();
    m_AudioSource->Play();
    if (fadeInSeconds > 0) {
        const float volume = m_AudioSource->Volume();
        m_AudioSource->SetVolume(0);
        StartRoutine(FadeTo(volume, fadeInSeconds));
    }
}

void DefaultSoundAgentHelper::Resume(float fadeInSeconds) {
    // Without a volume set since the last Reset there is no level to go back to, so the call does
    // nothing, not even unpause.
    if (!m_VolumeWhenPause) {
        return;
    }
    StopAllRoutines();
    Engine::Log::Info(Base::Format("{0} 音频播放器恢复,目标音量 {1}", Owner().Name(), *m_VolumeWhenPause));
    m_AudioSource->UnPause();
    if (fadeInSeconds > 0) {
        StartRoutine(FadeTo(*m_VolumeWhenPause, fadeInSeconds));
    } else {
        m_AudioSource->SetVolume(*m_VolumeWhenPause);
    }
}

void DefaultSoundAgentHelper::Reset() {
    Owner().SetLocalPosition(Engine::Vec3(0));
    m_AudioSource->SetClip(nullptr);
    m_BindingEntityLogic.reset();
    m_VolumeWhenPause.reset();
}

bool DefaultSoundAgentHelper::SetSoundAsset(const Base::UserData& soundAsset) {
    std::shared_ptr<Engine::AudioClip> clip = soundAsset.Share<Engine::AudioClip>();
    if (!clip) {
        return false;
    }
    m_AudioSource->SetClip(std::move(clip));
    return true;
}

void DefaultSoundAgentHelper::SetBindingEntity(Entity* bindingEntity) {
    m_BindingEntityLogic = bindingEntity != nullptr ? bindingEntity->Logic() : nullptr;
    FollowEntity();
}

void DefaultSoundAgentHelper::FollowEntity() {
    // An empty handle and an entity that is not available end alike, with a request to reset the
    // agent.
    if (const EntityLogic* logic = m_BindingEntityLogic.value_or(nullptr); logic != nullptr && logic->Available()) {
        SetWorldPosition(logic->Owner().Position());
    } else {
        ResetSoundAgent.Raise();
    }
}

void DefaultSoundAgentHelper::FadeOutThen(float seconds, Ending ending) {
    StopAllRoutines();
    if (seconds > 0 && Owner().IsActive()) {
        StartRoutine(FadeTo(0, seconds, ending));
    } else {
        ((*m_AudioSource).*ending)();
    }
}

Engine::Routine DefaultSoundAgentHelper::FadeTo(float volume, float seconds, Ending ending) {
    const float start = m_AudioSource->Volume();
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Engine::Time::Delta();
        m_AudioSource->SetVolume(Engine::Lerp(start, volume, elapsed / seconds));
        co_await Engine::EndOfFrame();
    }
    // The last step can overshoot, as with 0.2 s frames in a 0.5 s fade, where elapsed ends at
    // 0.6, so the exact target is set here, before the ending runs.
    m_AudioSource->SetVolume(volume);
    if (ending != nullptr) {
        ((*m_AudioSource).*ending)();
    }
}

} // namespace ZellStage::Runtime
