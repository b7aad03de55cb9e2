/*
 * Checks each bound key once a frame and, when it goes down, runs its reactions and then its
 * signal.
 */
#include "app/ui/input/KeyboardTool.h"

#include "engine/input/Input.h"

namespace ZellStage::Runtime {

void KeyboardTool::OnCreate() {
    SetEnabled(Engine::Application::Settings().isEditor);
}

void KeyboardTool::OnFrame() {
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may change the list
    for (std::size_t i = 0; i < keyboardEvents.size(); ++i) {
        // A copy, because a handler that grows the list would leave a reference dangling.
        const KeyboardEvent entry = keyboardEvents[i];
        if (entry.key != Engine::Key::None && Engine::Input::Get().KeyDown(entry.key)) {
            Engine::UI::Run(entry.reactions);
            entry.onClick->Raise();
        }
    }
}

} // namespace ZellStage::Runtime
