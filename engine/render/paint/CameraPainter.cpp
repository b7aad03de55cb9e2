/*
 * Draws the stage as one camera sees it. Draw gathers meshes and flat lists into m_Items, sorts
 * them, prepares light and shadows, uploads the frame's uniforms and then draws runs of the sorted
 * items with the sky and outlines in between. The order is binding: PrepareLight looks through the
 * sorted items, and UploadFrame reads the shadow matrix and ambient light after it. Items point
 * into m_Lists and at the stage's renderers, so they hold good for a single Draw only.
 */
#include "engine/render/paint/CameraPainter.h"

namespace Engine {

namespace {

/// The block that shaders/Frame.glsl declares and explains.
struct FrameUniforms {
    // Members are Mat4, Vec4 or arrays of Vec4, so the C++ layout has no gaps and agrees with
    // std140. A lone float or Vec3 would need padding.
    Mat4 viewProjection;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 sunDirection{0, 1, 0, 0};
    Vec4 sunColor{0};
    Vec4 shadow{0};
    std::array<Vec4, 3> ambient;
    Vec4 hazeColor;
    Vec4 hazeOrigin;
    Vec4 exposure;
};

/// False only if the box lies wholly beyond one side of the view, or is not a number.
bool MayShow(const Bounds& box, const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) {
        // A point is in view if -w <= x <= w, and likewise for y and z. Each bound is a plane made
        // of the last row plus or minus the row of that axis.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        // Picks the corner that lies furthest to the inner side of the plane: for a normal of (1,
        // 0, -2) that is max.x, min.y, min.z. If even this corner is outside, the whole box is.
        const Vec3 furthestIn = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), Vec3(0)));
        // Written as a negated >= so that NaN also counts as outside.
        if (!(glm::dot(plane, Vec4(furthestIn, 1)) >= 0)) {
            return false;
        }
    }
    return true;
}

void ClearFor(const Camera& camera, CameraPainter::Onto onto) {
    // glClear obeys the depth mask, which the sky and outline painters leave off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (camera.Clear() == CameraClear::Color) {
        const float alpha = onto == CameraPainter::Onto::Screen ? 1 : camera.Background().a;
        // Alpha is multiplied into the colour too: red with an alpha of 0.5 clears a target to
        // (0.5, 0, 0, 0.5).
        ClearColor(camera.Background().WithAlpha(1).ToVec4() * alpha);
    }
}

} // namespace

void CameraPainter::Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size, Onto onto) {
    m_Lists.clear();
    CollectLists(m_Stage, [&](DrawSource& source) { source.CollectForCamera(camera, size, m_Lists); });

    View view{.camera = camera,
              .environment = m_Stage.environments.empty() ? m_DefaultEnvironment : *m_Stage.environments.back(),
              .size = size,
              .worldToClip = camera.Projection() * camera.WorldToView(),
              .sun = ChooseSun(camera)};
    Collect(view);
    PrepareLight(view);
    UploadFrame(view);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    ClearFor(camera, onto);
    // Both searches rely on Collect having sorted by queue first. Items in the sky queue itself
    // are drawn after the sky.
    const auto afterSky = std::ranges::lower_bound(m_Items, Material::kSkyQueue, {}, &Item::queue);
    const auto transparent = std::ranges::lower_bound(m_Items, Material::kTransparentQueue, {}, &Item::queue);
    DrawItems({m_Items.begin(), afterSky}, view);
    if (camera.Clear() == CameraClear::Sky) {
        m_Sky.Draw(view);
    }
    DrawItems({afterSky, transparent}, view);
    for (const Outline* outline : m_Stage.outlines) {
        m_Outlines.Draw(*outline, view);
    }
    DrawItems({transparent, m_Items.end()}, view);
}

const Light* CameraPainter::ChooseSun(const Camera& camera) const {
    const auto rank = [](const Light* light) {
        // Pairs compare their first part first, so a light with shadows beats a brighter one
        // without. On a tie the earlier light stays, as only a strictly higher rank replaces it.
        return std::pair(light->shadows, glm::dot(light->Radiance(), Vec3(1)));
    };
    const Light* sun = nullptr;
    for (const Light* light : m_Stage.lights) {
        const bool counts =
            light->kind == LightKind::Directional && (light->layers.bits & camera.SeenLayers().bits) != 0;
        if (counts && (sun == nullptr || rank(light) > rank(sun))) {
            sun = light;
        }
    }
    return sun;
}

