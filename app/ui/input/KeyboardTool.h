#pragma once

#include "base/Signal.h"
#include "engine/input/KeyNames.h"
#include "engine/scene/Component.h"
#include "engine/ui/Reaction.h"

namespace ZellStage::Runtime {

/// Raises events on key presses, for authors: it switches itself off unless the app runs in editor mode.
class KeyboardTool final : public Engine::Component {
public:
    struct KeyboardEvent {
        Engine::Key key = Engine::Key::None; ///< None is unbound.
        /// What the layout wires to the key, run before the handlers that code adds.
        std::vector<Engine::UI::Reaction> reactions;
        /// Shared, so that a handler may change the list that holds it.
        std::shared_ptr<Base::Signal<>> onClick = std::make_shared<Base::Signal<>>();

        void DeclareFields(Base::Fields& fields) {
            fields("m_key", key);
            fields("m_OnClick", reactions);
        }
    };

    std::vector<KeyboardEvent> keyboardEvents;

    void DeclareFields(Base::Fields& fields) override { fields("keyboardEvents", keyboardEvents); }

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace ZellStage::Runtime
