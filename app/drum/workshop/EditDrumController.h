#pragma once

#include "app/drum/workshop/CShareCaptureManager.h"
#include "base/Signal.h"

#include <optional>

namespace Engine {
class ClipPlayer;
class Material;
class Template;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace GM {

class CircleWorldSpacePanel;
class DrumController;
class ExperienceHitPanel;
class FreeLookCam;
class ScreenCaptureCamera;
class SizeSettingPanel;

/// Drives the workshop scene for the drum's states, which touch nothing in it themselves: the camera, the drum's shape
/// and look, the handles, the tools, the foundry and the pictures. Props are made from their templates when first
/// needed. What works on the drum does nothing while there is none.
class EditDrumController final : public Engine::Component {
public:
    using Picture = CShareCaptureManager::Picture;

    /// A hammer blow landed on the face; true for its outer ring.
    Base::Signal<bool> HitDrum;
    Base::Signal<> PolishDrum;
    /// The pouring has ended.
    Base::Signal<> PouringCallback;
    /// At the end of the frame in which ScreenCapture was called.
    Base::Signal<const Picture&> ScreenCaptureComplete;

    // ---- The drum ----

    /// `target` is the drum's object; the camera follows it.
    void SetTarget(Engine::SceneObject* target);

    /// Sizes are kept within -1..1, the thickness within 0..1.
    void SetDrumTopSize(float size);
    void SetDrumBodySize(float size);
    void SetDrumBottomSize(float size);
    void SetDrumBodyThickness(float size);

    /// An index outside the scene's list changes nothing.
    void SetDrumPattern(int index);
    void SetDrumMaterial(int index);

    /// Copper, tin and lead, each from 0 to 1.
    void SetMaterialValue(float c, float t, float p);

    /// Cuts the picture into the inside of the drum.
    void SetBlendInnerMat(Picture stamp);

    /// Places for figures, round the face; none if the face was not found.
    [[nodiscard]] std::vector<Engine::Vec3> GetTopCirclePointsPos(int num) const;
    /// Four anchors if `num` is 4, otherwise two; none if the drum lacks any.
    [[nodiscard]] std::vector<Engine::SceneObject*> GetEarPointsPos(int num) const;

    // ---- The camera: angles in degrees ----

    /// A view without a field of view (degrees) has the scene's own; the close views widen it so that the largest
    /// drum, with its figures, still stands clear of the title and the panels.
    void SetCameraView(float angleH, float angleV, float distance, Engine::Vec3 pivotLocalPos,
                       std::optional<float> fieldOfView = std::nullopt);
    void AddCameraMovementTask(float h, float v, float dis, Engine::Vec3 pivotLocalPos, const Base::Action& callback,
                               std::optional<float> fieldOfView = std::nullopt);
    void SetCamZoomInOutRange(float max, float min);
    void SetCamLookAngleRange(float max, float min);
    void SetCameraOnOff(bool isOn);

    // ---- Handles ----

    /// 0 is the face, 1 the body, 2 the foot.
    void OpenSizeSetting(int index);
    void CloseSizeSetting();
    void OpenThicknessSetting();
    void CloseThicknessSetting();

    // ---- Tuning ----

    /// 0 is the hammer, 1 the polishing stone.
    void OpenHitExperience(int index);
    /// A blow that is under way still lands.
    void CloseHitExperience();
    void SetCursorOnOff(bool isOn);
    /// `typeId` is the drum's entity type.
    void ShowHammerType(int typeId);

    // ---- Casting ----

    void OpenSmeltingFurnace(bool isOpen);
    /// While it is open the ladle follows the pointer, and a click on the mould pours. Closing also ends that, or a
    /// click in a later step would pour from the hidden furnace, show the tuning tools, and finish the next casting.
    void OpenPouringFurnace(bool isOpen);
    void Pouring();
    /// PouringCallback will not be raised for the pouring under way.
    void ReturnCancelInvoke();
    void OpenPouringDrum(bool isSuccess, bool isOpen);

    // ---- The stamp ----

    /// Opening it presses it, as SetDrumStamp(true) with no callback. It is first put on the drum's face, as drums
    /// differ in height and one placed for another would press the air or sink into the bronze.
    void OpenStamp(bool isOpen, const Base::Action& callback = {});
    /// Hides the mark at once, or shows it when the stamp has landed and then calls the callback given last.
    void SetDrumStamp(bool isShow, const Base::Action& callback = {});
    void ShowDrumStamp();

