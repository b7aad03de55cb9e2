#pragma once

#include "engine/render/paint/Effects.h"
#include "engine/render/paint/EnvironmentLight.h"
#include "engine/render/paint/FlatPainter.h"
#include "engine/render/paint/MeshPainter.h"
#include "engine/render/paint/ShadowMap.h"

namespace Engine {

/// One camera's pass: shadows, opaque things from near to far, the sky, outlines, then the rest from far to near.
class CameraPainter {
public:
    /// The screen is always opaque; a target keeps the alpha of the camera's background.
    enum class Onto { Screen, Target };

    CameraPainter(const RenderStage& stage, FlatPainter& flat, DrawCounts& counts)
        : m_Stage(stage), m_Flat(flat), m_Counts(counts) {}

    /// Leaves `framebuffer` bound.
    void Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size, Onto onto);

private:
    /// A mesh or a list, and its place in the pass.
    struct Item {
        int queue;
        int order;
        float distance; ///< Negated where the furthest goes first.
        std::size_t sequence;
        MeshDraw mesh;
        const PlacedList* list = nullptr;
    };

    [[nodiscard]] const Light* ChooseSun(const Camera& camera) const;
    void Collect(const View& view);
    void PrepareLight(View& view);
    void UploadFrame(const View& view);
    void DrawItems(std::span<const Item> items, const View& view);

    const RenderStage& m_Stage;
    FlatPainter& m_Flat;
    DrawCounts& m_Counts;
    const Environment m_DefaultEnvironment{};
    MeshPainter m_Meshes{m_Stage};
    SkyPainter m_Sky;
    OutlinePainter m_Outlines;
    ShadowMap m_Shadows;
    EnvironmentLight m_EnvironmentLight;
    GpuHandle m_FrameUniforms{GpuHandle::Kind::Buffer};
    std::vector<PlacedList> m_Lists;
    std::vector<Item> m_Items;
};

} // namespace Engine
