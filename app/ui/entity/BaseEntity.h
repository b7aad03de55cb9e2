#pragma once

#include "app/ui/entity/EntityData.h"
#include "framework/presentation/host/entity/EntityLogic.h"

namespace GM {

/// The base of the app's entity logics: it is shown with a BaseEntityData, and takes its pose from that.
class BaseEntity : public ZellStage::Runtime::EntityLogic {
public:
    /// Its entity's serial id.
    [[nodiscard]] int Id() const;

    void OnShow(const Base::UserData& userData) override;

protected:
    std::shared_ptr<BaseEntityData> m_EntityData;
};

/// An exhibition stand. Its children that are drawn go to the layer "BoothShop"; those named "S_..." start switched
/// off.
class BoothTemplate final : public BaseEntity {
    void OnCreate() override;
};

class Character final : public BaseEntity {
public:
    void OnShow(const Base::UserData& userData) override;
};

} // namespace GM
