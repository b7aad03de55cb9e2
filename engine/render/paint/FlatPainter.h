#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Program.h"
#include "engine/scene/Log.h"

namespace Engine {

/// Draws DrawLists. The depth test is left to the caller.
class FlatPainter {
public:
    explicit FlatPainter(DrawCounts& counts) : m_Counts(counts) {}

    void Draw(const DrawList& list, const glm::mat4& toClip);

private:
    static void Upload(const DrawList& list);

    DrawCounts& m_Counts;
    std::optional<Program> m_Plain;
    std::optional<Program> m_Textured;
};

/// Calls `ask(DrawSource&)` for each source. One that fails is logged and costs only its own lists.
template <class Ask>
void CollectLists(const RenderStage& stage, Ask&& ask) {
    for (std::size_t index = 0; index < stage.sources.size(); ++index) { // NOLINT(modernize-loop-convert): it may grow
        if (DrawSource* source = stage.sources[index]) {
            Log::Guard([&] { ask(*source); });
        }
    }
}

} // namespace Engine
