/*
 * Draws the depth of shadow casters as the sun sees them, into two maps: one for casters at rest
 * and one that starts as a copy of it and adds the moving ones. Update gathers the casters, aims
 * the map around them and compares a digest of each group with that of its map, so a map is
 * redrawn only when something in it has changed. WorldToMap is meaningful once Update has returned
 * true.
 */
#include "engine/render/paint/ShadowMap.h"

#include "engine/render/paint/MeshPainter.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

namespace {

/// A caster counts as standing still after this many updates without a change.
constexpr std::uint64_t kSettlingUpdates = 120;

bool Casts(const Material& material) {
    // The map is drawn without textures, so what is partly cut away would cast its whole shape.
    return material.blend == Blend::Opaque && material.GetFloat("_Reveal") >= 1 && material.GetFloat("_Cutoff") <= 0;
}

// Hashes the raw bytes, so the type must have no padding, whose content is arbitrary. The
// multiplication makes the order of values count.
template <class Plain>
void Mix(std::uint64_t& digest, const Plain& value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    digest = digest * 1099511628211ULL + std::hash<std::string_view>()(bytes);
}

} // namespace

// Needs a sun in the view, as it is dereferenced without a check.
bool ShadowMap::Update(const RenderStage& stage, const View& view) {
    ++m_Updates;
    const Bounds bounds = Collect(stage, view);
    // Also the case when every caster is flat, since those do not widen the bounds.
    if (bounds.IsEmpty()) {
        return false;
    }
    // Comes before the digests, which include the matrix: a new aim redraws the maps.
    Aim(*view.sun, bounds);

    if (const std::uint64_t still = Digest(false); still != m_Still.contents) {
        m_Still.contents = still;
        // The live map is built on the still one, so it has to be made again too.
        m_Live.contents = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, m_Still.Framebuffer());
        // glClear leaves depth alone while the mask is off, as the flat painter leaves it.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(false);
    }
    if (std::ranges::none_of(m_Casters, &Caster::moving)) {
        m_Still.BindTexture();
        return true;
    }
    if (const std::uint64_t live = Digest(true); live != m_Live.contents) {
        m_Live.contents = live;
        CopyFramebuffer(m_Still.Framebuffer(), m_Live.Framebuffer(), glm::ivec2(kSide), GL_DEPTH_BUFFER_BIT);
        DrawCasters(true);
    }
    m_Live.BindTexture();
    return true;
}

// Clip space runs from -1 to 1 and texture coordinates and depth from 0 to 1, so -1 becomes 0 and
// 0 becomes 0.5.
Mat4 ShadowMap::WorldToMap() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)) * m_WorldToClip;
}

Bounds ShadowMap::Collect(const RenderStage& stage, const View& view) {
    m_Casters.clear();
    Bounds all;
    for (Renderer* renderer : stage.renderers) {
        const int layer = renderer->Owner().Layer();
        if (!renderer->CastsShadows() || !view.camera.Sees(layer) || !view.sun->layers.Contains(layer) ||
            std::ranges::none_of(renderer->SharedMaterials(), [](const auto& material) { return Casts(*material); })) {
            continue;
        }
        const Mesh* mesh = renderer->CurrentMesh(&view.camera);
        if (mesh == nullptr || mesh->LocalBounds().IsEmpty()) {
            continue;
        }
        Renderer::ShadowTrace& trace = renderer->m_ShadowTrace;
        // A change at update 500 makes the caster moving up to update 619 and still from 620. A
        // trace at revision 0 has not been filled before, so a new caster goes straight into the
        // still map.
        if (trace.pose != renderer->MeshToWorld() || trace.meshRevision != mesh->Revision()) {
            trace = {renderer->MeshToWorld(), mesh->Revision(),
                     trace.meshRevision == 0 ? 0 : m_Updates + kSettlingUpdates};
        }
        m_Casters.push_back({renderer, mesh, m_Updates < trace.settlesAt});
        // A floor is as wide as it likes and shades nothing, so it does not thin out the map.
        if (const Bounds bounds = mesh->LocalBounds().Transformed(trace.pose);
            bounds.Size().y > 1e-4F * bounds.Size().x) {
            all.Include(bounds);
        }
    }
    return all;
}

