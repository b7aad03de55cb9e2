#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace GM {

/// Reports when the control beside it is selected and deselected.
class SelectTool final : public Engine::Component, public Engine::UI::ISelectHandler {
public:
    Base::Signal<> SelectEvent;
    Base::Signal<> DeselectEvent;

    void OnSelect() override { SelectEvent.Raise(); }
    void OnDeselect() override { DeselectEvent.Raise(); }
};

/// Reports the screen positions of a drag on its object.
class ScaleTool final : public Engine::Component, public Engine::UI::IDragHandler {
public:
    Base::Signal<Engine::Vec2> DragEvent;

    void OnDrag(const Engine::UI::PointerEvent& event) override { DragEvent.Raise(event.position); }
};

} // namespace GM
