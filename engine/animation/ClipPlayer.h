#pragma once

#include "engine/animation/Binding.h"
#include "engine/scene/Component.h"

namespace Engine {

class ClipPlayer;

/// One clip of a player, and how far it has got. It lives as long as the player.
class ClipState {
public:
    ClipState(ClipPlayer& player, std::shared_ptr<const Clip> clip);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    /// In seconds at speed 1.
    [[nodiscard]] float Length() const { return static_cast<float>(m_Clip->Length()); }

    /// 0 holds the pose and the clip goes on playing.
    [[nodiscard]] float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    [[nodiscard]] float Time() const { return static_cast<float>(m_Time); }
    /// Poses the objects at once, unless another clip is playing. The next Play goes on from here.
    void SetTime(float seconds);

private:
    friend class ClipPlayer;
    void Pose();
    void PoseAfresh();
    [[nodiscard]] bool HasEnded() const;

    ClipPlayer* m_Player;
    std::shared_ptr<const Clip> m_Clip;
    std::string m_Name;
    std::optional<Binding> m_Binding;
    double m_Time = 0;
    float m_Speed = 1;
};

/// Plays one clip at a time on its object and those below. Being disabled stops it.
/// Fields: `clips`, `defaultClip`, `playOnStart`, `culling`.
class ClipPlayer final : public Component {
public:
    void DeclareFields(Base::Fields& fields) override;

    /// In the order of `clips`.
    [[nodiscard]] std::span<ClipState> States();
    /// Null when there is none of that name.
    [[nodiscard]] ClipState* State(std::string_view name);
    /// The first, unless `defaultClip` names another; null without clips.
    [[nodiscard]] ClipState* DefaultState();

    /// Poses at once, and plays from the clip's time: its start, unless that was set or it is playing already.
    /// False when there is no such clip.
    bool Play(std::string_view name) { return Start(State(name)); }
    bool Play() { return Start(DefaultState()); }
    /// Rewinds the clip and leaves the pose as it is.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return m_Playing != nullptr; }

    /// Whether the default clip starts each time that the player becomes active. It does by default.
    void SetPlayOnStart(bool play) { m_PlayOnStart = play; }

    /// A culled clip keeps its time, and leaves its last pose all the same.
    [[nodiscard]] Culling GetCulling() const { return m_Culling; }
    void SetCulling(Culling culling) { m_Culling = culling; }

private:
    friend class ClipState;

    void OnEnable() override;
    void OnDisable() override;
    bool Start(ClipState* state);
    void Step(float seconds);

    std::vector<std::shared_ptr<Clip>> m_Clips;
    std::string m_DefaultClip;
    bool m_PlayOnStart = true;
    Culling m_Culling = Culling::AlwaysAnimate;

    std::vector<ClipState> m_States; ///< Made on first use, which may come before this component's own hooks.
    ClipState* m_Playing = nullptr;
};

} // namespace Engine