void ShadowMap::Aim(const Light& sun, const Bounds& casters) {
    // Half the diagonal, the radius of a ball around the box, so it fits whichever way the sun
    // turns.
    const float needed = glm::length(casters.Size()) / 2;
    if (sun.shadowRadius > 0) {
        m_Centre = sun.Owner().Position();
        m_Radius = sun.shadowRadius;
    } else if (glm::distance(casters.Center(), m_Centre) + needed > m_Radius || needed < m_Radius * 0.6F) {
        // With room to spare, so that a little movement does not redraw everything.
        m_Centre = casters.Center();
        // If 10 is needed the radius becomes 11.5, and it is kept until the need drops below 6.9
        // or the casters reach outside it. The lower limit keeps the division below finite.
        m_Radius = std::max(needed * 1.15F, 1e-3F);
    }
    // Moves the centre to the origin, then turns the world into the sun's axes; the conjugate of a
    // unit rotation is its inverse.
    const Mat4 toSun = glm::translate(glm::mat4_cast(glm::conjugate(sun.Owner().Rotation())), -m_Centre);
    // Depth is scaled by half as much, so a radius of 10 covers 10 to each side but 20 towards and
    // away from the sun.
    m_WorldToClip = glm::scale(Mat4(1), Vec3(1, 1, 0.5F) / m_Radius) * toSun;
}

std::uint64_t ShadowMap::Digest(bool moving) const {
    std::uint64_t digest = 1;
    Mix(digest, m_WorldToClip);
    for (const Caster& caster : m_Casters) {
        // When a caster settles it changes groups, which alters both digests.
        if (caster.moving == moving) {
            Mix(digest, caster.renderer->MeshToWorld());
            Mix(digest, caster.mesh->Revision());
            for (const auto& material : caster.renderer->SharedMaterials()) {
                Mix(digest, std::array{Casts(*material), material->twoSided});
            }
        }
    }
    return digest;
}

// Draws into whichever framebuffer is bound, without clearing it.
void ShadowMap::DrawCasters(bool moving) {
    if (!m_Program) {
        m_Program.emplace("", ShaderFile("Solid.vert"), ShaderFile("Solid.frag"));
    }
    m_Program->Use();
    const GLint toClipUniform = m_Program->Uniform("uToClip");
    glViewport(0, 0, kSide, kSide);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, so that a lit surface does not shade
    // itself.
    glPolygonOffset(2, 8);
    for (const Caster& caster : m_Casters) {
        if (caster.moving != moving) {
            continue;
        }
        const Mat4 toClip = m_WorldToClip * caster.renderer->MeshToWorld();
        glUniformMatrix4fv(toClipUniform, 1, GL_FALSE, &toClip[0][0]);
        SetFrontFace(caster.renderer->MeshToWorld());
        for (std::size_t subMesh = 0; subMesh < caster.mesh->Data().subMeshes.size(); ++subMesh) {
            // Asked again for each sub-mesh, because one casting material is enough for Collect to
            // let the renderer in.
            if (const Material& material = *caster.renderer->SharedMaterials()[subMesh]; Casts(material)) {
                SetCapability(GL_CULL_FACE, !material.twoSided);
                caster.mesh->Draw(subMesh);
            }
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Layer::BindTexture() {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

GLuint ShadowMap::Layer::Framebuffer() {
    if (!framebuffer.Exists()) {
        BindTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, kSide);
        SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        // Lookups return the result of a depth comparison instead of the depth, and linear
        // filtering then softens it between texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Name(), 0);
    }
    return framebuffer.Name();
}

} // namespace Engine
