#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Material;
class MeshCollider;
class MeshRenderer;
} // namespace Engine

namespace GM {

/// On a drum's model: turns the visitor's choices into its shape and shading, and knows places on its surface.
/// Creation throws when the animator or a required part is missing.
class DrumController final : public Engine::Component {
public:
    using ObjectRef = Base::Ref<Engine::SceneObject>;
    /// The renderer's slots: body, inside, face.
    using MaterialSlots = std::array<std::shared_ptr<Engine::Material>, 3>;

    /// Each from -1 to 1. The collider follows them.
    [[nodiscard]] float TopSize() const;
    [[nodiscard]] float BodySize() const;
    [[nodiscard]] float BottomSize() const;
    void SetTopSize(float size);
    void SetBodySize(float size);
    void SetBottomSize(float size);

    /// From 0 to 1. The collider does not follow it.
    [[nodiscard]] float BodyThickness() const;
    void SetBodyThickness(float thickness);

    /// Whether the cut-away half is shown in place of the whole drum.
    [[nodiscard]] bool ShowHalf() const;
    void SetShowHalf(bool half);

    [[nodiscard]] Engine::Color MaterialColor() const;
    void SetMaterialColor(Engine::Color color);

    /// 0 when the face's edge points were not found.
    [[nodiscard]] float TopRadius() const;

    /// The inside gets its plain material, whatever `materials` has for it.
    void SetPattern(MaterialSlots materials);
    /// Replaces the inside's material.
    void SetBlendMat(std::shared_ptr<Engine::Material> material);

    /// Shares of the alloy, from 0 to 1.
    void SetDrumCopperValue(float value);
    void SetDrumTinValue(float value);
    void SetDrumPlumbumValue(float value);
    void SetDrumStamp(bool isShow);

    void SetMeshCollider(bool isOn);

    /// Back to the shape and the materials that it was created with, for its next user.
    void Reset();

    /// Finds the reference points afresh; one that is not found is logged and left unset. They are right only while the
    /// drum stands at x = 0.
    void UpdateInnerPoints();

    /// Where a fan of rays meets the drum. It opens round `direction`, which is itself left out, turning about `axis`.
    [[nodiscard]] std::vector<Engine::Vec3> DetectPoint(Engine::Vec3 origin, Engine::Vec3 direction,
                                                        Engine::Vec3 axis) const;

    /// Where a ray first meets this drum, from outside or inside. Other drums in the same place play no part.
    [[nodiscard]] std::optional<Engine::Vec3> Probe(Engine::Vec3 origin, Engine::Vec3 direction, float length) const;

    /// Left, right, forward and back.
    [[nodiscard]] std::array<Engine::SceneObject*, 4> EarAnchors() const {
        return {ear_Left, ear_Right, ear_Forward, ear_Back};
    }

    void DeclareFields(Base::Fields& fields) override;

    ObjectRef wholeBody, halfBody;
    ObjectRef top, body, bottom;
    ObjectRef ear_Left, ear_Right, ear_Forward, ear_Back;

    // Found at creation, on the inner surface. The edge points are children of their parts, and move with them.
    ObjectRef topPoint_Center, topPoint_Left, topPoint_Right;
    ObjectRef bodyPoint_Left, bodyPoint_Right;
    ObjectRef bottomPoint_Left, bottomPoint_Right;

    int detectAccurate = 20; ///< Rays on each side of a fan.
    float detectAngle = 60;  ///< A fan's whole opening, in degrees.
    float detectRange = 10;

private:
    void OnCreate() override;
    void SetSize(std::string_view parameter, float size);
    void SetOnEveryMaterial(std::string_view property, float value);
    void FindFacePoints();
    [[nodiscard]] std::optional<Engine::Vec3> FindFootEdge(Engine::Vec3 side) const;

    Base::Ref<Engine::Animator> m_Animator;
    Base::Ref<Engine::MeshRenderer> m_Renderer;
    Base::Ref<Engine::MeshCollider> m_Collider;
    std::shared_ptr<Engine::Material> m_InnerMaterial;
    std::vector<std::shared_ptr<Engine::Material>> m_OriginalMaterials;
};

} // namespace GM
