/*
 * Shows, lists and hides entities through GameFacade's entity component. A table entity takes its
 * asset name and group from its row, while a booth template gets the name from the caller and a
 * fixed group; both end in Show, which adds the priority for the logic type. The record's Id
 * becomes the entity's id, so it has to be set before the record is passed in.
 */
#include "app/ui/entity/EntityExtension.h"

#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/tables/DataTableExtension.h"
#include "framework/presentation/host/entity/EntityComp.h"

namespace GM::EntityExtension {
namespace {

bool HasRecord(const std::shared_ptr<BaseEntityData>& data) {
    if (!data) {
        ZellDebug::LogWarning("传参实体数据为null");
    }
    return data != nullptr;
}

void Show(Base::Type logicType, const std::string& asset, std::string_view group,
          const std::shared_ptr<BaseEntityData>& data) {
    const int priority = GMConstant::AssetPriority::GetEntityAssetPriority(logicType);
    GameFacade::Entity()->ShowEntity(data->Id(), logicType, asset, group, priority, data);
}

// A missing group gives an empty list, so the loops below need no null check. The list is returned
// by value, so CloseEntityGroup can hide entities while it walks it.
std::vector<ZellFramework::IEntity*> EntitiesOf(std::string_view groupName) {
    const ZellFramework::IEntityGroup* group = GameFacade::Entity()->GetEntityGroup(groupName);
    return group != nullptr ? group->GetAllEntities() : std::vector<ZellFramework::IEntity*>();
}

} // namespace

int GenerateSerialId() {
    // Decrementing before returning keeps 0 out of the sequence; BaseEntity::Id returns 0 when
    // there is no entity.
    static int serialId = 0;
    return --serialId;
}

void ShowEntity(Base::Type logicType, const std::shared_ptr<BaseEntityData>& data) {
    if (!HasRecord(data)) {
        return;
    }
    // The type id picks the row; the serial id plays no part in the lookup.
    const auto* row = DataTableExtension::FindRow<DREntity>(data->TypeId());
    if (row == nullptr) {
        ZellDebug::LogWarning("无法从DREntity数据表中获取到id为 '{0}' 的行数据", data->TypeId());
        return;
    }
    Show(logicType, GMUtility::Asset::GetEntityAsset(row->AssetName), row->EntityGroup, data);
}

void ShowBoothTemplateEntity(Base::Type logicType, std::string_view assetName,
                             const std::shared_ptr<BaseEntityData>& data) {
    if (HasRecord(data)) {
        Show(logicType, GMUtility::Asset::GetBoothTemplateAsset(assetName), "BoothTemplate", data);
    }
}

std::vector<ZellStage::Runtime::EntityLogic*> GetLogicsOfGroup(std::string_view groupName) {
    std::vector<ZellStage::Runtime::EntityLogic*> logics;
    for (ZellFramework::IEntity* entity : EntitiesOf(groupName)) {
        // A null logic is still added, so positions match those of the group's entities.
        logics.push_back(Base::UserData(entity).Cast<ZellStage::Runtime::Entity>().Logic());
    }
    return logics;
}

void CloseEntityGroup(std::string_view entityGroupName) {
    for (const ZellFramework::IEntity* entity : EntitiesOf(entityGroupName)) {
        // Hiding one also hides its children, which may be further down this list.
        if (GameFacade::Entity()->HasEntity(entity->Id())) {
            GameFacade::Entity()->HideEntity(entity->Id());
        }
    }
}

} // namespace GM::EntityExtension
