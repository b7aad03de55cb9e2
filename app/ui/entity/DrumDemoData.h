#pragma once

#include "app/ui/entity/EntityData.h"

namespace GM {

class DrumDemoBodyData final : public AccessoryObjectData {
public:
    using AccessoryObjectData::AccessoryObjectData;
};

/// A part that sits at one of a preview drum's numbered points.
class DrumDemoPointData : public AccessoryObjectData {
public:
    DrumDemoPointData(int entityId, int typeId, int ownerId, int pointID)
        : AccessoryObjectData(entityId, typeId, ownerId), m_PointID(pointID) {}

    [[nodiscard]] int PointID() const { return m_PointID; }

private:
    int m_PointID;
};

class DrumDemoEarData final : public DrumDemoPointData {
public:
    using DrumDemoPointData::DrumDemoPointData;
};

class DrumDemoDecorateData final : public DrumDemoPointData {
public:
    using DrumDemoPointData::DrumDemoPointData;
};

/// A preview drum, with the records of its body, ears and decorations.
class DrumDemoData final : public BaseEntityData {
public:
    using Ears = std::vector<std::shared_ptr<DrumDemoEarData>>;
    using Decorations = std::vector<std::shared_ptr<DrumDemoDecorateData>>;

    /// Makes the parts that row `drumId` of the "Drum" table lists, each with the next serial id. With no such row it
    /// has no parts and a null body.
    DrumDemoData(int entityId, int typeId, int drumId);

    [[nodiscard]] const std::shared_ptr<DrumDemoBodyData>& GetBodyData() const { return m_DrumDemoBodyData; }
    [[nodiscard]] const Ears& GetAllDrumDemoEarDatas() const { return m_DrumDemoEarDatas; }
    [[nodiscard]] const Decorations& GetAllDrumDemoDecorateDatas() const { return m_DrumDemoDecorateDatas; }

    /// Null, or a record that it has already, changes nothing.
    void AttachDrumDemoEarData(const std::shared_ptr<DrumDemoEarData>& ear);
    void AttachDrumDemoDecorateData(const std::shared_ptr<DrumDemoDecorateData>& decoration);
    void DetachDrumDemoEarData(const std::shared_ptr<DrumDemoEarData>& ear) {
        std::erase(m_DrumDemoEarDatas, Ears::value_type(ear));
    }
    void DetachDrumDemoDecorateData(const std::shared_ptr<DrumDemoDecorateData>& decoration) {
        std::erase(m_DrumDemoDecorateDatas, Decorations::value_type(decoration));
    }

private:
    std::shared_ptr<DrumDemoBodyData> m_DrumDemoBodyData;
    Ears m_DrumDemoEarDatas;
    Decorations m_DrumDemoDecorateDatas;
};

} // namespace GM
