/*
 * Keeps the ids of a group of pieces together with the outline, visibility and alloy they share.
 * Pieces load in their own time, so setters store the value and Refresh applies it to those
 * already there; OnShown attaches a late arrival to the drum and refreshes again.
 */
#include "app/drum/model/DrumPieces.h"

#include "app/shell/services/GameFacade.h"
#include "app/ui/entity/EntityExtension.h"
#include "engine/render/MeshRenderer.h"
#include "framework/presentation/host/entity/EntityComp.h"

namespace GM {

void DrumPieces::Add(Base::Type logicType, const std::shared_ptr<BaseEntityData>& data) {
    // Adding a piece turns outline and visibility back on for the whole group at the next Refresh.
    m_Outlined = m_Active = true;
    // The id is noted before the request, so OnShown recognises the piece even if it appears at
    // once.
    m_Ids.push_back(data->Id());
    EntityExtension::ShowEntity(logicType, data);
}

void DrumPieces::Clear() {
    const auto entities = GameFacade::Entity();
    for (const int id : std::exchange(m_Ids, {})) {
        // Pieces still loading are hidden as well, or they would turn up after the group was
        // cleared.
        if (entities && (entities->HasEntity(id) || entities->IsLoadingEntity(id))) {
            entities->HideEntity(id);
        }
    }
}

void DrumPieces::OnShown(const ZellStage::Runtime::Entity& entity, const BaseDrum& drum) const {
    if (std::ranges::count(m_Ids, entity.Id()) > 0) {
        GameFacade::Entity()->AttachEntity(entity.Id(), drum.Id());
        Refresh();
    }
}

void DrumPieces::SetOutlined(bool outlined) {
    m_Outlined = outlined;
    Refresh();
}

void DrumPieces::SetActive(bool active) {
    m_Active = active;
    Refresh();
}

void DrumPieces::SetAlloy(Engine::Vec3 alloy) {
    m_Alloy = alloy;
    Refresh();
}

void DrumPieces::Refresh() const {
    const auto entities = GameFacade::Entity();
    for (const int id : m_Ids) {
        const ZellStage::Runtime::Entity* entity = entities ? entities->GetEntity(id) : nullptr;
        auto* piece = entity != nullptr ? entity->Logic<DrumPiece>() : nullptr;
        // Not loaded yet; OnShown brings it up to date later.
        if (piece == nullptr) {
            continue;
        }
        piece->SetOutLineOnOff(m_Outlined);
        piece->ShowOrHideSelf(m_Active);
        if (auto* renderer = piece->Owner().FindInChildren<Engine::MeshRenderer>()) {
            Engine::Material& material = *renderer->OwnMaterial();
            // The alloy's x, y and z go to the same properties as the drum's copper, tin and
            // plumbum setters.
            material.SetFloat("_tong", m_Alloy.x);
            material.SetFloat("_xi", m_Alloy.y);
            material.SetFloat("_qian", m_Alloy.z);
        }
    }
}

} // namespace GM
