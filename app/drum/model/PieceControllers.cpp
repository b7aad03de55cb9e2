/*
 * Switches the highlight of figures and ears at two levels: the outline belongs to the single
 * piece, while the glow is set through the own material of the renderers found for its entity
 * group. The outline or a renderer may be absent, and the step that needs it is then skipped.
 * OnCreate keeps the shared materials that Reset later puts back.
 */
#include "app/drum/model/PieceControllers.h"

#include "app/ui/entity/EntityExtension.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/presentation/host/entity/EntityLogic.h"

namespace GM {

using namespace Engine;

namespace {

MeshRenderer* RendererOf(const Component* piece) {
    return piece != nullptr ? piece->Owner().FindInChildren<MeshRenderer>() : nullptr;
}

} // namespace

void PieceController::OnCreate() {
    m_SelfOutline = Owner().Get<Outline>();
    if (MeshRenderer* renderer = RendererOf(this)) {
        m_OriginalMaterials = renderer->SharedMaterials();
    }
    // This reaches the whole group, so a piece created late also puts out the glow of those
    // already lit.
    SetOutLineOnOff(false);
}

void PieceController::Reset() {
    if (MeshRenderer* renderer = RendererOf(this)) {
        renderer->SetMaterials(m_OriginalMaterials);
    }
}

void PieceController::SetOutLineOnOff(bool isOn) {
    if (m_SelfOutline) {
        m_SelfOutline->SetEnabled(isOn);
    }
    for (const Component* piece : EntityExtension::GetLogicsOfGroup(m_EntityGroup)) {
        if (MeshRenderer* renderer = RendererOf(piece)) {
            renderer->OwnMaterial()->SetFloat("_Outlinebutton", isOn ? 1 : 0);
            renderer->OwnMaterial()->SetFloat("_Insideglowbutton", isOn ? 1 : 0);
        }
    }
}

void PieceController::SetOutlineWidth(float width) {
    if (m_SelfOutline) {
        m_SelfOutline->width = width;
    }
}

void PieceController::SetOutLineColor(Color color) {
    if (m_SelfOutline) {
        m_SelfOutline->color = color;
    }
}

void PieceController::SetOutlineMode(OutlineMode mode) {
    if (m_SelfOutline) {
        m_SelfOutline->mode = mode;
    }
}

} // namespace GM
