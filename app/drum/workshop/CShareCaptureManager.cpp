#include "app/drum/workshop/CShareCaptureManager.h"

#include "engine/render/Camera.h"
#include "engine/render/GpuHandle.h"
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

void CShareCaptureManager::InitShareCaptureWidget(std::string_view name, std::optional<int> index, Picture drum,
                                                  Picture stamp, Picture selfStamp, const PictureCallback& callback) {
    Owner().SetActive(true);
    m_lbDrumName->SetText(name);
    m_Drum->SetTexture(std::move(drum));
    m_Stamp->SetTexture(std::move(stamp));
    m_SelfStamp->SetTexture(std::move(selfStamp));
    if (index) {
        InitDrumIndex(*index);
    } else {
        m_lbDrumNum->SetText("");
    }

    std::shared_ptr<Engine::Texture> poster;
    {
        // One sample a pixel. The sheet is flat and square to the camera, with its edges on whole pixels, so smoothing
        // edges would change 39 of its two million pixels by one step in 255. The software renderer takes four samples
        // at most, and four would cost four times the poster's memory for their colours and as much again for their
        // depth.
        constexpr int kSamples = 1;
        Engine::RenderTarget target(static_cast<int>(m_PixelSize.x), static_cast<int>(m_PixelSize.y), kSamples);
        m_TargetCamera->Render(target);
        poster = std::make_shared<Engine::Texture>(target.ReadPixels());
    }
    // The target's depth and picture are twice the poster's memory. The context is current, as it has just drawn, so
    // they go now rather than at the next frame, before the callback encodes or shows the poster.
    Engine::GpuHandle::DeleteDropped();
    poster->SetFilter(Engine::TextureFilter::Point);
    callback(poster);
    Owner().SetActive(false);
}

} // namespace GM
