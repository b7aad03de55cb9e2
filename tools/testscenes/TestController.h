#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace GM {

/// Tries a drum model's shape parameters, cut-away half and materials, without the workshop.
class TestController final : public Engine::Component {
public:
    [[nodiscard]] bool ShowHalf() const { return halfBody->IsActive(); }
    void SetShowHalf(bool half);

    [[nodiscard]] float TopSize() const { return animator->GetFloat("gumian"); }
    [[nodiscard]] float BottomSize() const { return animator->GetFloat("guzu"); }
    [[nodiscard]] float BodySize() const { return animator->GetFloat("gushen"); }
    [[nodiscard]] float BodyThickness() const { return animator->GetFloat("houdu"); }
    void SetTopSize(float size) { animator->SetFloat("gumian", size); }
    void SetBottomSize(float size) { animator->SetFloat("guzu", size); }
    void SetBodySize(float size) { animator->SetFloat("gushen", size); }
    void SetBodyThickness(float thickness) { animator->SetFloat("houdu", thickness); }

    /// Bronze, "#BF8C5D": a colour to try.
    [[nodiscard]] Engine::Color SuggestedColor() const { return m_MaterialColor; }
    [[nodiscard]] Engine::Color MaterialColor() const;
    void SetMaterialColor(Engine::Color color);

    /// The second slot, if there is one, keeps the inside's own material.
    void SetPattern(Engine::MeshRenderer::Materials materials);

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnCreate() override;
    void BindControls(const Engine::SceneObject& controls);

    Base::Ref<Engine::Animator> animator;
    Base::Ref<Engine::SceneObject> wholeBody;
    Base::Ref<Engine::SceneObject> halfBody;
    /// If set, holds the sliders "Top", "Body", "Bottom" and "Thickness" and the toggle "Half".
    Base::Ref<Engine::SceneObject> m_Controls;
    Engine::Color m_MaterialColor;
    Base::Ref<Engine::MeshRenderer> smr;
    std::shared_ptr<Engine::Material> innerM;
};

} // namespace GM
