/*
 * Models a solid as a list of signed distance functions and turns it into triangles. The setters
 * change one current brush, and AddShape stores a copy of it with the new shape, so settings must
 * come before the shapes they are meant for. Distance folds the shapes in the order they were
 * added, so a hollow cuts the clay added before it and leaves later clay whole. ToMesh samples
 * that function on a lattice laid over the bounds that AddShape keeps, and VertexNear pulls the
 * vertices onto the surface.
 */
#include "tools/content/kit/Sculpture.h"

#include "base/Error.h"

#include <algorithm>

namespace Content {
namespace {

// Where a and b differ by less than width, the result dips below the smaller one, which fills the
// crease. The dip is deepest at a == b: with both 0 and width 0.1 it is 0.01 / 0.4 = 0.025. Width
// 0 gives a plain minimum.
float SmoothMin(float a, float b, float width) {
    const float overlap = std::max(width - std::abs(a - b), 0.0f);
    return std::min(a, b) - (width > 0 ? overlap * overlap / (4 * width) : 0);
}

float Largest(glm::vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

// The remainder lets callers pass axis + 1 and axis + 2 to get the other two axes.
glm::ivec3 Step(int axis) {
    glm::ivec3 step(0);
    step[axis % 3] = 1;
    return step;
}

} // namespace

Sculpture& Sculpture::Blend(float distance) {
    m_Brush.blend = distance;
    return *this;
}

Sculpture& Sculpture::Mirror(bool mirrored) {
    m_Brush.mirrored = mirrored;
    return *this;
}

Sculpture& Sculpture::Carve(bool carving) {
    m_Brush.carving = carving;
    return *this;
}

Sculpture& Sculpture::Colour(glm::vec4 colour) {
    m_Brush.colour = colour;
    return *this;
}

Sculpture& Sculpture::Lump(glm::vec3 centre, glm::vec3 radii, glm::vec3 eulerDegrees) {
    const glm::mat3 toLocal = glm::transpose(glm::mat3(Placement({}, eulerDegrees)));
    return AddShape(centre, Largest(radii), [=](glm::vec3 point) {
        const glm::vec3 scaled = toLocal * (point - centre) / radii;
        const float reach = glm::length(scaled);
        // Dividing by the length of the slope turns the scaled value back into roughly a real
        // distance: for radii of 2 and a point 3 away, 1.5 * 0.5 / 0.75 = 1. At the centre that
        // would be 0 / 0, so the smallest radius stands in, negated.
        return reach < 1e-4f ? Largest(-radii) : reach * (reach - 1) / glm::length(scaled / radii);
    });
}

Sculpture& Sculpture::Block(glm::vec3 centre, glm::vec3 size, float rounding, glm::vec3 eulerDegrees) {
    const glm::mat3 toLocal = glm::transpose(glm::mat3(Placement({}, eulerDegrees)));
    return AddShape(centre, glm::length(size) / 2, [=](glm::vec3 point) {
        // The box is shrunk by the rounding and grown by it again, so it keeps its size: with size
        // 2 and rounding 0.25, a point at x = 1.5 on the axis gets 0.75 - 0.25 = 0.5.
        const glm::vec3 beyond = glm::abs(toLocal * (point - centre)) - size / 2.0f + rounding;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(Largest(beyond), 0.0f) - rounding;
    });
}

Sculpture& Sculpture::Limb(const std::vector<glm::vec3>& joints, float firstRadius, float lastRadius) {
    if (joints.size() < 2) {
        throw Base::Error("A limb needs two joints");
    }
    const glm::vec3 centre = (joints.front() + joints.back()) / 2.0f;
    float reach = 0;
    for (const glm::vec3& joint : joints) {
        reach = std::max(reach, glm::distance(joint, centre));
    }
    return AddShape(centre, reach + std::max(firstRadius, lastRadius), [=](glm::vec3 point) {
        float nearest = 1e9f;
        for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
            const glm::vec3 bone = joints[i + 1] - joints[i];
            const float t =
                std::clamp(glm::dot(point - joints[i], bone) / std::max(glm::dot(bone, bone), 1e-12f), 0.0f, 1.0f);
            // The taper goes by joint number, not by length: halfway along the second of two bones
            // it is (1 + 0.5) / 2 = 0.75.
            const float radius =
                glm::mix(firstRadius, lastRadius, (static_cast<float>(i) + t) / static_cast<float>(joints.size() - 1));
            nearest = std::min(nearest, glm::distance(point, joints[i] + t * bone) - radius);
        }
        return nearest;
    });
}

Sculpture& Sculpture::AddShape(glm::vec3 centre, float reach, std::function<float(glm::vec3)> distance) {
    m_Shapes.push_back({std::move(distance), m_Brush});
    // A hollow cannot extend the clay, so it leaves the bounds alone. The blend is added to leave
    // room for fillets.
    if (!m_Brush.carving) {
        const glm::vec3 twin(m_Brush.mirrored ? -centre.x : centre.x, centre.y, centre.z);
        m_Low = glm::min(m_Low, glm::min(centre, twin) - reach - m_Brush.blend);
        m_High = glm::max(m_High, glm::max(centre, twin) + reach + m_Brush.blend);
    }
    return *this;
}

float Sculpture::Shape::DistanceTo(glm::vec3 point) const {
    // The twins join by a plain minimum, so blend does not soften the seam between them.
    return brush.mirrored ? std::min(distance(point), distance({-point.x, point.y, point.z})) : distance(point);
}

float Sculpture::Distance(glm::vec3 point) const {
    float distance = 1e9f;
    for (const Shape& shape : m_Shapes) {
        const float sign = shape.brush.carving ? -1 : 1;
        // Negating both sides turns the minimum into a maximum, which takes clay away. For a point
        // 0.5 deep in clay and 0.2 deep in a hollow, without blend, -min(0.5, -0.2) = 0.2, which
        // is outside.
        distance = sign * SmoothMin(sign * distance, shape.DistanceTo(point), shape.brush.blend);
    }
    return distance;
}

Vertex Sculpture::VertexNear(glm::vec3 point, float cell) const {
    Vertex vertex{point};
    for (int pass = 0; pass < 3; ++pass) {
        glm::vec3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            const glm::vec3 step = glm::vec3(Step(axis)) * cell * 0.35f;
            slope[axis] = Distance(vertex.position + step) - Distance(vertex.position - step);
        }
        // A zero slope cannot be normalised, so the vertex keeps the normal it had.
        if (slope != glm::vec3(0)) {
            vertex.normal = glm::normalize(slope);
        }
        vertex.position -= vertex.normal * std::clamp(Distance(vertex.position), -cell / 2, cell / 2);
    }
    const auto nearness = [&](const Shape& shape) { return std::abs(shape.DistanceTo(vertex.position)); };
    // Hollows compete too, so the wall of a dent takes the colour of the brush that carved it.
    vertex.colour = std::ranges::min_element(m_Shapes, {}, nearness)->brush.colour;
    return vertex;
}

