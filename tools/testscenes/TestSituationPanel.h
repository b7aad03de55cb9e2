#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace GM {

class ZellDropdown;

/// The sand table's lists of points and battles, as a plain component that needs no UI framework. Its parts are under
/// "bg/"; Developer/TimelinePanel.template is the layout.
class TestSituationPanel final : public Engine::Component {
public:
    using Names = std::vector<std::string>;

    /// With the option's index. The panel then takes no input until CloseMask.
    Base::Signal<int> SelectScenePoint;
    Base::Signal<int> SelectTimePoint;
    Base::Signal<int> SelectArmyPoint;
    /// With the battle's index.
    Base::Signal<int> RestoreScene;
    Base::Signal<> ReturnHomeWeb;

    void InitDropdowns(const Names& scenes, const Names& times, const Names& armies);
    void CloseMask() { SetShown("bg/mask", false); }

    /// On the object's own canvas group, which is added when missing: hidden, it neither shows nor takes input.
    void Hide() { SetShown("", false); }
    void Show() { SetShown("", true); }

protected:
    void OnCreate() override;

private:
    void AddDropdown(std::string_view name, Base::Signal<int>& chosen);
    void OnDropdownSelect(const ZellDropdown* opened);
    /// The object at that path below this one, or this one for an empty path.
    void SetShown(std::string_view path, bool shown);

    /// Scenes, times, armies.
    std::vector<Base::Ref<ZellDropdown>> m_DropdownList;
};

} // namespace GM
