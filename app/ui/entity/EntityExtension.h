#pragma once

#include "app/ui/entity/EntityData.h"
#include "framework/presentation/host/entity/EntityLogic.h"

/// Entities by table row and by group, on GameFacade's entity component.
namespace GM::EntityExtension {

/// -1, -2, -3 and so on for as long as the process runs.
[[nodiscard]] int GenerateSerialId();

/// Shows the record's row of the "Entity" table, with that logic. The record reaches OnShow and the events as user
/// data. Without a record or a row it only warns, and no event follows.
void ShowEntity(Base::Type logicType, const std::shared_ptr<BaseEntityData>& data);
template <class Logic>
void ShowEntity(const std::shared_ptr<BaseEntityData>& data) {
    ShowEntity(Base::Type::Of<Logic>(), data);
}

/// The same for a stand, by asset name, in the group "BoothTemplate".
void ShowBoothTemplateEntity(Base::Type logicType, std::string_view assetName,
                             const std::shared_ptr<BaseEntityData>& data);
template <class Logic>
void ShowBoothTemplateEntity(std::string_view assetName, const std::shared_ptr<BaseEntityData>& data) {
    ShowBoothTemplateEntity(Base::Type::Of<Logic>(), assetName, data);
}

/// The logic of each entity in the group, in order; null for one that has none. A missing group is empty.
[[nodiscard]] std::vector<ZellStage::Runtime::EntityLogic*> GetLogicsOfGroup(std::string_view groupName);

/// The same, as handles to a Logic. Throws for a logic of another type.
template <class Logic>
[[nodiscard]] std::vector<Base::Ref<Logic>> GetEntiyLogicsFromGroup(std::string_view groupName) {
    std::vector<Base::Ref<Logic>> logics;
    for (ZellStage::Runtime::EntityLogic* logic : GetLogicsOfGroup(groupName)) {
        logics.emplace_back(logic != nullptr ? &Base::UserData(logic).Cast<Logic>() : nullptr);
    }
    return logics;
}

/// Hides every entity in the group, if there is such a group.
void CloseEntityGroup(std::string_view entityGroupName);

} // namespace GM::EntityExtension
