#pragma once

#include "engine/audio/AudioMixer.h"
#include "framework/presentation/host/TemplateInstancer.h"
#include "framework/presentation/sound/ISoundHelper.h"

namespace ZellStage::Runtime {

class Entity;

class BaseSoundHelper : public Engine::Component, public ZellFramework::ISoundHelper {};

/// A group's agent helpers are the BaseSoundAgentHelper components below this one's object.
class BaseSoundGroupHelper : public Engine::Component, public ZellFramework::ISoundGroupHelper {
public:
    [[nodiscard]] Engine::AudioMixerGroup* AudioMixerGroup() const { return m_AudioMixerGroup; }
    void SetAudioMixerGroup(Engine::AudioMixerGroup* group) { m_AudioMixerGroup = group; }

private:
    Base::Ref<Engine::AudioMixerGroup> m_AudioMixerGroup;
};

class BaseSoundAgentHelper : public Engine::Component, public ZellFramework::ISoundAgentHelper {
public:
    [[nodiscard]] virtual Engine::AudioMixerGroup* AudioMixerGroup() const = 0;
    virtual void SetAudioMixerGroup(Engine::AudioMixerGroup* group) = 0;

    /// The sound follows the entity, and ends when that is hidden or gone.
    virtual void SetBindingEntity(Entity* bindingEntity) = 0;
    virtual void SetWorldPosition(Engine::Vec3 worldPosition) = 0;
};

/// Gives sounds back to the resource component.
class DefaultSoundHelper final : public BaseSoundHelper {
public:
    void ReleaseSoundAsset(const Base::UserData& soundAsset) override { m_Instancer.Release(soundAsset); }

protected:
    void OnStart() override { m_Instancer.FindResourceComp("无法获取资源组件ResourceComp"); }

private:
    TemplateInstancer m_Instancer;
};

class DefaultSoundGroupHelper final : public BaseSoundGroupHelper {};

} // namespace ZellStage::Runtime
