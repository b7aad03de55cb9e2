/*
 * Declares the component through which the app plays and controls sounds, with the event types it
 * fires and the settings it is configured by. Queries and controls by serial id pass straight to
 * the sound manager, while adding a group and playing do work of their own first. PlaySound
 * returns the serial id that StopSound, PauseSound and ResumeSound take. The manager is found in
 * OnCreate and used without a check, so no such call may come earlier.
 */
#pragma once

#include "framework/presentation/host/PresentationComp.h"
#include "framework/presentation/host/sound/SoundHelpers.h"
#include "framework/presentation/sound/ISoundManager.h"

namespace Engine {
class AudioListener;
}

namespace ZellStage::Runtime {

// Fired on the bus as MsgEvent::Sound, and so heard at the next event tick. SoundEvents has the inherited fields.
struct PlaySoundSuccessEventArgs : ZellFramework::SoundEvents::Success {
    // Null if the sound was bound to no entity, or if that has gone by now.
    Base::Ref<Entity> BindingEntity;
};
struct PlaySoundFailureEventArgs : ZellFramework::SoundEvents::Failure {
    Base::Ref<Entity> BindingEntity;
};
struct PlaySoundUpdateEventArgs : ZellFramework::SoundEvents::Progressed {
    Base::Ref<Entity> BindingEntity;
};
struct PlaySoundDependencyAssetEventArgs : ZellFramework::SoundEvents::DependencyAsset {
    Base::Ref<Entity> BindingEntity;
};
using ZellFramework::PlaySoundParams;

/// The app's door to sounds. ISoundManager says what the operations do. Its object carries the audio listener, which
/// gives way to that of any loaded scene.
class SoundComp final : public PresentationComp {
public:
    // Settings of one group. Name also serves as the group's part of the mixer path and of its
    // helper object's name.
    struct SoundGroup {
        std::string Name;
        bool AvoidBeingReplacedBySamePriority = false;
        bool Mute = false;
        float Volume = 1;
        // The agents are numbered from 0, so a count of 2 makes the indices 0 and 1.
        int AgentHelperCount = 1;

        void DeclareFields(Base::Fields& fields);
    };

    void DeclareFields(Base::Fields& fields) override;

    /// With one, a group is routed to "Master/<group>" and an agent to "Master/<group>/<index>", or to the nearest
    /// above.
    [[nodiscard]] Engine::AudioMixer* AudioMixer() const { return m_AudioMixer.get(); }

    // False if the name is taken, or if the group or one of its agents could not be added.
    bool AddSoundGroup(const SoundGroup& group);
    [[nodiscard]] int SoundGroupCount() const { return m_SoundManager->SoundGroupCount(); }
    [[nodiscard]] bool HasSoundGroup(std::string_view name) const { return m_SoundManager->HasSoundGroup(name); }
    [[nodiscard]] ZellFramework::ISoundGroup* GetSoundGroup(std::string_view name) const {
        return m_SoundManager->GetSoundGroup(name);
    }
    [[nodiscard]] std::vector<ZellFramework::ISoundGroup*> GetAllSoundGroups() const {
        return m_SoundManager->GetAllSoundGroups();
    }

    [[nodiscard]] bool IsLoadingSound(int serialId) const { return m_SoundManager->IsLoadingSound(serialId); }
    [[nodiscard]] std::vector<int> GetAllLoadingSoundSerialIds() const {
        return m_SoundManager->GetAllLoadingSoundSerialIds();
    }

    /// At the origin, following an entity (unless that is null), or at a position.
    int PlaySound(const std::string& assetName, const std::string& groupName, int priority = DefaultPriority,
                  const PlaySoundParams& params = {}, const Base::UserData& userData = {}) {
        return PlaySound(assetName, groupName, priority, params, Engine::Vec3(0), userData);
    }
    int PlaySound(const std::string& assetName, const std::string& groupName, int priority,
                  const PlaySoundParams& params, Entity* bindingEntity, const Base::UserData& userData);
    int PlaySound(const std::string& assetName, const std::string& groupName, int priority,
                  const PlaySoundParams& params, Engine::Vec3 worldPosition, const Base::UserData& userData);

    bool StopSound(int serialId, float fadeOutSeconds = 0) {
        return m_SoundManager->StopSound(serialId, fadeOutSeconds);
    }
    void StopAllLoadedSounds(float fadeOutSeconds = 0) { m_SoundManager->StopAllLoadedSounds(fadeOutSeconds); }
    void StopAllLoadingSounds() { m_SoundManager->StopAllLoadingSounds(); }
    /// Pausing and resuming throw unless this holds.
    [[nodiscard]] bool HasSound(int serialId) const { return m_SoundManager->HasSound(serialId); }
    void PauseSound(int serialId, float fadeOutSeconds = 0) { m_SoundManager->PauseSound(serialId, fadeOutSeconds); }
    void ResumeSound(int serialId, float fadeInSeconds = 0) { m_SoundManager->ResumeSound(serialId, fadeInSeconds); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool AddSoundAgentHelper(const std::string& groupName, BaseSoundGroupHelper& groupHelper, int index);
    // Gives the first group that matches the path, or the fallback if there is no mixer or no
    // match.
    [[nodiscard]] Engine::AudioMixerGroup* FindMixerGroup(std::string_view path,
                                                          Engine::AudioMixerGroup* fallback) const;
    void RefreshAudioListener();
    template <class Args, class ManagerArgs>
    void RefireUnwrapped(Base::Signal<const ManagerArgs&>& signal, ZellFramework::EventId id);

    bool m_EnablePlaySoundUpdateEvent = false;
    bool m_EnablePlaySoundDependencyAssetEvent = false;
    // Parent of the group helpers. OnStart makes one below this object if none is given.
    Base::Ref<Engine::SceneObject> m_InstanceRoot;
    std::shared_ptr<Engine::AudioMixer> m_AudioMixer;
    // OnStart and AddSoundGroup make the helpers from these names, so each must name a type
    // derived from the matching base in SoundHelpers.h.
    std::string m_SoundHelperTypeName = "ZellStage.Runtime.DefaultSoundHelper";
    std::string m_SoundGroupHelperTypeName = "ZellStage.Runtime.DefaultSoundGroupHelper";
    std::string m_SoundAgentHelperTypeName = "ZellStage.Runtime.DefaultSoundAgentHelper";
    // Read in OnStart only. A group added later through AddSoundGroup is not recorded here.
    std::vector<SoundGroup> m_SoundGroups;

    Base::Ref<ZellFramework::ISoundManager> m_SoundManager;
    // Found or added in OnCreate, and switched on or off as scenes come and go.
    Base::Ref<Engine::AudioListener> m_AudioListener;
};

} // namespace ZellStage::Runtime
