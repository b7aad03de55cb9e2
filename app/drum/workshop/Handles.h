#pragma once

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {
class RectTransform;
}

namespace GM {

/// A handle that reports how far the pointer has got from where it took hold, measured on the handle itself: once its
/// owner has moved it under the pointer again, the offset is zero.
class HandleBtn final : public Engine::UI::Selectable, public Engine::UI::IDragHandler {
public:
    /// The offset is at most `magnitudeMultiplier` long.
    Base::Signal<HandleBtn*, Engine::Vec2> DragEvent;
    Base::Signal<HandleBtn*> DragEndEvent;

    float magnitudeMultiplier = 1;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;

    void OnPointerDown(const Engine::UI::PointerEvent& event) override;
    void OnDrag(const Engine::UI::PointerEvent& event) override;
    void OnEndDrag(const Engine::UI::PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

private:
    [[nodiscard]] Engine::Vec2 LocalPoint(const Engine::UI::PointerEvent& event) const;

    Engine::Vec2 m_PointerDownPosition{0};
};

/// On the common parent of several handles: lets one of them drag at a time. A handle's first event only claims the
/// drag.
class DragGroupTool final : public Engine::Component {
public:
    Base::Signal<HandleBtn*, Engine::Vec2> DragEvent;
    Base::Signal<> DragEndEvent;

private:
    void OnCreate() override;
    void OnHandleBtnDrag(HandleBtn* handle, Engine::Vec2 offset);
    void OnHandleBtnDragEnd(HandleBtn* handle);

    Base::Ref<HandleBtn> m_CurHandleBtn;
};

/// Two handles and a guide line, over the screen. Positions are screen pixels.
class SizeSettingPanel final : public Engine::Component {
public:
    /// The left handle is also the upper one.
    Base::Signal<bool /*isLeft*/, Engine::Vec2> BtnDragEvent;
    Base::Signal<> BtnDragEndEvent;

    void ShowBtns(Engine::Vec2 originPos, Engine::Vec2 leftPointPos, Engine::Vec2 rightPointPos, bool showLine);
    void UpdatePoints(Engine::Vec2 leftPointPos, Engine::Vec2 rightPointPos);

private:
    void OnCreate() override;

    Base::Ref<Engine::SceneObject> m_VerLine;
    Base::Ref<HandleBtn> m_Left;
    Base::Ref<HandleBtn> m_Right;
};

/// A ring in the scene, round the part of the drum that is being sized.
class CircleWorldSpacePanel final : public Engine::Component {
public:
    /// `diameter` is in canvas units. From then on the ring grows and shrinks with `parent`.
    void ShowCircle(Engine::SceneObject& parent, float diameter);

private:
    void OnCreate() override;

    Base::Ref<Engine::UI::RectTransform> m_CircleRect;
};

/// A cursor that a scene may show during tuning.
class ExperienceHitPanel final : public Engine::Component {
public:
    void UpdateCursorPos(Engine::Vec2 point);

private:
    void OnCreate() override;

    Base::Ref<Engine::UI::RectTransform> m_Cursor;
};

} // namespace GM
