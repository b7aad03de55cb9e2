#pragma once

#include "app/ui/media/BaseVideoPlayer.h"
#include "engine/scene/Template.h"
#include "framework/core/objectpool/ObjectPool.h"
#include "framework/host/BaseComp.h"

namespace GM {

/// The pool's entry for one player, named by the video's address.
class VideoPlayerObject final : public ZellFramework::BaseObject {
public:
    using ReleaseCallback = Base::Delegate<void(BaseVideoPlayer*)>;

    [[nodiscard]] static ZellFramework::Pooled<VideoPlayerObject>
    Create(std::string_view assetName, BaseVideoPlayer* videoPlayer, const ReleaseCallback& releaseCallback);

    /// Null once it has been destroyed.
    [[nodiscard]] BaseVideoPlayer* Player() const;

    /// Tells the callback, and destroys the player's object.
    void Release(bool isShutdown) override;
    void Clear() override;

private:
    ReleaseCallback m_ReleaseCallback;
};

/// Shares one player among all who want the same video, and once a second decides which players may buffer and play,
/// so that only a few download at a time.
class VideoComp final : public ZellStage::Runtime::BaseComp {
public:
    /// The player of that address, made from the template if there is none. Give it back with ClearVideoPlayer.
    BaseVideoPlayer* GetVideoPlayer(const std::string& url);
    [[nodiscard]] bool HasVideoPlayer(std::string_view assetName) const;
    /// The player stays for its address until the pool lets it go.
    void ClearVideoPlayer(BaseVideoPlayer* videoPlayer);

    /// Leaves the network to the most important player until the next refresh, a whole interval away.
    void ForcePlayFirst();
    /// The refresh does all the choosing.
    void PlayVideoByPriority(BaseVideoPlayer* /*player*/) {}

    /// How many players have a main player.
    [[nodiscard]] int PlayerCout() const;

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    using Players = std::vector<Base::Ref<BaseVideoPlayer>>;

    BaseVideoPlayer* CreatePlayer(const std::string& url);
    void OnPlayerReleased(BaseVideoPlayer* player);
    /// Returns a copy to walk, since a player's operations may change the list.
    Players SortPlayers();
    void AssignBufferChannels();

    std::shared_ptr<Engine::Template> m_VideoPlayerTemplate;
    Base::Ref<Engine::SceneObject> m_VideoPlayerInstanceRoot;
    float m_VideoPlayerAutoReleaseInterval = 60;
    int m_VideoPlayerCapacity = 16;
    float m_VideoPlayerExpireTime = 60;
    int m_VideoPlayerPriority = 0;
    int m_BufferChannelCount = 3;
    float m_RefreshInterval = 1;

    Base::Ref<ZellFramework::IObjectPool<VideoPlayerObject>> m_VideoPlayerPool;
    /// By descending priority as of the last sort; equals stay in the order of their making.
    Players m_PriorityVideoPlayers;
    float m_SinceRefresh = 0;
};

} // namespace GM
