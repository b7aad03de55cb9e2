#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"

#include <map>
#include <optional>

namespace GM {

/// The panels that one state has asked for and not yet heard of:
///
///     m_Panels.Expect(UIExtension::OpenUIPanel<EndPanel>(this), m_EndPanel, {this, &Finale::OnEndPanelOpened});
///
/// A failure to open one is logged.
class PanelRequests final : public Base::Object {
public:
    /// Once the panel with that serial id is open, stores it in `slot` and calls back. No id, no call.
    template <class Panel>
    void Expect(std::optional<int> serialId, Base::Ref<Panel>& slot, const Base::Action& opened = {}) {
        Add(serialId, [&slot, opened](ZellStage::Runtime::UIPanelLogic* logic) {
            slot = &Base::UserData(logic).Cast<Panel>();
            opened();
        });
    }

    /// Closes those that are still on their way, so that none turns up after its state has been left.
    void Cancel();

private:
    using Opened = Base::Delegate<void(ZellStage::Runtime::UIPanelLogic*)>;

    void Add(std::optional<int> serialId, const Opened& opened);
    void Listen();

    std::map<int, Opened> m_Expected;
    bool m_IsListening = false;
};

/// Closes the panel, if there is one, and forgets it. At shutdown there is no fade.
template <class Panel>
void ClosePanel(Base::Ref<Panel>& slot, bool isShutdown = false) {
    if (Panel* panel = std::exchange(slot, nullptr)) {
        panel->Close(isShutdown, nullptr);
    }
}

} // namespace GM
