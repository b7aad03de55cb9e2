/*
 * Connects the sound manager to the scene: it makes the helper objects for groups and agents,
 * routes them to mixer groups and turns the manager's signals into bus events. PlaySound boxes the
 * caller's user data together with an entity or a position, and the manager hands that box back in
 * its signals. Place then reads it to put the sound where it belongs, and RefireUnwrapped takes
 * the caller's data out again before listeners on the bus see it. OnCreate must come first, since
 * it finds the manager that OnStart then equips.
 */
#include "framework/presentation/host/sound/SoundComp.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Require.h"
#include "framework/core/ZellFacade.h"
#include "framework/host/Helper.h"
#include "framework/host/ZellDebug.h"
#include "framework/presentation/host/entity/Entity.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

namespace {

/// The user data that the component wraps round the caller's.
struct PlaySoundInfo {
    /// Holds an empty handle when the entity has gone during the load.
    std::optional<Base::Ref<Entity>> bindingEntity;
    Engine::Vec3 worldPosition{0};
    Base::UserData userData;
};

// An engaged binding goes to the helper even if its handle is now empty, so that a sound whose
// entity went during the load gets reset and does not play on at the origin. The cast to a
// reference throws if the agent's helper is of another kind.
void Place(const SoundEvents::Success& e) {
    const auto& info = e.UserData.Cast<PlaySoundInfo>();
    auto& helper = dynamic_cast<BaseSoundAgentHelper&>(e.SoundAgent->Helper());
    if (info.bindingEntity) {
        helper.SetBindingEntity(*info.bindingEntity);
    } else {
        helper.SetWorldPosition(info.worldPosition);
    }
}

// Being turned away for low priority is an expected outcome, so it is logged as plain information;
// other errors are warnings.
void LogFailure(const SoundEvents::Failure& e) {
    const auto& log =
        e.ErrorCode == PlaySoundErrorCode::IgnoredDueToLowPriority ? ZellDebug::Log : ZellDebug::LogWarning;
    log("播放声音失败, 资源名 '{0}', 声音分组 '{1}', 错误类型 '{2}', 错误信息 '{3}'.", e.SoundAssetName,
        e.SoundGroupName, e.ErrorCode, e.ErrorMessage);
}

} // namespace

void SoundComp::SoundGroup::DeclareFields(Base::Fields& fields) {
    fields("name", Name);
    fields("avoidBeingReplacedBySamePriority", AvoidBeingReplacedBySamePriority);
    fields("mute", Mute);
    fields("volume", Volume);
    fields("agentHelperCount", AgentHelperCount);
}

void SoundComp::DeclareFields(Base::Fields& fields) {
    fields("enablePlaySoundUpdateEvent", m_EnablePlaySoundUpdateEvent);
    fields("enablePlaySoundDependencyAssetEvent", m_EnablePlaySoundDependencyAssetEvent);
    fields("instanceRoot", m_InstanceRoot);
    fields("audioMixer", m_AudioMixer);
    fields("soundHelperTypeName", m_SoundHelperTypeName);
    fields("soundGroupHelperTypeName", m_SoundGroupHelperTypeName);
    fields("soundAgentHelperTypeName", m_SoundAgentHelperTypeName);
    fields("soundGroups", m_SoundGroups);
}

template <class Args, class ManagerArgs>
void SoundComp::RefireUnwrapped(Base::Signal<const ManagerArgs&>& signal, EventId id) {
    signal.Add(this, [this, id](const ManagerArgs& e) {
        const auto& info = e.UserData.template Cast<PlaySoundInfo>();
        // The copy made here still carries the wrapper as its UserData, which the next line
        // replaces with the caller's own. A disengaged optional and an emptied handle both give a
        // null BindingEntity.
        Args args{e, info.bindingEntity.value_or(nullptr)};
        args.UserData = info.userData;
        Fire(id, args);
    });
}

void SoundComp::OnCreate() {
    BaseComp::OnCreate();
    m_SoundManager = ZellFacade::GetManager<ISoundManager>();
    Require(m_SoundManager, "无法获取声音管理器SoundManager");
    SoundEvents& events = *m_SoundManager;
    // Every success must be placed and every failure logged, so these two are added whatever the
    // flags say.
    events.PlaySoundSuccess.Add(Place);
    events.PlaySoundFailure.Add(LogFailure);
    RefireUnwrapped<PlaySoundSuccessEventArgs>(events.PlaySoundSuccess, MsgEvent::Sound::PlaySoundSuccess);
    RefireUnwrapped<PlaySoundFailureEventArgs>(events.PlaySoundFailure, MsgEvent::Sound::PlaySoundFailure);
    if (m_EnablePlaySoundUpdateEvent) {
        RefireUnwrapped<PlaySoundUpdateEventArgs>(events.PlaySoundUpdate, MsgEvent::Sound::PlaySoundUpdate);
    }
    if (m_EnablePlaySoundDependencyAssetEvent) {
        RefireUnwrapped<PlaySoundDependencyAssetEventArgs>(events.PlaySoundDependencyAsset,
                                                           MsgEvent::Sound::PlaySoundDependencyAsset);
    }

    m_AudioListener = Owner().GetOrAdd<Engine::AudioListener>();
    // A scene that comes or goes can bring or take a listener, so the count is taken again each
    // time.
    const auto refresh = [this](Engine::Scene&) { RefreshAudioListener(); };
    Engine::Scenes::Loaded().Add(this, refresh);
    Engine::Scenes::Unloaded().Add(this, refresh);
}