    // ---- Pictures ----

    /// The scene from where the visitor sees it, with a copy of `targetRect` over it, cut to that rectangle.
    void ScreenCapture(Engine::UI::RectTransform& targetRect, bool nearFov = false);
    void InitDrumIndex(int index);
    /// Without `index` the poster's number is blank.
    void GetShareScreenCapture(std::string_view name, std::optional<int> index, Picture drum, Picture stamp,
                               Picture selfStamp, const CShareCaptureManager::PictureCallback& callback);

    /// The workshop shows neither a temperature nor a video.
    void SetDrumTemperatureValue(int /*temperature*/) {}
    void SetVideoBG(std::string_view /*fullPath*/) {}

    void DeclareFields(Base::Fields& fields) override;

private:
    using ObjectRef = Base::Ref<Engine::SceneObject>;

    struct PatternSelection {
        std::string name;
        bool isOn = false;
        std::shared_ptr<Engine::Material> topM;
        std::shared_ptr<Engine::Material> bodyM;

        void DeclareFields(Base::Fields& fields);
    };

    /// A template, and the one copy of it that is in the scene.
    struct Prop {
        std::shared_ptr<Engine::Template> source;
        ObjectRef object;

        void Show(bool shown) const;
        void Remove() const;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Throws if the scene gives the prop no template.
    Engine::SceneObject& Need(Prop& prop);
    [[nodiscard]] Engine::Vec2 OnScreen(Engine::Vec3 point) const;
    void OnCaptureComplete(const Picture& picture);

    // EditDrumHandles.cpp
    SizeSettingPanel& NeedHandles(void (EditDrumController::*onDrag)(bool, Engine::Vec2));
    void TrackHandles();
    void OnSizeSetBtnDrag(bool isLeft, Engine::Vec2 offset);
    void OnThicknessSetBtnDrag(bool isLeft, Engine::Vec2 offset);

    // EditDrumTools.cpp
    [[nodiscard]] std::optional<Engine::Vec3> PointerHit(std::string_view layer) const;
    [[nodiscard]] std::optional<Engine::Vec3> FollowPointer(Engine::SceneObject* tool);
    void HitStep();
    void HammerBlow(Engine::Vec3 centre, float reach);
    void ShowEffect(const Engine::Template* effect, Engine::Vec3 position);
    Engine::Routine DelayInvokeHitSound(float delayTime, float allTime, Base::Action hitCallback);

    // Set in the scene.
    ObjectRef m_ImageBG;
    Base::Ref<ScreenCaptureCamera> m_ScreenCaptureCam;
    Base::Ref<CShareCaptureManager> m_ShareCaptureManager;
    Base::Ref<ExperienceHitPanel> m_ExperienceHitPanel;
    Prop m_Handles, m_Circle, m_CircleCollider, m_CapsuleCollider;
    Prop m_Hammer, m_DrumStand, m_Polish;
    Prop m_SmeltingFurnace, m_PouringFurnace, m_PouringSpoon, m_PouringDrum, m_Stamp;
    std::shared_ptr<Engine::Template> m_HammerEffect, m_PolishEffect;
    std::shared_ptr<Engine::Material> m_BlendInner;
    std::vector<PatternSelection> m_PatternSelections;
    std::vector<Engine::Color> m_MaterialColors;
    float m_topRadiusLimit = 0.42F; ///< Where the outer ring begins, as a fraction of the hit zone's radius.

    Base::Ref<FreeLookCam> m_FreeLookCam;
    Base::Ref<DrumController> m_Drum;
    bool m_HadDrumAtCreation = false;

    ObjectRef m_LeftPoint, m_RightPoint; ///< Of the part that is being sized.
    int m_CurSizePart = 0;

    bool m_IsExperienceHit = false;
    bool m_IsShowCursor = false;
    bool m_IsCtrlPouringSpoon = false;
    ObjectRef m_PouringTips;
    Engine::RoutineHandle m_PlayHitAni;
    Engine::RoutineHandle m_PouringEnd;
    Base::Action m_SetDrumStampCallback;
};

} // namespace GM
