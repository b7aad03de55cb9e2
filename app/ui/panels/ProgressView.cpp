/*
 * Shows progress as a ring, a percentage and a description row with a turning icon. Bind must run
 * first, because the other methods use the references that it stores. SetProgress switches the
 * row's layout off when the text changes, and Step, called once a frame, switches it on again.
 */
#include "app/ui/panels/ProgressView.h"

#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {

// A full turn takes 72 calls of Step, so the icon's speed follows the frame rate.
constexpr float kDegreesPerFrame = -5;

} // namespace

void ProgressView::Bind(const Engine::SceneObject& root) {
    m_Ring = root.Require<Engine::UI::Image>("circle/circle_Progress");
    m_Percentage = root.Require<Engine::UI::Text>("circle/Text_Progress");
    m_Description = root.Require<Engine::UI::Text>("Description/Text_Description");
    m_Icon = &root.Require("Description/Image_LoadingIcon");
    m_Row = m_Description->Owner().FindInParents<Engine::UI::HorizontalLayout>();
}

void ProgressView::SetProgress(float progress, std::string_view description) {
    m_Ring->SetFillAmount(progress);
    m_Percentage->SetText(Base::Format("{0:P0}", progress));
    if (description != m_Description->GetText()) {
        if (m_Row) {
            m_Row->SetEnabled(false);
        }
        m_Description->SetText(description);
    }
}

void ProgressView::ShowDescription(bool shown) {
    m_Description->Owner().Parent()->SetActive(shown);
}

void ProgressView::Step() {
    if (m_Icon) {
        m_Icon->SetLocalRotation(
            glm::normalize(m_Icon->LocalRotation() * Engine::AngleAxis(kDegreesPerFrame, Engine::kForward)));
    }
    // The row is laid out again in the second frame after its text changed.
    if (m_Row && !m_Row->IsEnabled() && ++m_FramesWithoutLayout > 1) {
        // The count reaches 2 in the second Step after the switch-off. SetProgress does not reset
        // it, so a text that changes in every frame is still laid out in every second one.
        m_Row->SetEnabled(true);
        m_Description->Rectangle().UpdateLayout(); // The next text may switch it off again before the frame ends.
        m_FramesWithoutLayout = 0;
    }
}

} // namespace GM
