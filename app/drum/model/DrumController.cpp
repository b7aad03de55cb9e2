/*
 * Shapes the drum through animator parameters and keeps a mesh collider in step with its size, so
 * that rays cast at the collider can find places on the surface. Creation gathers the animator,
 * renderer and collider that the other methods use, then measures the reference points. Size
 * setters bake the deformed mesh into the collider, while the shading setters work on the
 * renderer's materials. Reset undoes both kinds of change.
 */
#include "app/drum/model/DrumController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"

#include <algorithm>

namespace GM {

using namespace Engine;

namespace {

// These four are animator parameter names and have to match the drum's animator exactly.
constexpr std::string_view kTopSize = "gumian";
constexpr std::string_view kBodySize = "gushen";
constexpr std::string_view kBottomSize = "guzu";
constexpr std::string_view kThickness = "houdu";
constexpr std::size_t kInnerSlot = 1;

void ReportMissing(const std::string& what) {
    Log::Error("获取 '" + what + "' 失败");
}

SceneObject* Mark(const std::string& name, SceneObject& parent, std::optional<Vec3> position) {
    if (!position) {
        ReportMissing(name);
        return nullptr;
    }
    // The point is parented first and placed afterwards, so it lands on the measured position
    // whatever the parent's own offset is.
    SceneObject* point = SceneObject::Create(name, &parent);
    point->SetPosition(*position);
    return point;
}

/// The x of the point that lies furthest towards `side`, added to `origin`; none without points.
std::optional<Vec3> Outermost(const std::vector<Vec3>& points, Vec3 origin, Vec3 side) {
    // Multiplying by the side's x turns "furthest left" into a maximum too. For x values -0.4, 0.1
    // and 0.5 and a side of -kRight, the keys are 0.4, -0.1 and -0.5, so -0.4 wins. Height and
    // depth of the found point are dropped in favour of the origin's.
    const auto furthest = std::ranges::max_element(points, {}, [&](Vec3 point) { return point.x * side.x; });
    return furthest != points.end() ? std::optional(origin + kRight * furthest->x) : std::nullopt;
}

} // namespace

void DrumController::DeclareFields(Base::Fields& fields) {
    fields("wholeBody", wholeBody);
    fields("halfBody", halfBody);
    fields("top", top);
    fields("body", body);
    fields("bottom", bottom);
    fields("ear_Left", ear_Left);
    fields("ear_Right", ear_Right);
    fields("ear_Forward", ear_Forward);
    fields("ear_Back", ear_Back);
    fields("detectAccurate", detectAccurate);
    fields("detectAngle", detectAngle);
    fields("detectRange", detectRange);
}

void DrumController::OnCreate() {
    // The half body and the ear anchors are not checked here; their users test them for null
    // instead.
    const auto require = [this](const void* part, const char* complaint) {
        if (part == nullptr) {
            throw Base::Error(Owner().Name() + complaint);
        }
    };
    m_Animator = Owner().FindInChildren<Animator>();
    require(m_Animator.Get(), " 未找到动画状态机");
    require(wholeBody.Get(), " 未赋值参数:铜鼓整体GO");
    require(top.Get(), " 未赋值参数:鼓面GO");
    require(body.Get(), " 未赋值参数:鼓身GO");
    require(bottom.Get(), " 未赋值参数:鼓足GO");

    m_Renderer = wholeBody->Require<MeshRenderer>();
    m_Collider = wholeBody->GetOrAdd<MeshCollider>();
    m_Collider->SetMesh(m_Renderer->SharedMesh());
    // Kept so that Reset can put these materials back after patterns and blends have replaced
    // them.
    m_OriginalMaterials = m_Renderer->SharedMaterials();
    const auto inner = std::ranges::find_if(m_OriginalMaterials, [](const auto& material) {
        return material->Name().find("Tonggu_Nei") != std::string::npos;
    });
    // Stays null when no material name matches; SetPattern puts whatever is here into the inside
    // slot.
    m_InnerMaterial = inner != m_OriginalMaterials.end() ? *inner : nullptr;
    // Comes last because the probes need the collider with its mesh, and the top, body and bottom
    // parts checked above.
    UpdateInnerPoints();
}

void DrumController::Reset() {
    // Nothing has been changed yet if creation did not get as far as the renderer.
    if (!m_Renderer) {
        return;
    }
    // Writes the parameters directly instead of through SetSize, which would bake a collider mesh
    // three times; the shared mesh is set once below.
    for (const std::string_view size : {kTopSize, kBodySize, kBottomSize}) {
        m_Animator->SetFloat(size, 0);
    }
    SetBodyThickness(0.5F);
    SetShowHalf(false);
    SetMeshCollider(true);
    m_Collider->SetMesh(m_Renderer->SharedMesh());
    m_Renderer->SetMaterials(m_OriginalMaterials);
}

float DrumController::TopSize() const {
    return m_Animator->GetFloat(kTopSize);
}

float DrumController::BodySize() const {
    return m_Animator->GetFloat(kBodySize);
}

float DrumController::BottomSize() const {
    return m_Animator->GetFloat(kBottomSize);
}

float DrumController::BodyThickness() const {
    return m_Animator->GetFloat(kThickness);
}

void DrumController::SetTopSize(float size) {
    SetSize(kTopSize, size);
}

void DrumController::SetBodySize(float size) {
    SetSize(kBodySize, size);
}

void DrumController::SetBottomSize(float size) {
    SetSize(kBottomSize, size);
}

void DrumController::SetBodyThickness(float thickness) {
    m_Animator->SetFloat(kThickness, thickness);
}

void DrumController::SetSize(std::string_view parameter, float size) {
    m_Animator->SetFloat(parameter, size);
    // The shared mesh holds the undeformed shape, so rays would miss the resized wall without a
    // newly baked mesh.
    m_Collider->SetMesh(m_Renderer->BakeMesh());
}

bool DrumController::ShowHalf() const {
    return halfBody && halfBody->IsActive();
}

void DrumController::SetShowHalf(bool half) {
    // Without a half body both objects stay as they are, so the whole drum is not hidden with
    // nothing in its place.
    if (halfBody) {
        halfBody->SetActive(half);
        wholeBody->SetActive(!half);
    }
}

void DrumController::SetMeshCollider(bool isOn) {
    if (m_Collider) {
        m_Collider->SetEnabled(isOn);
    }
}

float DrumController::TopRadius() const {
    if (!topPoint_Left || !topPoint_Right) {
        return 0;
    }
    // Height is ignored, so edge points that differ in y do not lengthen the radius. Points at
    // (-0.4, 1, 0) and (0.4, 1.1, 0) give 0.8 / 2 = 0.4.
    const Vec3 across = topPoint_Right->Position() - topPoint_Left->Position();
    return std::hypot(across.x, across.z) / 2;
}

Color DrumController::MaterialColor() const {
    // The first slot speaks for the whole drum, which holds after SetMaterialColor has given the
    // materials one colour. An empty material list makes at() throw.
    return m_Renderer->SharedMaterials().at(0)->GetColor("_Color");
}

void DrumController::SetMaterialColor(Color color) {
    for (const auto& material : m_Renderer->OwnMaterials()) {
        material->SetColor("_Color", color);
    }
}

void DrumController::SetPattern(MaterialSlots materials) {
    // This also discards a material set by SetBlendMat, so a blend has to be applied after the
    // pattern.
    materials[kInnerSlot] = m_InnerMaterial;
    m_Renderer->SetMaterials({materials.begin(), materials.end()});
}

void DrumController::SetBlendMat(std::shared_ptr<Material> material) {
    Renderer::Materials materials = m_Renderer->SharedMaterials();
    // The other slots keep their current materials. With fewer than two slots, at() throws before
    // the renderer is touched.
    materials.at(kInnerSlot) = std::move(material);
    m_Renderer->SetMaterials(std::move(materials));
}

void DrumController::SetDrumCopperValue(float value) {
    SetOnEveryMaterial("_tong", value);
}

void DrumController::SetDrumTinValue(float value) {
    SetOnEveryMaterial("_xi", value);
}

void DrumController::SetDrumPlumbumValue(float value) {
    SetOnEveryMaterial("_qian", value);
}

void DrumController::SetDrumStamp(bool isShow) {
    SetOnEveryMaterial("_TextButton", isShow ? 1 : 0);
}

void DrumController::SetOnEveryMaterial(std::string_view property, float value) {
    for (const auto& material : m_Renderer->OwnMaterials()) {
        material->SetFloat(property, value);
    }
}

// Works from the collider's current mesh, so after a resize the marks are right again only once
// this has run.
void DrumController::UpdateInnerPoints() {
    for (SceneObject* point : {topPoint_Center, topPoint_Left, topPoint_Right, bodyPoint_Left, bodyPoint_Right,
                               bottomPoint_Left, bottomPoint_Right}) {
        // The old marks go at once, before new ones with the same names are created.
        DestroyImmediate(point);
    }
    FindFacePoints();
    // These rays start at the body's own position and run straight out to the sides, one hit per
    // side.
    bodyPoint_Left = Mark("bodyPoint_Left", *body, Probe(body->Position(), -kRight, detectRange));
    bodyPoint_Right = Mark("bodyPoint_Right", *body, Probe(body->Position(), kRight, detectRange));
    bottomPoint_Left = Mark("bottomPoint_Left", *bottom, FindFootEdge(-kRight));
    bottomPoint_Right = Mark("bottomPoint_Right", *bottom, FindFootEdge(kRight));
}

void DrumController::FindFacePoints() {
    topPoint_Center = Mark("topPoint_Center", Owner(), Probe(body->Position(), kUp, detectRange));
    // The fan below is aimed from the centre, so without it the left and right face points are not
    // searched for.
    if (!topPoint_Center) {
        return;
    }
    const Vec3 centre = topPoint_Center->Position();
    // The fan starts 2 above the centre and swings in the x-y plane. With the default opening of
    // 60 degrees, the outer rays lean 30 degrees and reach about 2 * tan 30 = 1.15 to either side
    // at the centre's height.
    std::vector<Vec3> points = DetectPoint(centre + 2.0F * kUp, -kUp, kForward);
    // Rays that pass the rim land lower on the drum and would be taken for the edge. With the
    // centre at y = 1, only hits above 0.9 stay.
    std::erase_if(points, [&](Vec3 point) { return point.y <= centre.y - 0.1F; });
    if (points.empty()) {
        return ReportMissing("鼓面左右点点位");
    }
    topPoint_Left = Mark("topPoint_Left", *top, Outermost(points, centre, -kRight));
    topPoint_Right = Mark("topPoint_Right", *top, Outermost(points, centre, kRight));
}

std::optional<Vec3> DrumController::FindFootEdge(Vec3 side) const {
    // The fan opens round the side in the x-y plane; the result has the greatest reach to that
    // side but keeps the foot's own height and depth.
    return Outermost(DetectPoint(bottom->Position(), side, kForward), bottom->Position(), side);
}

std::vector<Vec3> DrumController::DetectPoint(Vec3 origin, Vec3 direction, Vec3 axis) const {
    // The axis is reduced to one main axis, z before y before x: (1, 0, 1) turns about z. Its sign
    // and length do not matter to the set of rays, since both signs of an angle are cast.
    const Vec3 about = axis.z != 0 ? kForward : axis.y != 0 ? kUp : kRight;
    std::vector<Vec3> points;
    for (int ray = 1; ray <= detectAccurate; ++ray) {
        // With the defaults, ray 1 lies at 30 * 1 / 20 = 1.5 degrees and ray 20 at 30, so a fan
        // yields at most 40 points. Misses are skipped, and a count of zero or less yields none.
        const float angle = detectAngle / 2 * static_cast<float>(ray) / static_cast<float>(detectAccurate);
        for (const float degrees : {-angle, angle}) {
            if (const auto point = Probe(origin, AngleAxis(degrees, about) * direction, detectRange)) {
                points.push_back(*point);
            }
        }
    }
    return points;
}

std::optional<Vec3> DrumController::Probe(Vec3 origin, Vec3 direction, float length) const {
    // Normalizing makes the length a true distance, so callers may pass a plain difference of two
    // points as the direction.
    const auto hit = m_Collider->Raycast({origin, Normalized(direction)}, length);
    return hit ? std::optional(hit->point) : std::nullopt;
}

} // namespace GM
