/*
 * Shows one notice at a time on a canvas of its own. Show() replaces the old notice and sizes a
 * bordered plate around the new text; OnPhase() then fades it in and out by real time and destroys
 * it at the end of its stay.
 */
#include "engine/ui/Toast.h"

#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine::Toast {
namespace {

constexpr int kSortingOrder = 32'000;
constexpr float kFadeSeconds = 0.2F;
constexpr Color kInk{0.08F, 0.07F, 0.06F, 0.96F};
constexpr Color kGold{0.79F, 0.64F, 0.36F};
constexpr Color kPaper{0.95F, 0.91F, 0.82F};

SceneObject* AddPlate(SceneObject* parent, Color color) {
    SceneObject* plate = SceneObject::Create("Plate", parent);
    auto* image = plate->Add<UI::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return plate;
}

class Toaster final : public Service {
public:
    void Show(const std::string& text) {
        DestroyImmediate(m_Root.Get());
        m_ShownAt = Time::RealNow();
        m_Root = SceneObject::Create("Toast");
        m_Root->Add<UI::Canvas>()->SetSortingOrder(kSortingOrder);
        // Invisible until the first Animate phase works out its alpha.
        m_Root->Add<UI::CanvasGroup>()->SetAlpha(0);
        SceneObject* border = AddPlate(m_Root, kGold);
        SceneObject* plate = AddPlate(border, kInk);
        plate->Get<UI::RectTransform>()->SetSizeDelta(Vec2(-2));

        const float size = std::round(std::min(Screen::Size().x, Screen::Size().y) / 28);
        auto* label = SceneObject::Create("Text", plate)->Add<UI::Text>();
        // Tags in the text are shown as they are written.
        label->SetMarkup(false);
        label->SetText(text);
        label->SetFontSize(size);
        label->SetColor(kPaper);

        auto& box = *border->Get<UI::RectTransform>();
        // On a 1920 by 1080 screen the font size is 39, so text 500 wide gets a box of 617; the
        // limit is 1728, beyond which the text wraps.
        const float width = std::min(label->PreferredSize(UI::kAxisX) + 3 * size, 0.9F * Screen::Size().x);
        box.SetAnchors({0.5F, 0.14F}, {0.5F, 0.14F});
        box.SetSizeDelta({width, size});
        // The width is set first because the wrapped text's height depends on it.
        box.SetSizeDelta({width, label->PreferredSize(UI::kAxisY) + size});
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Animate || !m_Root) {
            return;
        }
        const auto age = static_cast<float>(Time::RealNow() - m_ShownAt);
        // Rises for 0.2 seconds and falls for the last 0.2: 0.5 at an age of 0.1, and again at
        // 3.4. In between it is above 1, which the painter clamps.
        m_Root->Get<UI::CanvasGroup>()->SetAlpha(std::min(age, kSeconds - age) / kFadeSeconds);
        if (age >= kSeconds) {
            DestroyImmediate(m_Root.Get());
        }
    }

private:
    Base::Ref<SceneObject> m_Root;
    double m_ShownAt = 0;
};

} // namespace

void Show(const std::string& text) {
    Log::Info(text);
    Use<Toaster>().Show(text);
}

} // namespace Engine::Toast
