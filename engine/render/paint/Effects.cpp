#include "engine/render/paint/Effects.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Patterns.h"
#include "engine/render/paint/MeshPainter.h"

namespace Engine {

void SkyPainter::Draw(const View& view) {
    static constexpr std::array<std::string_view, 4> kDefines{"", "#define CLOUDS\n", "#define HAZE\n",
                                                              "#define CLOUDS\n#define HAZE\n"};
    const Environment& environment = view.environment;
    const bool cloudy = environment.clouds > 0;
    const std::string_view defines = kDefines[(cloudy ? 1 : 0) + (environment.HasHaze() ? 2 : 0)];
    const Program& program =
        m_Programs.try_emplace(defines, defines, ShaderFile("Screen.vert"), ShaderFile("Sky.frag")).first->second;
    program.Use();

    const Vec2 span = view.camera.IsOrthographic() ? Vec2(view.camera.Aspect(), 1) : view.camera.ViewSizeAt(1);
    const glm::mat3 screenToWorld = glm::mat3_cast(view.camera.Owner().Rotation()) *
                                    glm::mat3({span.x, 0, 0}, {0, span.y, 0}, Vec3(-span / 2.0F, 1));
    const Surroundings& around = environment.surroundings;
    const std::array sky{around.zenith.WithAlpha(environment.sunGlow), around.horizon, around.ground,
                         environment.cloudColor.WithAlpha(environment.clouds)};
    glUniformMatrix3fv(program.Uniform("uScreenToWorld"), 1, GL_FALSE, &screenToWorld[0][0]);
    glUniform4fv(program.Uniform("uSky"), sky.size(), &sky[0].r);
    if (cloudy) {
        m_Clouds = Patterns::Shared(Patterns::Kind::Clouds);
        m_Clouds->Bind(kPictureUnit, TextureWrap::Repeat);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    CoverTarget();
}

void OutlinePainter::Draw(const Outline& outline, const View& view) {
    if (!m_Swollen) {
        m_Exact.emplace("", ShaderFile("Solid.vert"), ShaderFile("Solid.frag"));
        m_Swollen.emplace("#define SWELL\n", ShaderFile("Solid.vert"), ShaderFile("Solid.frag"));
    }
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Both passes mark what they draw, so no pixel is blended twice. The first draws in no colour at all.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    glDisable(GL_DEPTH_TEST);
    m_Exact->Use();
    DrawMeshes(*m_Exact, outline, view);

    SetCapability(GL_DEPTH_TEST, outline.mode == OutlineMode::Visible);
    const Vec4 color = outline.color.WithAlpha(1).ToVec4() * outline.color.a;
    const Vec2 swell = Vec2(1 / view.camera.Aspect(), 1) * (2 * outline.width / 1080);
    m_Swollen->Use();
    glUniform4fv(m_Swollen->Uniform("uColor"), 1, &color.x);
    glUniform2fv(m_Swollen->Uniform("uSwell"), 1, &swell.x);
    DrawMeshes(*m_Swollen, outline, view);
    glDisable(GL_STENCIL_TEST);
}

void OutlinePainter::DrawMeshes(const Program& program, const Outline& outline, const View& view) {
    outline.Owner().Walk(Search::ActiveOnly, [&](const SceneObject& object) {
        auto* renderer = object.Get<MeshRenderer>();
        const bool seen = renderer != nullptr && renderer->IsEnabled() && view.camera.Sees(object.Layer());
        if (const Mesh* mesh = seen ? renderer->CurrentMesh(&view.camera) : nullptr) {
            const Mat4 toClip = view.worldToClip * object.LocalToWorld();
            glUniformMatrix4fv(program.Uniform("uToClip"), 1, GL_FALSE, &toClip[0][0]);
            // Where a closed surface shows, swollen or not, some face of it looks this way, so the faces that look
            // away add nothing to either pass. Leaving them out halves the work of a dense figure, which lands on
            // few of a software renderer's tiles and so on few of its threads. A two-sided surface may be open.
            SetFrontFace(object.LocalToWorld());
            const Renderer::Materials& materials = renderer->SharedMaterials();
            for (std::size_t subMesh = 0; subMesh < mesh->Data().subMeshes.size(); ++subMesh) {
                SetCapability(GL_CULL_FACE, subMesh < materials.size() && !materials[subMesh]->twoSided);
                mesh->Draw(subMesh);
            }
        }
    });
}

} // namespace Engine
