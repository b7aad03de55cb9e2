/*
 * Runs a canvas panel from OnInit, which prepares its canvas, canvas group, fonts and safe areas,
 * to Close, which fades it out before asking the UI component to close it. Input follows the
 * fades: a close or a pause takes it away at once, and the end of a fade-in gives it back.
 * m_Closing keeps a pause or a resume from disturbing a pending close. Pages form a separate
 * stack, shown and hidden through canvas groups of their own. The font setters write to the shared
 * PanelFonts, which OnInit applies.
 */
#include "app/ui/panels/BaseCanvasPanel.h"

#include "app/shell/services/GameFacade.h"
#include "app/shell/services/SoundExtension.h"
#include "app/ui/panels/CanvasFade.h"
#include "app/ui/panels/PanelFonts.h"
#include "app/ui/panels/SafeAreaRect.h"
#include "base/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace GM {

using Engine::SceneObject;
using Engine::UI::CanvasGroup;
using Engine::UI::Font;

namespace {

// A group spans 1000 orders and a panel 100, so depths 0 to 9 stay below the next group, while
// depth 10 would reach its first panel.
constexpr int kGroupDepthFactor = 1000;

void ReplaceFont(std::shared_ptr<Font>& slot, std::shared_ptr<Font> font, std::string_view operation) {
    if (font) {
        slot = std::move(font);
    } else {
        ZellDebug::LogError("{0}:参数字库为null", operation);
    }
}

void SetShown(SceneObject* part, bool shown) {
    if (part != nullptr) {
        auto* group = part->GetOrAdd<CanvasGroup>();
        group->SetAlpha(shown ? 1 : 0);
        // Alpha alone would leave an invisible part that still catches clicks.
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
}

} // namespace

void BaseCanvasPanel::SetMainFont(std::shared_ptr<Font> mainFont) {
    ReplaceFont(PanelFonts::Get().mainFont, std::move(mainFont), "SetMainFont");
}

void BaseCanvasPanel::AddFont(const std::string& fontTag, std::shared_ptr<Font> font) {
    if (!PanelFonts::Get().richFonts.try_emplace(fontTag, std::move(font)).second) {
        throw Base::Error(Base::Format("There is a rich-text font with the tag '{0}' already.", fontTag));
    }
}

void BaseCanvasPanel::SetDefaultRichTextFont(std::shared_ptr<Font> mainFont) {
    ReplaceFont(PanelFonts::Get().defaultRichFont, std::move(mainFont), "SetDefaultRichTextFont");
}

int BaseCanvasPanel::Depth() const {
    return m_CachedCanvas->SortingOrder();
}

void BaseCanvasPanel::Close(const Base::UserData& sender) {
    Close(false, sender ? sender : Base::UserData(this));
}

void BaseCanvasPanel::Close(bool ignoreFade, const Base::UserData& sender) {
    if (!Available()) {
        return;
    }
    // Also drops the fade of an earlier Close that is still under way, so the panel closes once,
    // with the latest sender.
    StopAllRoutines();
    SetTakesInput(false);
    m_Closing = true;
    // Copies the user data, since the fade may end long after the caller's reference is gone.
    const Base::Action close = [this, userData = sender] {
        if (const auto ui = GameFacade::UI()) {
            ui->CloseUIPanel(GetUIPanel(), userData);
        }
    };
    if (ignoreFade || m_FadeOutTime <= 0 || !Owner().IsActive()) {
        close();
    } else {
        m_Fade = StartRoutine(Fade(0, m_FadeOutTime, close));
    }
}

void BaseCanvasPanel::EnableUI(SceneObject* go) {
    SetShown(go, true);
}

void BaseCanvasPanel::DisableUI(SceneObject* go) {
    SetShown(go, false);
}

bool BaseCanvasPanel::AddChildPanel(SceneObject* go) {
    if (std::ranges::count(m_ChildPanels, go, &Base::Ref<SceneObject>::Get) > 0) {
        return false;
    }
    m_ChildPanels.emplace_back(go);
    return true;
}

void BaseCanvasPanel::OpenChildPanel(SceneObject* panel, bool closeStackTop) {
    if (panel == nullptr) {
        throw Base::Error(Base::Format("要打开的子界面 {0} 为null", ""));
    }
    // Pops before the new page is pushed, or the new page would be the one to go. With A and B on
    // the stack, opening C hides B and leaves A and C.
    if (closeStackTop) {
        CloseCurrentChildPanel();
    }
    m_ChildPanels.emplace_back(panel);
    m_CurrentChildPanel = panel;
    EnableUI(panel);
}

void BaseCanvasPanel::CloseCurrentChildPanel() {
    if (!m_ChildPanels.empty()) {
        SceneObject* top = m_ChildPanels.back();
        m_ChildPanels.pop_back();
        DisableUI(top);
    }
    // Follows the stack only if some page was current. After AddChildPanel(A) and
    // OpenChildPanel(B), closing B makes A current without showing it; had A and B both merely
    // been added, this would stay null.
    m_CurrentChildPanel = m_CurrentChildPanel && !m_ChildPanels.empty() ? m_ChildPanels.back() : nullptr;
}

void BaseCanvasPanel::CloseAllChildPanel() {
    while (!m_ChildPanels.empty()) {
        CloseCurrentChildPanel();
    }
}

void BaseCanvasPanel::HideChildPanels() {
    // Walks a copy, since DisableUI is virtual and an override may change the stack.
    for (SceneObject* page : std::vector(m_ChildPanels)) {
        DisableUI(page);
    }
}

void BaseCanvasPanel::PlayUISound(int uiSoundId) {
    if (GameFacade::Sound()) {
        SoundExtension::PlayUISound(uiSoundId);
    }
}

void BaseCanvasPanel::SetUIFont(SceneObject& root, const std::shared_ptr<Font>& font,
                                std::string_view exclusiveNameStr) {
    for (auto* text : root.FindAllInChildren<Engine::UI::Text>(Engine::Search::IncludeInactive)) {
        // Every name ends with the empty string, so without the first test the default argument
        // would exclude all texts.
        const bool excluded = !exclusiveNameStr.empty() && text->Owner().Name().ends_with(exclusiveNameStr);
        if (font && !excluded && dynamic_cast<Engine::UI::RichText*>(text) == nullptr) {
            text->SetFont(font);
        }
    }
}

void BaseCanvasPanel::OnInit(const Base::UserData& userData) {
    UIPanelLogic::OnInit(userData);
    m_CachedCanvas = Owner().GetOrAdd<Engine::UI::Canvas>();
    m_CachedCanvas->SetOverrideSorting(true);
    m_CachedCanvas->SetRaycast(true);
    m_CachedCanvas->Rectangle().Stretch();
    m_OriginalDepth = m_CachedCanvas->SortingOrder();
    m_CanvasGroup = Owner().GetOrAdd<CanvasGroup>();
    PanelFonts::Get().ApplyTo(Owner());
    const std::vector<SafeAreaRect*> safeAreas = Owner().FindAllInChildren<SafeAreaRect>();
    m_SafeAreaRects.assign(safeAreas.begin(), safeAreas.end());
}

void BaseCanvasPanel::OnEnter(const Base::UserData& userData) {
    UIPanelLogic::OnEnter(userData);
    // Still set from the last close; left so, it would make OnResume skip the fade-in.
    m_Closing = false;
    EnableSafeAreas(true);
    FadeIn();
}

void BaseCanvasPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    m_Fade.Stop(); // It would close the panel a second time, or bring it back.
    UIPanelLogic::OnExit(isShutdown, userData);
    EnableSafeAreas(false);
}

