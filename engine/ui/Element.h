#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

/// A component that is part of what a canvas shows. An override of one of its hooks calls the base's.
class Element : public Component {
public:
    /// The object's rectangle, added if it has none.
    [[nodiscard]] RectTransform& Rectangle() const;

protected:
    void OnCreate() override { std::ignore = Rectangle(); }
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnFieldsChanged() override { Invalidate(); }

    /// Has the canvas look at it again.
    virtual void Invalidate() { Owner().MarkChanged(); }

    /// Sets a field, and invalidates if that changed it.
    template <class Field, class Value>
    bool Assign(Field& field, Value&& value) {
        if (field == value) {
            return false;
        }
        field = std::forward<Value>(value);
        Invalidate();
        return true;
    }

private:
    mutable Base::Ref<RectTransform> m_Rectangle;
};

} // namespace Engine::UI
