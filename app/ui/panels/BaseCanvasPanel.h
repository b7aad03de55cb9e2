#pragma once

#include "framework/presentation/host/ui/UIPanelLogic.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Font;
} // namespace Engine::UI

namespace GM {

class SafeAreaRect;

/// The base of every panel of the app: a canvas sorted by the panel's place in its group, fades, a stack of pages, and
/// fonts by tag. Its template may set `fadeInTime` and `fadeOutTime`, in seconds.
///
/// A panel that is closed or paused is faded out, not deactivated, so its frame hooks go on. Entering, resuming and
/// closing stop the panel's routines.
class BaseCanvasPanel : public ZellStage::Runtime::UIPanelLogic {
public:
    /// Sorting orders to a panel, within a group.
    static constexpr int DepthFactor = 100;

    // Fonts for the panels that are initialised from now on, until the framework shuts down.

    /// For untagged plain texts. None is logged and changes nothing.
    static void SetMainFont(std::shared_ptr<Engine::UI::Font> mainFont);
    /// For rich texts with that tag. Adding a tag twice throws.
    static void AddFont(const std::string& fontTag, std::shared_ptr<Engine::UI::Font> font);
    /// For all other rich texts. None is logged and changes nothing.
    static void SetDefaultRichTextFont(std::shared_ptr<Engine::UI::Font> mainFont);

    /// The sorting order that its canvas has now, and the one that its template gave it.
    [[nodiscard]] int Depth() const;
    [[nodiscard]] int OriginalDepth() const { return m_OriginalDepth; }
    void SetOriginalDepth(int depth) { m_OriginalDepth = depth; }

    /// Stops taking input, fades out, and closes; it counts as open until then. `sender` is the close's user data: in
    /// this form none stands for the panel itself. Does nothing to a panel that is closed already.
    void Close(const Base::UserData& sender = {});
    /// The same, at once when `ignoreFade`; here `sender` goes to the close as it is, none included.
    void Close(bool ignoreFade, const Base::UserData& sender);
    /// Would otherwise be taken for a sender.
    void Close(std::same_as<bool> auto) = delete;

    /// Show and hide a part of the panel through a canvas group; it stays active. Null is harmless.
    virtual void EnableUI(Engine::SceneObject* go);
    virtual void DisableUI(Engine::SceneObject* go);

    /// Puts a page on the stack, neither showing nor hiding it. False when it is there already.
    bool AddChildPanel(Engine::SceneObject* go);
    /// Shows a page on top of the stack, or in place of the top one. Throws for null.
    void OpenChildPanel(Engine::SceneObject* panel, bool closeStackTop);
    /// Hides and pops the top page. The one below stays as it is.
    void CloseCurrentChildPanel();
    void CloseAllChildPanel();
    [[nodiscard]] Engine::SceneObject* CurrentChildPanel() const { return m_CurrentChildPanel; }

    /// By its row of the "UISound" table.
    static void PlayUISound(int uiSoundId);

    /// Gives the font to every plain text below `root`, but for those whose name ends with `exclusiveNameStr`.
    static void SetUIFont(Engine::SceneObject& root, const std::shared_ptr<Engine::UI::Font>& font,
                          std::string_view exclusiveNameStr = {});

    void OnInit(const Base::UserData& userData) override;
    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;
    void OnPause() override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    /// Alpha 0 either way: a panel is shown by the fade that follows.
    void InternalSetVisible(bool visible) override;

    /// Hides every page and leaves them on the stack.
    void HideChildPanels();

    float m_FadeInTime = 0;
    float m_FadeOutTime = 0;

private:
    void FadeIn();
    /// Goes by real time while the game is paused.
    Engine::Routine Fade(float alpha, float seconds, Base::Action then);
    void SetTakesInput(bool takes);
    void EnableSafeAreas(bool enabled);

    Base::Ref<Engine::UI::Canvas> m_CachedCanvas;
    Base::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
    std::vector<Base::Ref<SafeAreaRect>> m_SafeAreaRects;
    int m_OriginalDepth = 0;
    Engine::RoutineHandle m_Fade;
    bool m_Closing = false;

    std::vector<Base::Ref<Engine::SceneObject>> m_ChildPanels; ///< The top is last.
    Base::Ref<Engine::SceneObject> m_CurrentChildPanel;
};

} // namespace GM
