/*
 * Hands out video players pooled by address and shares a limited number of buffer channels among
 * them. OnStart creates the pool, which GetVideoPlayer and HasVideoPlayer need. Each new player is
 * entered both in the pool and in m_PriorityVideoPlayers, and leaves that list when the pool
 * releases it. At every refresh, OnFrame goes through the list from the highest priority down,
 * giving out channels and starting or stopping players according to their wish to play.
 */
#include "app/ui/media/VideoComp.h"

#include "engine/scene/Time.h"
#include "framework/core/Require.h"
#include "framework/core/ZellFacade.h"
#include "framework/core/objectpool/IObjectPoolManager.h"
#include "framework/host/ZellDebug.h"

#include <algorithm>

namespace GM {

namespace ZellDebug = ZellStage::Runtime::ZellDebug;

ZellFramework::Pooled<VideoPlayerObject> VideoPlayerObject::Create(std::string_view assetName,
                                                                   BaseVideoPlayer* videoPlayer,
                                                                   const ReleaseCallback& releaseCallback) {
    auto object = ZellFramework::ReferencePool::Acquire<VideoPlayerObject>();
    object->m_ReleaseCallback = releaseCallback;
    object->Initialize(assetName, videoPlayer);
    return object;
}

BaseVideoPlayer* VideoPlayerObject::Player() const {
    return Target().As<BaseVideoPlayer>();
}

void VideoPlayerObject::Release(bool /*isShutdown*/) {
    if (BaseVideoPlayer* player = Player()) {
        // The callback takes the player off the component's list and so has to run before the
        // object is destroyed. If the player is already gone, both steps are skipped.
        m_ReleaseCallback(player);
        Engine::Destroy(&player->Owner());
    }
}

void VideoPlayerObject::Clear() {
    BaseObject::Clear();
    // The record goes back to a reference pool, and must not keep a callback bound to the
    // component that used it last.
    m_ReleaseCallback = nullptr;
}

void VideoComp::DeclareFields(Base::Fields& fields) {
    fields("videoPlayerTemplate", m_VideoPlayerTemplate);
    fields("videoPlayerInstanceRoot", m_VideoPlayerInstanceRoot);
    fields("videoPlayerAutoReleaseInterval", m_VideoPlayerAutoReleaseInterval);
    fields("videoPlayerCapacity", m_VideoPlayerCapacity);
    fields("videoPlayerExpireTime", m_VideoPlayerExpireTime);
    fields("videoPlayerPriority", m_VideoPlayerPriority);
    fields("bufferChannelCount", m_BufferChannelCount);
    fields("refreshInterval", m_RefreshInterval);
}

void VideoComp::OnStart() {
    if (!m_VideoPlayerTemplate) {
        ZellDebug::LogError("未设置视频播放器的预制体");
        return;
    }
    if (!m_VideoPlayerInstanceRoot) {
        ZellDebug::LogError("未设置视频播放器父体");
        // A missing parent is no reason to give up: the players are then placed under this
        // component's own object.
        m_VideoPlayerInstanceRoot = &Owner();
    }
    auto* pools = ZellFramework::ZellFacade::GetManager<ZellFramework::IObjectPoolManager>();
    ZellFramework::Require(pools != nullptr, "对象池ObjectPoolManager管理器获取失败");
    m_VideoPlayerPool =
        pools->CreateMultiSpawnObjectPool<VideoPlayerObject>({.name = "VideoPlayer Pool",
                                                              .autoReleaseInterval = m_VideoPlayerAutoReleaseInterval,
                                                              .capacity = m_VideoPlayerCapacity,
                                                              .expireTime = m_VideoPlayerExpireTime,
                                                              .priority = m_VideoPlayerPriority});
    BaseComp::OnStart();
}

void VideoComp::OnFrame() {
    m_SinceRefresh += Engine::Time::Delta();
    if (m_SinceRefresh >= m_RefreshInterval) {
        // Starts again from 0 instead of carrying the excess over. With an interval of 0.5 and
        // frames of 0.3 seconds, the sum reaches 0.6 at the second frame, so a refresh comes every
        // 0.6 seconds.
        m_SinceRefresh = 0;
        AssignBufferChannels();
    }
}

BaseVideoPlayer* VideoComp::GetVideoPlayer(const std::string& url) {
    // The address is the pool's key. A player found there is returned as it is; OnInit runs only
    // for a new one.
    const VideoPlayerObject* pooled = m_VideoPlayerPool->Spawn(url);
    return pooled != nullptr ? pooled->Player() : CreatePlayer(url);
}

bool VideoComp::HasVideoPlayer(std::string_view assetName) const {
    return m_VideoPlayerPool->CanSpawn(assetName);
}

void VideoComp::ClearVideoPlayer(BaseVideoPlayer* videoPlayer) {
    if (m_VideoPlayerPool) {
        m_VideoPlayerPool->Unspawn(videoPlayer);
    }
}

void VideoComp::ForcePlayFirst() {
    // Puts the next assignment off by a full interval, so that the channels freed below are not
    // given out again at once.
    m_SinceRefresh = 0;
    const Players players = SortPlayers();
    // Index 0 is the player with the highest priority and is left alone. With priorities 9, 5 and
    // 1, those with 5 and 1 are asked to stop if they are buffering.
    for (std::size_t i = 1; i < players.size(); ++i) {
        if (players[i] && players[i]->IsBuffering()) {
            players[i]->OnReleaseBufferChannel();
        }
    }
}

int VideoComp::PlayerCout() const {
    // Counts only players that have something to render with; those still without a main player
    // are left out.
    return static_cast<int>(std::ranges::count_if(
        m_PriorityVideoPlayers, [](const auto& player) { return player && player->MainPlayer() != nullptr; }));
}

BaseVideoPlayer* VideoComp::CreatePlayer(const std::string& url) {
    static int serialId = 0;
    Engine::SceneObject* object = Engine::Instantiate(*m_VideoPlayerTemplate, m_VideoPlayerInstanceRoot);
    auto* player = object->GetOrAdd<BaseVideoPlayer>();
    // The counter is shared by all components of this type and never goes back: the first player's
    // name ends in "-1", the next in "-2".
    object->SetName(object->Name() + "-" + std::to_string(++serialId));
    m_PriorityVideoPlayers.emplace_back(player);
    player->OnInit(url);
    m_VideoPlayerPool->Register(VideoPlayerObject::Create(url, player, {this, &VideoComp::OnPlayerReleased}), true);
    SortPlayers();
    return player;
}

void VideoComp::OnPlayerReleased(BaseVideoPlayer* player) {
    std::erase(m_PriorityVideoPlayers, player);
    SortPlayers();
}

VideoComp::Players VideoComp::SortPlayers() {
    // Drops references whose player has been destroyed, so that the sort below can ask each one
    // for its priority.
    std::erase(m_PriorityVideoPlayers, nullptr);
    // Highest first, and stable: players of equal priority keep their order, so a channel does not
    // wander between them from one refresh to the next.
    std::ranges::stable_sort(m_PriorityVideoPlayers, std::greater(),
                             [](const auto& player) { return player->PlayPriority(); });
    // Returned as a copy, since calls made on the players may lead to OnPlayerReleased, which
    // changes the list while a caller is still looping.
    return m_PriorityVideoPlayers;
}

// With 2 channels and unfinished players of priority 9, 5 and 1, the first takes a channel and may
// play, as 1 < 2. The second takes the last one and only buffers. The third gets none, and is told
// to stop if it was buffering. A player that has finished buffering takes no channel and may play
// regardless. With a single channel, an unfinished player therefore never starts here.
void VideoComp::AssignBufferChannels() {
    int channelsTaken = 0;
    // A player that is destroyed keeps its memory until the frame ends.
    for (BaseVideoPlayer* player : SortPlayers()) {
        // A call on an earlier player can destroy a later one, whose reference in the copied list
        // then reads as null.
        if (player == nullptr) {
            continue;
        }
        if (player->MainPlayer() == nullptr) {
            player->OnReset();
        }
        if (!player->IsBufferFinish()) {
            if (channelsTaken < m_BufferChannelCount) {
                // Counted for every unfinished player, whether or not it is buffering at the
                // moment, so the higher priorities keep their claim.
                ++channelsTaken;
            } else if (player->IsBuffering()) {
                player->OnReleaseBufferChannel();
                continue;
            }
        }
        if (!player->IsReady()) {
            continue;
        }
        // Whoever takes the last channel only buffers.
        const bool mayPlay = channelsTaken < m_BufferChannelCount || player->IsBufferFinish();
        // A paused player is not started again here, even if it still wishes to play.
        if (player->WaitToPlay() && !player->IsPlaying() && !player->IsPause() && mayPlay) {
            player->Play();
        } else if (!player->WaitToPlay() && player->IsPlaying()) {
            player->Stop();
        }
    }
}

} // namespace GM
