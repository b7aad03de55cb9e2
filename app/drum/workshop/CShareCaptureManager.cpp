#include "app/drum/workshop/CShareCaptureManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace GM {

void CShareCaptureManager::DeclareFields(Base::Fields& fields) {
    fields("m_TargetCamera", m_TargetCamera);
    fields("m_lbDrumName", m_lbDrumName);
    fields("m_lbDrumNum", m_lbDrumNum);
    fields("m_Drum", m_Drum);
    fields("m_Stamp", m_Stamp);
    fields("m_SelfStamp", m_SelfStamp);
    fields("pixelSize", m_PixelSize);
}

void CShareCaptureManager::InitDrumIndex(int index) {
    m_lbDrumNum->SetText(std::to_string(index));
}

void CShareCaptureManager::InitShareCaptureWidget(std::string_view name, int index, Picture drum, Picture stamp,
                                                  Picture selfStamp, const PictureCallback& callback) {
    Owner().SetActive(true);
    m_lbDrumName->SetText(name);
    m_Drum->SetTexture(std::move(drum));
    m_Stamp->SetTexture(std::move(stamp));
    m_SelfStamp->SetTexture(std::move(selfStamp));
    InitDrumIndex(index);

    constexpr int kSamples = 8;
    Engine::RenderTarget target(static_cast<int>(m_PixelSize.x), static_cast<int>(m_PixelSize.y), kSamples);
    m_TargetCamera->Render(target);
    auto poster = std::make_shared<Engine::Texture>(target.ReadPixels());
    poster->SetFilter(Engine::TextureFilter::Point);
    callback(poster);
    Owner().SetActive(false);
}

} // namespace GM
