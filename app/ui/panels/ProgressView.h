#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine::UI {
class HorizontalLayout;
class Image;
class Text;
} // namespace Engine::UI

namespace GM {

/// A ring that fills round a percentage, and a description beside a spinning icon. A member of the component that
/// shows them.
class ProgressView {
public:
    /// Finds "circle/circle_Progress", "circle/Text_Progress", "Description/Text_Description" and
    /// "Description/Image_LoadingIcon" below `root`, and throws for one that is missing.
    void Bind(const Engine::SceneObject& root);

    /// `progress` is 0 to 1.
    void SetProgress(float progress, std::string_view description);
    void ShowDescription(bool shown);

    /// Once a frame.
    void Step();

private:
    Base::Ref<Engine::UI::Image> m_Ring;
    Base::Ref<Engine::UI::Text> m_Percentage;
    Base::Ref<Engine::UI::Text> m_Description;
    Base::Ref<Engine::SceneObject> m_Icon;
    Base::Ref<Engine::UI::HorizontalLayout> m_Row;
    int m_FramesWithoutLayout = 0;
};

} // namespace GM
