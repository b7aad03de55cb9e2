/*
 * Derives sizes for rectangles from their content, their other side or their parent. ContentFitter
 * answers with a size and leaves applying it to the caller, whereas AspectFitter's Apply changes
 * the rectangle itself.
 */
#include "engine/ui/Fitters.h"

#include "engine/ui/Layout.h"

#include <algorithm>

namespace Engine::UI {

std::optional<float> ContentFitter::FittedSize(Axis axis) const {
    auto* content = (axis == kAxisX ? m_Width : m_Height) ? Owner().Get<IPreferredSize>() : nullptr;
    if (content == nullptr) {
        return std::nullopt;
    }
    // The minimum is applied last, so it wins over a smaller maximum.
    return std::max(m_Min[axis], std::min(content->PreferredSize(axis), m_Max[axis]));
}

void ContentFitter::DeclareFields(Base::Fields& fields) {
    fields("width", m_Width);
    fields("height", m_Height);
    fields("min", m_Min);
    fields("max", m_Max);
}

void AspectFitter::Apply() {
    // Written this way round, the test also turns away NaN.
    if (!(m_Ratio > 0)) {
        return;
    }
    RectTransform& rect = Rectangle();
    if (m_Mode == AspectMode::WidthControlsHeight) {
        rect.SetSize(kAxisY, rect.Size().x / m_Ratio);
    } else if (m_Mode == AspectMode::HeightControlsWidth) {
        rect.SetSize(kAxisX, rect.Size().y * m_Ratio);
    } else {
        const Rect room = rect.ParentRect();
        // Both candidates are heights. A parent of 800 by 600 at ratio 2 gives 400 and 600: 800 by
        // 400 fits inside, 1200 by 600 covers it.
        const auto [inside, around] = std::minmax({room.height, room.width / m_Ratio});
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetAnchoredPosition({});
        rect.SetSize(Vec2(m_Ratio, 1) * (m_Mode == AspectMode::FitInParent ? inside : around));
    }
}

void AspectFitter::DeclareFields(Base::Fields& fields) {
    fields("mode", m_Mode);
    fields("ratio", m_Ratio);
}

} // namespace Engine::UI
