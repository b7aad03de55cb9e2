#pragma once

#include "app/ui/entity/BaseEntity.h"

namespace ZellStage::Runtime {
struct ShowEntitySuccessEventArgs;
struct ShowEntityFailureEventArgs;
} // namespace ZellStage::Runtime

namespace GM {

class DrumDemoData;

/// The preview of a drum type, shown with a DrumDemoData: an empty holder that shows its body, and then its ears and
/// figures. They attach themselves to it, and so go when it does.
class DrumDemo final : public BaseEntity {
public:
    void OnShow(const Base::UserData& userData) override;
    void OnHide(bool isShutdown, const Base::UserData& userData) override;

private:
    void OnShowEntitySuccess(Base::Object* sender, const ZellStage::Runtime::ShowEntitySuccessEventArgs& e);
    void OnShowEntityFailure(Base::Object* sender, const ZellStage::Runtime::ShowEntityFailureEventArgs& e);
    void StopListening();

    std::shared_ptr<DrumDemoData> m_DrumDemoData;
};

/// What the parts of a preview share. One whose holder has gone by the time that it is shown hides itself.
class DrumDemoPart : public BaseEntity {
public:
    void OnAttachTo(EntityLogic* parentEntity, Engine::SceneObject* parentTransform,
                    const Base::UserData& userData) override;

protected:
    void JoinHolder(const AccessoryObjectData& data, const std::string& attachPoint);
};

class DrumDemoBody final : public DrumDemoPart {
public:
    void OnShow(const Base::UserData& userData) override;
};

class DrumDemoDecorate final : public DrumDemoPart {
public:
    void OnShow(const Base::UserData& userData) override;
    void OnAttachTo(EntityLogic* parentEntity, Engine::SceneObject* parentTransform,
                    const Base::UserData& userData) override;
};

class DrumDemoEar final : public DrumDemoPart {
public:
    void OnShow(const Base::UserData& userData) override;
    void OnAttachTo(EntityLogic* parentEntity, Engine::SceneObject* parentTransform,
                    const Base::UserData& userData) override;
};

} // namespace GM
