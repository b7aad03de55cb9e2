#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "base/UserData.h"
#include "framework/core/ReferencePool.h"

#include <algorithm>
#include <string>

namespace Engine::UI {
class RectTransform;
} // namespace Engine::UI

namespace GM {

class BaseMediaPlayer;

enum class MultiMediaType { none, pic, video, audio, model, text, multiple, pdf, excel };

/// The players set only Ready and Error; IsPlaying tells the rest.
enum class MediaPlayState { None, Ready, Playing, Pause, Stop, Error };

enum class MediaPlayError { UnKnown, InitPlayAreaFailure, InitPlayerFailure, LoadAssetFailure, PlayFailure };

/// What a media player is to show, and where. Loop, priority and the fades are carried for the caller's own use.
class MediaPlayParams final : public ZellFramework::IReference {
public:
    [[nodiscard]] static std::shared_ptr<MediaPlayParams> Create() {
        auto params = ZellFramework::ReferencePool::Acquire<MediaPlayParams>();
        params->m_Referenced = true;
        return params;
    }

    /// Whether it came from the reference pool.
    [[nodiscard]] bool Referenced() const { return m_Referenced; }
    [[nodiscard]] int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = std::max(priority, 0); }

    /// Everything but Referenced goes back to its default, PlayOnReady included: a record from the pool must not keep
    /// a waiting player from its last user.
    void Clear() override {
        const bool referenced = m_Referenced;
        *this = {};
        m_Referenced = referenced;
    }

    bool Loop = false;
    float FadeInSeconds = 0;
    float FadeOutSeconds = 0;
    MultiMediaType MediaType = MultiMediaType::none;
    /// The address of the media.
    std::string AssetName;
    Base::UserData UserData;
    Base::Ref<Engine::UI::RectTransform> PlayArea;
    bool PlayOnReady = true;

private:
    bool m_Referenced = false;
    int m_Priority = 0;
};

/// Each is given the parameters' user data. The players call only the failure and update callbacks.
struct MediaPlayCallbacks {
    using PlayerCallback = Base::Delegate<void(BaseMediaPlayer* mediaPlayer, const Base::UserData& userData)>;

    PlayerCallback MediaPlaySuccessCallback{};
    Base::Delegate<void(MediaPlayError playError, const std::string& errorMessage, const Base::UserData& userData)>
        MediaPlayFailureCallback{};
    /// A player became ready; a sound started; a video was paused, resumed or stopped, or ended.
    PlayerCallback MediaPlayUpdateCallback{};
    Base::Delegate<void(const Base::UserData& userData)> MediaPlayCompleteCallback{};
};

// For a caller that passes the callbacks on over the event bus.

struct MediaPlaySuccessEventArgs {
    Base::Ref<BaseMediaPlayer> MediaPlayer;
    Base::UserData UserData;
};

struct MediaPlayUpdateEventArgs {
    Base::Ref<BaseMediaPlayer> MediaPlayer;
    Base::UserData UserData;
};

struct MediaPlayFailureEventArgs {
    std::string ErrorMessage;
    Base::UserData UserData;
};

struct MediaPlayCompleteEventArgs {
    Base::UserData UserData;
};

} // namespace GM