// Surface nets: a vertex in each cell that the surface passes through, and a quad across each lattice edge that it
// cuts.
Mesh Sculpture::ToMesh(float cell) const {
    // The bounds start out inverted and stay so until clay is added, so hollows alone are refused.
    // The negated comparison also catches a NaN cell. The limit keeps an axis to about 405 points,
    // so count fits in an int.
    if (m_Low.x > m_High.x || !(cell > Largest(m_High - m_Low) / 400)) {
        throw Base::Error("A sculpture needs a shape, and a cell of at least 1/400 of its size");
    }
    // Snaps the lattice to multiples of cell with at least one cell to spare: a low of -0.25 and a
    // cell of 0.1 give -0.4. With the 3 added to size, the outermost points lie clear of the clay,
    // so the loop below can skip them.
    const glm::vec3 origin = (glm::floor(m_Low / cell) - 1.0f) * cell;
    const glm::ivec3 size = glm::ivec3((m_High - origin) / cell) + 3;
    const auto indexOf = [&](glm::ivec3 at) { return (at.z * size.y + at.y) * size.x + at.x; };
    const auto placeOf = [&](int i) { return glm::ivec3(i % size.x, i / size.x % size.y, i / size.x / size.y); };
    const int count = size.x * size.y * size.z;

    std::vector<bool> inside(count);
    for (int i = 0; i < count; ++i) {
        inside[i] = Distance(origin + glm::vec3(placeOf(i)) * cell) < 0;
    }

    Mesh mesh;
    std::vector<int> vertexOfCell(count, -1);
    const auto vertexIn = [&](glm::ivec3 at) {
        int& index = vertexOfCell[indexOf(at)];
        if (index < 0) {
            index = static_cast<int>(mesh.vertices.size());
            mesh.vertices.push_back(VertexNear(origin + (glm::vec3(at) + 0.5f) * cell, cell));
        }
        return static_cast<std::uint32_t>(index);
    };
    for (int i = 0; i < count; ++i) {
        const glm::ivec3 at = placeOf(i);
        if (glm::any(glm::equal(at, glm::ivec3(0))) || glm::any(glm::equal(at, size - 1))) {
            continue;
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (inside[i] == inside[indexOf(at + Step(axis))]) {
                continue;
            }
            // Swapping u and v reverses the winding, so that the quad faces out of the clay
            // whichever end of the edge is inside.
            const glm::ivec3 u = Step(axis + (inside[i] ? 1 : 2));
            const glm::ivec3 v = Step(axis + (inside[i] ? 2 : 1));
            const std::uint32_t first = vertexIn(at - u - v);
            mesh.indices.insert(mesh.indices.end(),
                                {first, vertexIn(at - v), vertexIn(at), first, vertexIn(at), vertexIn(at - u)});
        }
    }
    return mesh;
}

} // namespace Content
