#pragma once

#include "base/Object.h"
#include "engine/scene/Math.h"

/// The records that travel with an entity when it is shown. Make them with std::make_shared: whoever shows the entity,
/// the entity and its events all keep them.
namespace GM {

class BaseEntityData : public Base::Object {
public:
    BaseEntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}

    /// The entity's serial id, from EntityExtension::GenerateSerialId.
    [[nodiscard]] int Id() const { return m_Id; }
    void SetID(int newID) { m_Id = newID; }
    /// Its row of the "Entity" table.
    [[nodiscard]] int TypeId() const { return m_TypeId; }

    /// The local pose that it is shown in.
    [[nodiscard]] Engine::Vec3 Position() const { return m_Position; }
    void SetPosition(Engine::Vec3 position) { m_Position = position; }
    [[nodiscard]] Engine::Quat Rotation() const { return m_Rotation; }
    void SetRotation(Engine::Quat rotation) { m_Rotation = rotation; }

private:
    int m_Id;
    int m_TypeId;
    Engine::Vec3 m_Position{0};
    Engine::Quat m_Rotation = Engine::kNoRotation;
};

/// Something that belongs to another entity.
class AccessoryObjectData : public BaseEntityData {
public:
    AccessoryObjectData(int entityId, int typeId, int ownerId) : BaseEntityData(entityId, typeId), m_OwnerId(ownerId) {}

    [[nodiscard]] int OwnerId() const { return m_OwnerId; }

private:
    int m_OwnerId;
};

class DecorateData final : public BaseEntityData {
public:
    using BaseEntityData::BaseEntityData;
};

class EarData final : public BaseEntityData {
public:
    EarData(int entityId, int typeId, int directionID) : BaseEntityData(entityId, typeId), m_DirectionID(directionID) {}

    /// Which side of the drum it is on.
    [[nodiscard]] int DirectionID() const { return m_DirectionID; }

private:
    int m_DirectionID;
};

class BoothTemplateData final : public BaseEntityData {
public:
    using BaseEntityData::BaseEntityData;
};

class CharacterData final : public BaseEntityData {
public:
    using BaseEntityData::BaseEntityData;
};

/// The drum that the visitor is making: every choice so far.
class DrumData final : public BaseEntityData {
public:
    DrumData(int entityId, int typeId, int drumType) : BaseEntityData(entityId, typeId), m_DrumType(drumType) {}

    /// From 0, in the order of the type list.
    [[nodiscard]] int DrumType() const { return m_DrumType; }

    float TopSize = 0; ///< These three are from -1 to 1.
    float BodySize = 0;
    float BottomSize = 0;
    float BodyThickness = 0.5F;
    int Decoration = -1; ///< These two are -1 until one is chosen.
    int Ear = -1;
    int Pattern = 0;
    int Material = 0;
    std::string DrumStamp;
    std::string DrumName;
    int CopperValue = 0; ///< These three are percentages.
    int TinValue = 0;
    int PlumbumValue = 0;
    int TemperatureValue = 0; ///< Degrees Celsius.

private:
    int m_DrumType;
};

/// Describes a programme and the version of its asset. It is no entity's record, and nothing uses it yet.
struct ProgramData {
    struct AssetVersion {
        std::string uid, fileName, type, version, cover, path, uploadTime;
    };

    std::string name;
    float maxTime = 0;
    std::string type;
    std::vector<Base::UserData> initData;
    AssetVersion assetData;
};

} // namespace GM
