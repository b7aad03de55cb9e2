/*
 * Plays numbered pictures in a loop, with the next one loaded before it is due. OnFrame adds up
 * the time, hands the waiting picture to the image and loads the one after it. The two steps meet
 * in m_Next, which is null once its picture has been taken. WaitForFrame empties the same slot,
 * and the loop must then load that picture again.
 */
#include "app/ui/widgets/ImageAnimation.h"

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"

#include <filesystem>

namespace GM {

namespace {

constexpr std::string_view kFolder = "Assets/Resources/Size1024 50z";

/// Six frames of a sixtieth of a second must count as a tenth.
constexpr float kTimerTolerance = 1e-5F;

} // namespace

void ImageAnimation::CaculatePicNum() {
    namespace fs = std::filesystem;
    // With an error code a missing folder does not throw here, and m_MaxNum keeps its value.
    std::error_code error;
    const fs::recursive_directory_iterator entries(fs::path(Engine::Application::Settings().projectFolder) / kFolder,
                                                   error);
    if (!error) {
        // Fifty pictures with a .meta file each count as 50.
        m_MaxNum = static_cast<int>(std::count_if(begin(entries), end(entries), [](const fs::directory_entry& entry) {
            return entry.path().extension() != ".meta";
        }));
    }
}

Engine::Routine ImageAnimation::WaitForFrame() {
    while (!std::exchange(m_Next, nullptr)) {
        co_await Engine::NextFrame();
    }
    co_await Engine::Seconds(m_Speed);
}

Engine::Routine ImageAnimation::LoadSamples(int index, float x) {
    constexpr int kLastSample = 5;
    // From 3 it sets out 3, 4 and 5. The test follows the body, so at least one is set out.
    do {
        co_await Engine::NextFrame();
        const auto sample =
            Engine::Assets::Load<Engine::Template>(Base::Format("Assets/Resources/CSample{0}.template", index));
        Engine::SceneObject* object = Engine::Instantiate(*sample);
        object->SetPosition({x, 0, 0});
        object->SetRotation(glm::identity<glm::quat>());
    } while (++index <= kLastSample);
}

void ImageAnimation::OnCreate() {
    m_Image = Owner().Get<Engine::UI::RawImage>();
    if (m_Image) {
        LoadAhead();
    } else {
        Engine::Log::Warning("Image为空，请添加Image组件！！！");
    }
}

void ImageAnimation::OnFrame() {
    m_Timer += Engine::Time::Delta();
    if (!m_Image || m_Timer + kTimerTolerance < 1 / m_FrameNumber) {
        return;
    }
    // The excess is dropped: at 10 pictures a second, frames of 0.04 seconds change the picture
    // every 0.12.
    m_Timer = 0;
    if (m_Next) {
        // With 50 pictures, 48 goes to 49 and 49 to 0, after which LoadAhead asks for number 1.
        m_PlayIndex = m_PlayIndex + 1 < m_MaxNum ? m_PlayIndex + 1 : 0;
        m_Image->SetTexture(std::exchange(m_Next, nullptr));
    } else {
        Engine::Log::Error(Base::Format("播放失败>> {0}", m_PlayIndex));
    }
    LoadAhead();
}

void ImageAnimation::LoadAhead() {
    // If neither file is found m_Next stays null; OnFrame then reports it, keeps the index and
    // tries again a period later.
    for (const char* extension : {"jpg", "png"}) {
        const std::string name = Base::Format("{0}/铜鼓BG_{1:D3}.{2}", kFolder, m_PlayIndex + 1, extension);
        if (Engine::Assets::Locate(name) != nullptr) {
            m_Next = Engine::Assets::Load<Engine::Texture>(name);
            m_Next->SetMipMaps(false); // It fills the screen, for a tenth of a second.
            return;
        }
    }
}

} // namespace GM
