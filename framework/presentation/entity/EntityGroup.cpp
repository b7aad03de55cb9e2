#include "framework/presentation/entity/EntityGroup.h"

namespace ZellFramework {

std::vector<IEntity*> EntitiesOf(const EntityInfos& infos) {
    std::vector<IEntity*> entities;
    for (const auto& info : infos) {
        if (info->entity) {
            entities.push_back(info->entity);
        }
    }
    return entities;
}

void EntityGroup::Update(float elapseSeconds, float realElapseSeconds) {
    m_Ticked = m_Entities;
    for (const auto& info : m_Ticked) {
        if (!info->IsLeaving() && info->entity) {
            info->entity->OnUpdate(elapseSeconds, realElapseSeconds);
        }
    }
    m_Ticked.clear();
}

} // namespace ZellFramework
