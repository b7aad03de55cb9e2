#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"

namespace Engine {
class Texture;
class WebView;
namespace UI {
class RawImage;
class Text;
} // namespace UI
} // namespace Engine

namespace GM {

/// One hotspot of a battle: its name, its description, and its page in a web view. It closes itself.
class HotspotPanel final : public BaseCanvasPanel {
public:
    /// The user data that it is opened with. Without one it is empty and has no web view.
    struct Exhibit {
        std::string name;
        std::string content;
        /// An http or https address, or a path below the streaming folder. Anything else gives a blank page.
        std::string url;
        std::shared_ptr<Engine::Texture> picture;
    };

    void ShowModel(const Exhibit& exhibit);

    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    void OnCreate() override;
    void DestroyWebView();

    Base::Ref<Engine::WebView> m_WebView;
    Base::Ref<Engine::SceneObject> m_PlayArea;
    Base::Ref<Engine::SceneObject> m_UrlButton;
    Base::Ref<Engine::UI::Text> m_Name;
    Base::Ref<Engine::UI::Text> m_Description;
    Base::Ref<Engine::UI::RawImage> m_Picture;
    std::string m_ModelUrl;
};

} // namespace GM
