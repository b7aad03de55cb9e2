/*
 * Connects sliders and a toggle to a drum model's animator parameters and to its whole and half
 * bodies, and swaps the model's materials. OnCreate finds the renderer and the inside's material,
 * which the colour and pattern methods use later, so it has to succeed before they are called.
 */
#include "tools/testscenes/TestController.h"

#include "engine/render/Material.h"
#include "engine/scene/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/host/ZellTools.h"

namespace GM {

using namespace Engine;

void TestController::DeclareFields(Base::Fields& fields) {
    fields("animator", animator);
    fields("wholeBody", wholeBody);
    fields("halfBody", halfBody);
    fields("controls", m_Controls);
}

void TestController::OnCreate() {
    if (!wholeBody) {
        Log::Error("未赋值参数:铜鼓整体GO");
        // Without the whole body, smr stays null and the controls are not connected.
        return;
    }
    smr = wholeBody->Require<MeshRenderer>();
    for (const auto& material : smr->SharedMaterials()) {
        // The first material whose name contains the text is kept; later matches are passed over.
        if (!innerM && material->Name().find("Tonggu_Nei") != std::string::npos) {
            innerM = material;
        }
    }
    m_MaterialColor = ZellStage::Runtime::ZellTools::ColorTool::ParseString("#BF8C5D");
    if (m_Controls) {
        BindControls(*m_Controls);
    }
}

void TestController::BindControls(const SceneObject& controls) {
    controls.Require<UI::Slider>("Top")->ValueChanged.Add(this, &TestController::SetTopSize);
    controls.Require<UI::Slider>("Body")->ValueChanged.Add(this, &TestController::SetBodySize);
    controls.Require<UI::Slider>("Bottom")->ValueChanged.Add(this, &TestController::SetBottomSize);
    controls.Require<UI::Slider>("Thickness")->ValueChanged.Add(this, &TestController::SetBodyThickness);
    controls.Require<UI::Toggle>("Half")->ValueChanged.Add(this, &TestController::SetShowHalf);
}

void TestController::SetShowHalf(bool half) {
    // The two bodies take turns, and ShowHalf reads its answer from the half body alone.
    halfBody->SetActive(half);
    wholeBody->SetActive(!half);
}

Color TestController::MaterialColor() const {
    return smr->SharedMaterials().at(0)->GetColor("_Color");
}

void TestController::SetMaterialColor(Color color) {
    for (const auto& material : smr->OwnMaterials()) {
        material->SetColor("_Color", color);
    }
}

void TestController::SetPattern(MeshRenderer::Materials materials) {
    Log::Info("替换辅材");
    // Only index 1 is replaced: of three new materials the first and third are used as given, and
    // a single one is left alone.
    if (materials.size() > 1 && innerM) {
        materials[1] = innerM;
    }
    smr->SetMaterials(std::move(materials));
}

} // namespace GM
