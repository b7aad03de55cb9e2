/*
 * Brackets each showing of a pooled instance, and drops visibility changes that arrive outside
 * one.
 */
#include "framework/presentation/host/InstanceLogic.h"

namespace ZellStage::Runtime {

void InstanceLogic::SetVisible(bool visible) {
    if (!m_Available) {
        WarnUnavailable();
    } else if (std::exchange(m_Visible, visible) != visible) {
        InternalSetVisible(visible);
    }
}

void InstanceLogic::OnInit(const Base::UserData&) {
    m_OriginalLayer = Owner().Layer();
}

void InstanceLogic::BeginShowing() {
    m_Available = true;
    SetVisible(true);
}

void InstanceLogic::EndShowing() {
    Owner().SetLayerRecursively(m_OriginalLayer);
    // Must precede clearing m_Available, or SetVisible would only warn and leave the object
    // visible.
    SetVisible(false);
    m_Available = false;
}

} // namespace ZellStage::Runtime
