/*
 * Keeps a plain pointer to itself in the stage's list of outlines from enabling to disabling; the
 * list owns nothing.
 */
#include "engine/render/Outline.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Outline::DeclareFields(Base::Fields& fields) {
    fields("color", color);
    fields("width", width);
    fields("mode", mode);
}

void Outline::OnEnable() {
    Use<Graphics>().Stage().outlines.push_back(this);
}

void Outline::OnDisable() {
    std::erase(Use<Graphics>().Stage().outlines, this);
}

} // namespace Engine
