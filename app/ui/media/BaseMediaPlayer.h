#pragma once

#include "app/ui/media/MediaPlayParams.h"
#include "app/ui/panels/BaseCanvasPanel.h"

namespace GM {

/// A panel that fetches one picture, sound or video from an address and plays it. Open it with
/// UIExtension::OpenMediaPlayer and call Init; results come only through the callbacks. It appears and goes without
/// fading, whatever its template says.
class BaseMediaPlayer : public BaseCanvasPanel {
public:
    [[nodiscard]] MultiMediaType MediaType() const { return m_MediaType; }
    /// What renders the media; null until that has loaded.
    [[nodiscard]] Engine::Component* MainPlayer() const { return m_MainPlayer; }
    [[nodiscard]] MediaPlayState CurrentState() const { return m_CurrentState; }
    [[nodiscard]] bool IsPlaying() const { return JudgePlayState(); }

    /// Seconds; only a sound has them.
    [[nodiscard]] float TotalLength() const { return m_TotalLength; }
    [[nodiscard]] float CurrentTime() const { return m_CurrentTime; }
    virtual void SetCurrentTime(float value) { m_CurrentTime = value; }

    /// Starts loading, in place of whatever the player had. It ends in the state Ready or Error, but for a sound that
    /// fails to download or decode: that is reported, and the state stays None.
    virtual void Init(std::shared_ptr<const MediaPlayParams> mediaPlayParams,
                      std::shared_ptr<const MediaPlayCallbacks> playCallbacks);

    virtual void Play() {}
    virtual void Stop(bool /*force*/) {}
    virtual void Pause() {}
    virtual void Resume() {}
    /// No player takes new media this way; use Init.
    virtual bool UpdateMedia(const std::string& assetName, const Base::UserData& data);

    void OnExit(bool isShutdown, const Base::UserData& userData) override;

protected:
    explicit BaseMediaPlayer(MultiMediaType mediaType) : m_MediaType(mediaType) {}

    /// An override calls this first.
    void OnCreate() override;
    /// An override calls this last.
    void OnFrame() override;

    virtual void InitPlayArea() = 0;
    /// Starts loading AssetName(). Sooner or later the player then sets m_MainPlayer or calls Fail.
    virtual void InitMainPlayer() = 0;
    [[nodiscard]] virtual bool JudgePlayState() const = 0;
    /// Drops the media, or its download.
    virtual void Unload() = 0;

    [[nodiscard]] const std::string& AssetName() const { return m_MediaPlayParams->AssetName; }
    /// Gives a rectangle the play area's anchors, place, size and scale, and its pivot too: with a pivot of its own,
    /// the same place would put it elsewhere.
    void CoverPlayArea(Engine::UI::RectTransform& rectangle) const;
    void ReportUpdate();
    /// Ends the loading in the state Error, and tells the caller.
    void Fail(MediaPlayError error, const std::string& message);
    /// The same, but the state stays as it is.
    void ReportFailure(MediaPlayError error, const std::string& message);

    Base::Ref<Engine::Component> m_MainPlayer;
    float m_TotalLength = 0;
    float m_CurrentTime = 0;

private:
    void Forget();

    MultiMediaType m_MediaType;
    MediaPlayState m_CurrentState = MediaPlayState::None;
    std::shared_ptr<const MediaPlayParams> m_MediaPlayParams;
    std::shared_ptr<const MediaPlayCallbacks> m_PlayCallbacks;
    /// Not a routine: a panel loses those whenever it is resumed.
    bool m_Loading = false;
};

} // namespace GM
