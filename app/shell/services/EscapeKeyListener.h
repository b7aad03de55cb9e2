#pragma once

#include "engine/scene/Component.h"

namespace GM {

/// Quits the app when the back key is pressed twice within two seconds of game time. The first press shows a hint.
class EscapeKeyListener final : public Engine::Component {
public:
    static constexpr double kWindowSeconds = 2;

    /// Made on first use, in the first scene. A second one destroys its own object.
    [[nodiscard]] static EscapeKeyListener& Instance();

    /// Whether it watches the key; at first it does not. A change forgets a first press. Switching it off is safe while
    /// the app shuts down.
    [[nodiscard]] static bool IsListening();
    static void SetListening(bool listening);

    /// Counts as one press, listening or not.
    void SimulatePress();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool m_IsListening = false;
    std::optional<double> m_FirstPressTime;
};

} // namespace GM
