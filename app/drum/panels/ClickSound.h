#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "app/ui/panels/PanelParts.h"
#include "base/Signal.h"

namespace GM {

inline void PlayClickSound() {
    constexpr int kButtonSound = 20001;
    BaseCanvasPanel::PlayUISound(kButtonSound);
}

/// Has the button at `path` sound its click and then run the action.
template <class Action>
void OnSoundingClick(Engine::Component& panel, std::string_view path, Action action) {
    OnClick(panel, path, [action] {
        PlayClickSound();
        action();
    });
}

/// The same, raising one of the panel's own signals.
inline void ForwardClick(Engine::Component& panel, std::string_view path, const Base::Signal<>& signal) {
    OnSoundingClick(panel, path, [&signal] { signal.Raise(); });
}

/// Drops every handler of each.
template <class... Signals>
void ClearAll(Signals&... signals) {
    (signals.Clear(), ...);
}

} // namespace GM
