/*
 * Draws shaded meshes into a square picture with a depth buffer and no perspective. Portrait turns
 * the sitters and measures them together, then scales them to pixels and hands their triangles to
 * DrawTriangle, which asks Shade for the colour of each pixel that passes the depth test. The
 * depths are shared by all the sitters, so the nearer one hides the other whatever their order.
 */
#include "tools/content/drum/Portrait.h"

namespace Content {
namespace {

// Samples along each side of a pixel: a 256 pixel icon is drawn 768 wide and then shrunk, which
// smooths its edges.
constexpr int kSamples = 3;

/// The eye looks along +z.
glm::vec4 Shade(const Sitter& sitter, glm::vec3 normal, glm::vec3 colour) {
    const glm::vec3 key = glm::normalize(glm::vec3(-0.55f, 0.65f, -0.55f));
    const float lit = std::max(glm::dot(normal, key), 0.0f);
    if (sitter.glowing) {
        return {colour, 1};
    }
    if (!sitter.bronze) {
        return {colour * (0.55f + 0.65f * lit), 1};
    }
    // The eye lies towards -z, so `key` minus +z points halfway between light and eye. For bronze,
    // colour.r serves as the wear: it takes the metal from dark green to gold and scales the
    // gleam.
    const float gleam = std::pow(std::max(glm::dot(normal, glm::normalize(key - glm::vec3(0, 0, 1))), 0.0f), 14.0f);
    const float rim = std::pow(std::max(glm::dot(normal, glm::vec3(0.9f, 0.3f, 0.1f)), 0.0f), 3.0f);
    const glm::vec3 metal = glm::mix(Rgb(0x35483C), Rgb(0xC99A52), glm::smoothstep(0.3f, 0.95f, colour.r));
    return {metal * (0.42f + 0.62f * lit + 0.4f * rim) + glm::vec3(0.3f, 0.28f, 0.2f) * gleam * colour.r, 1};
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positions are in pixels, y up.
void DrawTriangle(const Sitter& sitter, const Vertex& a, const Vertex& b, const Vertex& c, Picture& picture,
                  std::vector<float>& depths) {
    const int size = picture.Width();
    const glm::vec3 ab = b.position - a.position;
    const glm::vec3 ac = c.position - a.position;
    const float area = Cross(ab, ac);
    // Only triangles that run clockwise on the screen are drawn. Dropping an area of zero here
    // also keeps the divisions below valid.
    if (area >= 0) {
        return;
    }
    // How far the position moves per unit of u and of v. It is read only where there is a relief.
    const glm::mat2x3 uvAxes = glm::mat2x3(ab, ac) * glm::inverse(glm::mat2(b.uv - a.uv, c.uv - a.uv));
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a.position, glm::min(b.position, c.position))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a.position, glm::max(b.position, c.position))), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const glm::vec2 offset = glm::vec2(x, y) + 0.5f - glm::vec2(a.position);
            const float toB = Cross(offset, ac) / area;
            const float toC = Cross(ab, offset) / area;
            const auto blend = [&](auto member) {
                return a.*member * (1 - toB - toC) + b.*member * toB + c.*member * toC;
            };
            float& depth = depths[y * size + x];
            if (toB < 0 || toC < 0 || toB + toC > 1 || blend(&Vertex::position).z > depth) {
                continue;
            }
            depth = blend(&Vertex::position).z;
            glm::vec3 normal = blend(&Vertex::normal);
            glm::vec3 colour = blend(&Vertex::colour);
            if (sitter.relief != nullptr) {
                const glm::vec2 uv = glm::fract(blend(&Vertex::uv));
                const glm::vec3 bump = sitter.relief->normals.Sample(uv) * 2.0f - 1.0f;
                // The map's y counts against v, hence the minus.
                normal = normal * bump.z + glm::normalize(uvAxes[0]) * bump.x - glm::normalize(uvAxes[1]) * bump.y;
                colour *= std::min(sitter.relief->wear.Sample(uv).r, 1.0f);
            }
            picture.At(x, size - 1 - y) = Shade(sitter, glm::normalize(normal), colour);
        }
    }
}

} // namespace

Picture Portrait(std::vector<Sitter> sitters, glm::vec2 view, int pixels) {
    const int size = pixels * kSamples;
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (Sitter& sitter : sitters) {
        // This turns the sitters' own meshes, and the second loop relies on it. All are measured
        // before one is moved, so that they share a centre and a scale.
        for (const Vertex& vertex : sitter.mesh.Rotate({0, view.y, 0}).Rotate({-view.x, 0, 0}).vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    Picture picture(size, size);
    std::vector<float> depths(static_cast<std::size_t>(size) * size, 1e9f);
    for (Sitter& sitter : sitters) {
        Mesh& mesh = sitter.mesh.Move(-(low + high) / 2.0f);
        // The longer side fills 94%: 722 of 768 samples, which leaves 23 at either end.
        mesh.Scale(0.94f * static_cast<float>(size) / std::max(high.x - low.x, high.y - low.y))
            .Move(glm::vec3(static_cast<float>(size) / 2));
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
            DrawTriangle(sitter, corner(0), corner(1), corner(2), picture, depths);
        }
    }
    return Shrunk(picture, kSamples);
}

} // namespace Content
