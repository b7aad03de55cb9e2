/*
 * Runs a radio group: a click makes its button current, swaps the pictures, deselects the others
 * and then reports the index. The indexes are places in btns, fixed when the buttons are
 * collected.
 */
#include "app/ui/widgets/BtnToggleController.h"

#include "engine/ui/Image.h"

namespace GM {

using Engine::UI::Button;

namespace {

// Without a picture the button keeps the one it has, so either sprite may be left unset.
void ShowSprite(const Button& button, const std::shared_ptr<Engine::Texture>& sprite) {
    if (Engine::UI::Image* image = button.GetImage(); image != nullptr && sprite) {
        image->SetSprite(sprite);
    }
}

} // namespace

void BtnToggleController::Init() {
    btns.clear();
    m_Collected = true;
    for (Button* button : Owner().FindAllInChildren<Button>()) {
        button->Clicked.Clear();
        // The index is taken before the button joins the list, so the first gets 0. The others'
        // unSelect is raised before beClick.
        button->Clicked.Add(this, [this, button, index = static_cast<int>(btns.size())] {
            MakeCurrent(button);
            beClick.Raise(index);
        });
        btns.emplace_back(button);
    }
    if (!btns.empty()) {
        btns.front()->OnSelect();
    }
}

void BtnToggleController::Reset(int initIndex) {
    if (btns.empty()) {
        return;
    }
    // With three buttons, 2 picks the last, while -1 and 3 both pick the first.
    if (Button* button = btns[initIndex >= 0 && initIndex < std::ssize(btns) ? initIndex : 0]) {
        button->OnSelect();
        MakeCurrent(button);
    }
}

void BtnToggleController::Clear() {
    m_CurrentBtn = nullptr;
    m_Collected = false;
    beClick.Clear();
    // The list is emptied before any button is destroyed, so code that runs meanwhile finds no
    // half-destroyed group.
    for (Button* button : std::exchange(btns, {})) {
        if (button != nullptr) {
            button->Clicked.Clear();
            DestroyImmediate(&button->Owner());
        }
    }
}

void BtnToggleController::DeclareFields(Base::Fields& fields) {
    fields("selectSprite", m_SelectSprite);
    fields("oldSprite", m_OldSprite);
}

void BtnToggleController::MakeCurrent(Button* button) {
    m_CurrentBtn = button;
    ShowSprite(*button, m_SelectSprite);
    // By index, because a handler may clear or refill the group.
    for (int index = 0; index < std::ssize(btns); ++index) {
        if (Button* other = btns[index]; other != nullptr && other != m_CurrentBtn) {
            ShowSprite(*other, m_OldSprite);
            other->OnDeselect();
            unSelect.Raise(index);
        }
    }
}

} // namespace GM