void SoundComp::OnStart() {
    IResourceManager* resources = ResourceManagerInUse("无法获取FacadeComp", "无法获取EventComp");
    if (resources == nullptr) {
        return;
    }
    m_SoundManager->SetResourceManager(resources);

    auto* helper = Helper::CreateHelper<BaseSoundHelper>(m_SoundHelperTypeName, "SoundHelper", &Owner());
    if (helper == nullptr) {
        ZellDebug::LogError("无法创建声音辅助器SoundHelper");
        return;
    }
    m_SoundManager->SetSoundHelper(helper);

    // The groups' helper objects are made below this root, so it must exist before the loop.
    if (!m_InstanceRoot) {
        m_InstanceRoot = Engine::SceneObject::Create("SoundInstances", &Owner());
    }
    for (const SoundGroup& group : m_SoundGroups) {
        if (!AddSoundGroup(group)) {
            ZellDebug::LogWarning("新增声音分组 '{0}' 失败", group.Name);
        }
    }
    BaseComp::OnStart();
}

bool SoundComp::AddSoundGroup(const SoundGroup& group) {
    // Checked before a helper is made, so a duplicate name leaves no stray object in the scene.
    if (HasSoundGroup(group.Name)) {
        return false;
    }
    auto* helper = Helper::CreateHelper<BaseSoundGroupHelper>(m_SoundGroupHelperTypeName, "SoundGroup - " + group.Name,
                                                              m_InstanceRoot);
    if (helper == nullptr) {
        ZellDebug::LogError("无法创建声音分组辅助器");
        return false;
    }
    // For a group named Music this looks for Master/Music, then Master, and gives null if neither
    // is found. It must be set before the agents are made, since they fall back on it.
    helper->SetAudioMixerGroup(FindMixerGroup("Master/" + group.Name, FindMixerGroup("Master", nullptr)));

    bool added = m_SoundManager->AddSoundGroup(group.Name, group.AvoidBeingReplacedBySamePriority, group.Mute,
                                               group.Volume, helper);
    // Stops at the first agent that cannot be made, and the result is then false. A count of 0
    // adds none and succeeds.
    for (int index = 0; added && index < group.AgentHelperCount; ++index) {
        added = AddSoundAgentHelper(group.Name, *helper, index);
    }
    return added;
}

bool SoundComp::AddSoundAgentHelper(const std::string& groupName, BaseSoundGroupHelper& groupHelper, int index) {
    auto* helper = Helper::CreateHelper<BaseSoundAgentHelper>(
        m_SoundAgentHelperTypeName, Base::Format("SoundAgentHelper - {0} - {1}", groupName, index),
        &groupHelper.Owner());
    if (helper == nullptr) {
        ZellDebug::LogError("无法创建声音代理辅助器SoundAgentHelper");
        return false;
    }
    helper->SetAudioMixerGroup(
        FindMixerGroup(Base::Format("Master/{0}/{1}", groupName, index), groupHelper.AudioMixerGroup()));
    m_SoundManager->AddSoundAgentHelper(groupName, helper);
    return true;
}

Engine::AudioMixerGroup* SoundComp::FindMixerGroup(std::string_view path, Engine::AudioMixerGroup* fallback) const {
    if (!m_AudioMixer) {
        return fallback;
    }
    const std::vector<Engine::AudioMixerGroup*> matches = m_AudioMixer->FindMatchingGroups(path);
    return matches.empty() ? fallback : matches.front();
}

int SoundComp::PlaySound(const std::string& assetName, const std::string& groupName, int priority,
                         const PlaySoundParams& params, Entity* bindingEntity, const Base::UserData& userData) {
    PlaySoundInfo info{.userData = userData};
    // A null entity leaves the optional disengaged, and the sound is then put at the origin.
    if (bindingEntity != nullptr) {
        info.bindingEntity = bindingEntity;
    }
    return m_SoundManager->PlaySound(assetName, groupName, priority, params, Base::UserData::Box(info));
}

int SoundComp::PlaySound(const std::string& assetName, const std::string& groupName, int priority,
                         const PlaySoundParams& params, Engine::Vec3 worldPosition, const Base::UserData& userData) {
    const PlaySoundInfo info{.worldPosition = worldPosition, .userData = userData};
    return m_SoundManager->PlaySound(assetName, groupName, priority, params, Base::UserData::Box(info));
}

void SoundComp::RefreshAudioListener() {
    if (m_AudioListener) {
        // With one listener found this one is on; with two, such as when a scene brings its own,
        // it goes off.
        m_AudioListener->SetEnabled(Engine::Scenes::FindComponents<Engine::AudioListener>().size() < 2);
    }
}

} // namespace ZellStage::Runtime