void CameraPainter::Collect(const View& view) {
    const Vec3 eye = view.camera.Owner().Position();
    const Vec3 forward = view.camera.Owner().Forward();
    const auto depthOf = [&](Vec3 point) {
        const float depth = glm::dot(point - eye, forward);
        // A NaN among the distances would break the ordering that the sort depends on.
        return std::isfinite(depth) ? depth : 0;
    };

    m_Items.clear();
    for (Renderer* renderer : m_Stage.renderers) {
        const Mesh* mesh = view.camera.Sees(renderer->Owner().Layer()) ? renderer->CurrentMesh(&view.camera) : nullptr;
        if (mesh == nullptr || mesh->LocalBounds().IsEmpty()) {
            continue;
        }
        const Bounds bounds = mesh->LocalBounds().Transformed(renderer->MeshToWorld());
        // A box shrunk to a single point, as by a scale of zero, has nothing to draw.
        if (bounds.min == bounds.max || !MayShow(bounds, view.worldToClip)) {
            continue;
        }
        // An opaque thing is placed by its far side, so that the ground comes after all that stands on it.
        const float farSide = depthOf(bounds.Center() + glm::sign(forward) * bounds.Size() / 2.0F);
        for (std::size_t subMesh = 0; subMesh < mesh->Data().subMeshes.size(); ++subMesh) {
            const Material& material = *renderer->SharedMaterials()[subMesh];
            // Opaque items sort by rising distance. The rest are negated, so that of depths 3 and
            // 8 the 8 comes first, as -8. The current size of m_Items serves as a sequence number,
            // which keeps ties in the order of collection although the sort is not stable.
            m_Items.push_back({material.Queue(), renderer->SortingOrder(),
                               material.blend == Blend::Opaque ? farSide : -depthOf(bounds.Center()), m_Items.size(),
                               MeshDraw{renderer, mesh, subMesh, &material, bounds}});
        }
    }
    for (const PlacedList& placed : m_Lists) {
        if (placed.list != nullptr) {
            m_Items.push_back({Material::kTransparentQueue,
                               placed.order,
                               -depthOf(placed.transform[3]),
                               m_Items.size(),
                               {},
                               &placed});
        }
    }
    std::ranges::sort(m_Items, {},
                      [](const Item& item) { return std::tie(item.queue, item.order, item.distance, item.sequence); });
}

void CameraPainter::PrepareLight(View& view) {
    const auto takesLight = [](const Item& item) {
        return item.list == nullptr && item.mesh.material->GetShader().Model() != ShadingModel::Unlit;
    };
    // If nothing in view takes light, neither the surroundings are bound nor the shadow map
    // updated.
    if (std::ranges::any_of(m_Items, takesLight)) {
        m_EnvironmentLight.Bind(view.environment.surroundings);
        view.hasShadows = view.sun != nullptr && view.sun->shadows && m_Shadows.Update(m_Stage, view);
    }
}

void CameraPainter::UploadFrame(const View& view) {
    const Environment& environment = view.environment;
    const SceneObject& eye = view.camera.Owner();
    // The eye's w tells the cases apart: 1 for a position, and 0 for a direction, since under an
    // orthographic camera the way to the viewer is the same everywhere. The last part of exposure
    // is the inverse length of the haze, so 20 to 70 gives 0.02, and it is 0 without haze, which
    // also avoids a division.
    FrameUniforms frame{.viewProjection = view.worldToClip,
                        .worldToShadow = m_Shadows.WorldToMap(),
                        .eye = view.camera.IsOrthographic() ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1),
                        .ambient = m_EnvironmentLight.Ambient(),
                        .hazeColor = environment.hazeColor.value_or(environment.surroundings.horizon).ToVec4(),
                        .hazeOrigin = {eye.Position(), 0},
                        .exposure = {environment.exposure, environment.intensity, environment.hazeStart,
                                     environment.HasHaze() ? 1 / (environment.hazeEnd - environment.hazeStart) : 0}};
    for (Vec4& channel : frame.ambient) {
        channel *= environment.intensity;
    }
    if (const Light* sun = view.sun) {
        frame.sunDirection = {-sun->Owner().Forward(), 0};
        frame.sunColor = {sun->Radiance(), 0};
        // Dividing by the side of the map turns softness from texels into a fraction of the map.
        // The third number grows with softness, from 1.5 texels at 0 to 2.7 at 1.
        frame.shadow = {Clamp01(sun->shadowStrength), sun->shadowSoftness / ShadowMap::kSide,
                        m_Shadows.TexelSize() * (1.5F + 1.2F * sun->shadowSoftness), 0};
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_FrameUniforms.Name());
    // Giving the buffer new storage lets draws already queued for an earlier camera keep their old
    // contents. It reaches the right buffer because glBindBufferBase also binds the general
    // target.
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

void CameraPainter::DrawItems(std::span<const Item> items, const View& view) {
    for (const Item& item : items) {
        if (item.list != nullptr) {
            // An outline may have left the depth test off.
            glEnable(GL_DEPTH_TEST);
            m_Flat.Draw(*item.list->list, view.worldToClip * item.list->transform);
        } else {
            m_Meshes.Draw(item.mesh, view);
            ++m_Counts.drawCalls;
            m_Counts.triangles += static_cast<int>(item.mesh.mesh->Data().subMeshes[item.mesh.subMesh].indexCount / 3);
        }
    }
}

} // namespace Engine
