#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace GM {

/// The privacy notice: a consent dialog whose link opens the full text, or that text alone.
class PrivacyManager final : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    /// Null when the first scene gives no template.
    [[nodiscard]] static PrivacyManager* Create();

    /// True when consent was given or is not needed.
    Base::Signal<bool> Close;

    /// Asks for consent, unless it was given in an earlier run.
    void OnEnter();
    /// Shows the text alone; its buttons call back and hide nothing.
    void OnlyShowPrivacyContent(const Base::Action& closePrivacyContent);

    /// Asks for the storage permission in a moment, unless it was once refused, and then closes with true.
    void GetAndroidPermission();

    void OnPointerClick(const Engine::UI::PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    enum class Page { None, Dialog, Text };

    void Show(Page page);
    void OnCloseText();
    void RequestPermission();

    std::shared_ptr<Engine::TextAsset> m_PrivacyTextAsset;
    Base::Action m_ClosePrivacyContent;
};

} // namespace GM