void BaseCanvasPanel::OnPause() {
    UIPanelLogic::OnPause();
    SetTakesInput(false);
    // A closing fade must go on, or the panel would stay open. A fade-in must stop, since its end
    // would give the input back.
    if (!m_Closing) {
        m_Fade.Stop();
    }
}

void BaseCanvasPanel::OnResume() {
    UIPanelLogic::OnResume();
    if (!m_Closing) {
        FadeIn();
    }
}

void BaseCanvasPanel::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int oldDepth = Depth();
    UIPanelLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Shifting by the difference keeps nested canvases at their distance from the panel's own.
    // Group 2, depth 3 and original depth 5 make 2305; from 5 that is a shift of 2300, so a nested
    // canvas at 7 goes to 2307. The same call again shifts by 0.
    const int shift = kGroupDepthFactor * uiGroupDepth + DepthFactor * depthInUIGroup + m_OriginalDepth - oldDepth;
    for (auto* canvas : Owner().FindAllInChildren<Engine::UI::Canvas>(Engine::Search::IncludeInactive)) {
        canvas->SetSortingOrder(canvas->SortingOrder() + shift);
    }
}

void BaseCanvasPanel::DeclareFields(Base::Fields& fields) {
    fields("fadeInTime", m_FadeInTime);
    fields("fadeOutTime", m_FadeOutTime);
}

void BaseCanvasPanel::InternalSetVisible(bool /*visible*/) {
    m_CanvasGroup->SetAlpha(0);
}

void BaseCanvasPanel::FadeIn() {
    StopAllRoutines();
    m_Fade = StartRoutine(Fade(1, m_FadeInTime, [this] { SetTakesInput(true); }));
}

Engine::Routine BaseCanvasPanel::Fade(float alpha, float seconds, Base::Action then) {
    // By steps from whatever the alpha is, so that a panel that is paused while it fades out stays hidden.
    co_await FadeCanvasGroup(*m_CanvasGroup, alpha, seconds);
    // Not reached when the routine is stopped, so a stopped fade neither closes the panel nor
    // gives it input.
    then();
}

void BaseCanvasPanel::SetTakesInput(bool takes) {
    m_CanvasGroup->SetInteractable(takes);
    m_CanvasGroup->SetBlocksRaycasts(takes);
}

void BaseCanvasPanel::EnableSafeAreas(bool enabled) {
    for (SafeAreaRect* safeArea : m_SafeAreaRects) {
        if (safeArea != nullptr) {
            safeArea->SetEnabled(enabled);
        }
    }
}

} // namespace GM
