#pragma once

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace Engine::UI {

class Text;

/// A caption that opens a list of texts to choose from.
///
/// The list is a copy of `list`, named "Dropdown List". Its child "Content" holds the item, a Toggle with a Text, and
/// gets a copy of that for each option. A click anywhere else closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// Raised only when the index changes.
    Base::Signal<int> ValueChanged;

    [[nodiscard]] const std::vector<std::string>& Options() const { return m_Options; }
    /// Shows the first, and tells nobody.
    void SetOptions(std::vector<std::string> options);

    [[nodiscard]] int Value() const { return m_Value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Show();
    void Hide();
    /// Null while it is closed.
    [[nodiscard]] SceneObject* OpenList() const { return m_OpenList; }

    void OnPointerClick(const PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void AddBlocker();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Base::Ref<Text> m_Caption;
    Base::Ref<RectTransform> m_List;

    Base::Ref<SceneObject> m_OpenList;
    Base::Ref<SceneObject> m_Blocker;
};

} // namespace Engine::UI
