#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class WebView;
}

namespace GM {

/// Presents one web view full screen. It stays in the scene between visits, hidden, with its page still loaded.
class HomeWebController final : public Engine::Component {
public:
    static HomeWebController& FindOrCreate();

    /// The path of a message from the page.
    Base::Signal<const std::string&> WebSendMassage;
    /// The address, once it has loaded or is shown again.
    Base::Signal<const std::string&> PageFinished;
    Base::Signal<const std::string&> PageErrorReceived;
    /// 0 to 1.
    Base::Signal<float> PageProgressChanged;
    /// The back key found no history.
    Base::Signal<> PageCannotGoBack;

    /// Loads the page and shows it. The one that is loaded already is only shown again, after a moment.
    void OnEnter(const std::string& url);
    void OnLeave() { OnPause(); }
    void OnPause();
    void OnResume();

    /// While it is, the back key belongs to the page.
    [[nodiscard]] bool IsShowing() const;
    [[nodiscard]] bool PageCanGoBack() const;

protected:
    void OnCreate() override;

private:
    Base::Ref<Engine::WebView> m_WebView;
    /// The address that is loaded or loading.
    std::string m_NextUrl;
    Engine::RoutineHandle m_DelayedShow;
};

} // namespace GM
