#pragma once

#include "app/drum/workshop/CShareCaptureManager.h"

namespace Engine::UI {
class Button;
class RectTransform;
} // namespace Engine::UI

namespace GM {

/// Saves a blank poster to the gallery, and says whether that worked.
class TestIOS final : public Engine::Component {
public:
    void OnSaveClick();
    void DeclareFields(Base::Fields& fields) override;

private:
    void OnCreate() override;
    void OnPosterSaveComplete(const std::optional<std::string>& error);

    Base::Ref<CShareCaptureManager> m_ShareCaptureManager;
    Base::Ref<Engine::UI::Text> text;
    Base::Ref<Engine::UI::Button> btn_Save;
};

/// Has the workshop capture a rectangle of the screen, shows the picture, and saves it.
class TestScreenCapture final : public Engine::Component {
public:
    void DeclareFields(Base::Fields& fields) override;

private:
    void OnStart() override;
    void OnCaptureComplete(const CShareCaptureManager::Picture& picture);
    void Save();

    Base::Ref<Engine::UI::RectTransform> targetRect;
    Base::Ref<Engine::UI::RawImage> rawImage_Capture;
    Base::Ref<Engine::UI::Button> btn_Save;
    Base::Ref<Engine::UI::Button> btn_Capture;
    CShareCaptureManager::Picture m_Picture;
};

/// Loads one of the app's scenes beside this one and then activates its own children, so that a test needs no copy of
/// it.
class BorrowedScene final : public Engine::Component {
public:
    void DeclareFields(Base::Fields& fields) override { fields("scene", m_Scene); }

private:
    void OnStart() override { StartRoutine(Load()); }
    Engine::Routine Load();

    std::string m_Scene;
};

} // namespace GM
