#pragma once

#include "engine/render/Outline.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/paint/View.h"

namespace Engine {

/// Fills whatever no opaque thing has covered with the environment's sky.
class SkyPainter {
public:
    void Draw(const View& view);

private:
    std::map<std::string_view, Program> m_Programs; ///< By their defines.
    std::shared_ptr<Texture> m_Clouds;
};

/// Marks a shape in the stencil buffer, then draws it swollen wherever it is not marked.
class OutlinePainter {
public:
    void Draw(const Outline& outline, const View& view);

private:
    static void DrawMeshes(const Program& program, const Outline& outline, const View& view);

    std::optional<Program> m_Exact;
    std::optional<Program> m_Swollen;
};

} // namespace Engine
