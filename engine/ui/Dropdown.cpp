/*
 * Shows the chosen option in a caption and lets a click open a list to choose another. OnCreate
 * switches the template list off; Show copies it, makes a row for each option and lays an
 * invisible button, the blocker, behind it. A row or the blocker ends in Hide, which removes list
 * and blocker together. Every change of value passes through SetValueWithoutNotify, which keeps
 * the index in range and the caption in step.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// The blocker takes the order just below this, so it covers canvases of lower order while the
// list's rows stay in front of it.
constexpr int kListOrder = 30000;
constexpr float kBlockerReach = 100000;

void BringToFront(SceneObject& object, int order) {
    auto* canvas = object.GetOrAdd<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list stand for the old options, so it has to go first.
    Hide();
    m_Options = std::move(options);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before) {
        ValueChanged.Raise(m_Value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2. With none, the upper limit is -1 and the outer max still
    // gives 0, so the maximum must come last; the cast keeps the subtraction signed.
    m_Value = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
    if (m_Caption) {
        m_Caption->SetText(m_Options.empty() ? "" : m_Options[m_Value]);
    }
}

void Dropdown::Show() {
    if (m_OpenList || !m_List || !IsActiveAndEnabled()) {
        return;
    }
    SceneObject& list = *Instantiate(m_List->Owner(), m_List->Owner().Parent());
    m_OpenList = &list;
    list.SetName("Dropdown List");
    BringToFront(list, kListOrder);
    AddBlocker();

    auto* content = list.Require<RectTransform>("Content");
    SceneObject& item = *content->Owner().Child(0);
    for (int index = 0; index < std::ssize(m_Options); ++index) {
        SceneObject& row = *Instantiate(item, &content->Owner());
        row.SetName("Item " + std::to_string(index));
        row.SetActive(true);
        if (auto* label = row.FindInChildren<Text>()) {
            label->SetText(m_Options[index]);
        }
        auto* toggle = row.Require<Toggle>();
        // Marks the current row before the handler is attached, and silently, so that opening the
        // list chooses nothing.
        toggle->SetOnWithoutNotify(index == m_Value);
        // The toggle's new state is ignored: either way its row is chosen. Choosing the current
        // one closes the list without raising ValueChanged.
        toggle->ValueChanged.Add(this, [this, index](bool) {
            Hide();
            SetValue(index);
        });
    }
    // The pattern row is still a child of the content, so it is hidden once the copies are made.
    item.SetActive(false);
    list.SetActive(true);

    auto* rect = list.Require<RectTransform>();
    // The sizes read next depend on the new rows, so the layout has to run first.
    rect->UpdateLayout();
    // Shrinks to the content but never grows: a list 300 high becomes 160 for content of 160, and
    // stays 300 for content of 800.
    rect->SetSize(kAxisY, std::min(rect->Size().y, content->Size().y));
    if (rect->ScreenRect().y < 0) {
        rect->SetLowEdge(kAxisY, rect->ParentRect().Max().y); // No room below: it opens upwards.
    }
}

void Dropdown::Hide() {
    // Each reference is emptied before its object is destroyed, so a call that comes back here
    // meanwhile finds nothing to destroy twice.
    DestroyImmediate(std::exchange(m_OpenList, nullptr));
    DestroyImmediate(std::exchange(m_Blocker, nullptr));
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        Show();
    }
}

void Dropdown::DeclareFields(Base::Fields& fields) {
    Selectable::DeclareFields(fields);
    fields("options", m_Options);
    fields("value", m_Value);
    fields("caption", m_Caption);
    fields("list", m_List);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    // Brings an index from the file into range and fills the caption, without telling listeners.
    SetValueWithoutNotify(m_Value);
    if (m_List) {
        m_List->Owner().SetActive(false);
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The hierarchy may be in the middle of being switched off or destroyed.
    Destroy(std::exchange(m_OpenList, nullptr));
    Destroy(std::exchange(m_Blocker, nullptr));
}

void Dropdown::AddBlocker() {
    m_Blocker = SceneObject::Create("Blocker", &Owner());
    BringToFront(*m_Blocker, kListOrder - 1);
    auto* cover = m_Blocker->Add<Image>();
    // Unseen, yet still able to catch clicks, since a graphic takes the pointer whatever its
    // colour.
    cover->SetColor({0, 0, 0, 0});
    cover->Rectangle().SetSizeDelta(Vec2(kBlockerReach));
    m_Blocker->Add<Button>()->Clicked.Add(this, &Dropdown::Hide);
}

} // namespace Engine::UI
