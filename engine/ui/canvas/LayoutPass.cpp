/*
 * Lays out a tree from the top down, first all widths and then all heights, because a height such
 * as that of wrapped text depends on the final width.
 */
#include "engine/ui/canvas/LayoutPass.h"

#include "engine/ui/Fitters.h"
#include "engine/ui/Layout.h"
#include "engine/ui/canvas/Enabled.h"

namespace Engine::UI {

void LayoutPass::Run(SceneObject& top) {
    const LayoutGroup* parentLayout = top.Parent() != nullptr ? Enabled<LayoutGroup>(*top.Parent()) : nullptr;
    Visit(top, kAxisX, parentLayout);
    Visit(top, kAxisY, parentLayout);
}

void LayoutPass::Visit(SceneObject& object, Axis axis, const LayoutGroup* parentLayout) {
    auto* rect = object.Get<RectTransform>();
    if (rect != nullptr) {
        const auto isSettled = [&] {
            return rect->m_LaidOutRevision == object.Revision() && rect->m_LaidOutRect == rect->LocalRect();
        };
        const auto* fitter = isSettled() ? nullptr : Enabled<ContentFitter>(object);
        // A parent layout that sizes this axis wins over the object's own fitter; otherwise the
        // two would keep overwriting each other.
        if (fitter != nullptr && (parentLayout == nullptr || !parentLayout->Sizes(*rect, axis))) {
            if (const std::optional<float> size = fitter->FittedSize(axis)) {
                rect->SetSize(axis, *size);
            }
        }
        if (auto* aspect = Enabled<AspectFitter>(object)) {
            aspect->Apply();
        }
        rect->Place();
        // Checked again because the steps above may have changed the rectangle. If not, the whole
        // branch is skipped.
        if (isSettled()) {
            return;
        }
    }
    auto* layout = Enabled<LayoutGroup>(object);
    if (layout != nullptr) {
        layout->Arrange(axis);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = *object.Child(i); child.IsActiveSelf()) {
            Visit(child, axis, layout);
        }
    }
    // Recorded only after the second axis; doing so after the first would make the height pass
    // skip the branch.
    if (rect != nullptr && axis == kAxisY) {
        rect->m_LaidOutRevision = object.Revision();
        rect->m_LaidOutRect = rect->LocalRect();
    }
}

} // namespace Engine::UI
