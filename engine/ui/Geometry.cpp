/*
 * Turns alignments into points, finds where rays meet planes, and reads and writes Edges.
 */
#include "engine/ui/Geometry.h"

namespace Engine::UI {

Vec2 FractionOf(Align align) {
    // The values run row by row from the top: Right is 5, so row 1 and column 2, which gives (1,
    // 0.5).
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

std::optional<Vec2> PointOnPlane(const Ray& ray, const Mat4& space) {
    const Vec3 x = space[0];
    const Vec3 y = space[1];
    const float determinant = glm::dot(glm::cross(x, y), ray.direction);
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vec3 across = glm::cross(ray.direction, ray.origin - Vec3(space[3]));
    // Solves for the two plane coordinates by Cramer's rule. The distance along the ray is never
    // worked out, so a meeting point behind its origin counts too.
    return Vec2(glm::dot(y, across), -glm::dot(x, across)) / determinant;
}

} // namespace Engine::UI

void Base::Codec<Engine::UI::Edges>::Read(const Value& value, Engine::UI::Edges& result, FieldContext& context) {
    if (value.IsList() && value.Items().size() == 4) {
        Engine::Vec4 sides;
        Codec<Engine::Vec4>::Read(value, sides, context);
        // [1, 2, 3, 4] becomes low (1, 4) and high (3, 2). Write puts the sides back in the same
        // order.
        result = {.low = {sides[0], sides[3]}, .high = {sides[2], sides[1]}};
    } else {
        Codec<Engine::Vec2>::Read(value, result.low, context);
        result.high = result.low;
    }
}

Base::Value Base::Codec<Engine::UI::Edges>::Write(const Engine::UI::Edges& source, FieldContext&) {
    return Value::List({source.low.x, source.high.y, source.high.x, source.low.y});
}
