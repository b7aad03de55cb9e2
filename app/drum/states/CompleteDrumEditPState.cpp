/*
 * Takes the drum's name, then presents the finished drum with its serial number and poster.
 * Entering the last state starts the request for the number and the opening of the panel
 * independently, and whichever finishes second brings the number onto the panel. The workshop
 * makes the poster and hands it back through callbacks, which keep the picture and may save or
 * upload it. Leaving removes the capture handler and the publisher, since both refer to this state
 * or its panel.
 */
#include "app/drum/states/CompleteDrumEditPState.h"

#include "app/drum/panels/DrumCompletePanel.h"
#include "app/drum/states/CastingStates.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/web/WebRequestExtension.h"
#include "app/ui/panels/UIExtension.h"
#include "base/File.h"
#include "engine/os/Permission.h"
#include "framework/host/tools/DateTool.h"
#include "framework/host/tools/FileTool.h"
#include "framework/resource/host/WebRequestComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;

constexpr int kCompletionNarration = 50007;
constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
/// A poster is saved as this, the time in seconds and ".png".
constexpr std::string_view kPosterName = "testCaptrue";

/// A picture is written beside its name with ".tmp" appended, and then renamed. A kill in between leaves that file.
bool IsUnfinishedPoster(std::string_view fileName) {
    constexpr std::string_view kUnfinished = ".png.tmp";
    // The name's start contains no dot and the ending begins with one, so the two cannot overlap
    // and the subtraction below cannot go under zero.
    if (!fileName.starts_with(kPosterName) || !fileName.ends_with(kUnfinished)) {
        return false;
    }
    const std::string_view seconds =
        fileName.substr(kPosterName.size(), fileName.size() - kPosterName.size() - kUnfinished.size());
    // "testCaptrue1700000000.png.tmp" leaves "1700000000" and matches; "testCaptrue-copy.png.tmp"
    // does not. The test for empty is needed because all_of is true for no characters at all,
    // which would let "testCaptrue.png.tmp" through.
    return !seconds.empty() && std::ranges::all_of(seconds, [](char c) { return c >= '0' && c <= '9'; });
}

/// Only what an earlier save of ours left: the gallery is the visitor's, and may be shared with other programs.
void RemoveUnfinishedPosters() {
    const std::string& gallery = Engine::Application::Settings().galleryFolder;
    try {
        // A gallery folder that does not exist yet counts as an empty one, so a first save has
        // nothing to clear and no error to report.
        for (const std::string& name :
             Base::File::FolderExists(gallery) ? Base::File::ListFiles(gallery) : std::vector<std::string>()) {
            if (IsUnfinishedPoster(name)) {
                Base::File::Delete(gallery + "/" + name);
            }
        }
    } catch (const Base::Error& error) {
        // The first failure ends the clearing, but goes no further than the log: a leftover file
        // must not keep the new poster from being saved.
        ZellDebug::LogWarning("An unfinished poster stays in the gallery: {0}", error);
    }
}

} // namespace

void NamedDrumPState::OnEnter() {
    EditingPState::OnEnter();
    Workshop().SetCameraOnOff(false);
    if (owner->curDrum) {
        ZellDebug::Log("已有铜鼓，直接打开UI");
    }
    OpenPanelWithDrum();
}

void NamedDrumPState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickSubmitName.Add(this, [this](const std::string& name) {
        ZellDebug::Log("提交名字: {0}", name);
        // Has to be in the record before the change of state, because the next state reads it
        // there for its panel and for the poster.
        owner->curData->DrumName = name;
        ChangeState<CompleteDrumEditPState>();
    });
    panel.ShowDrumNamePanel(owner->curData->DrumName);
}

void NamedDrumPState::OnReturnLastPState() {
    // The name is dropped on the way back, so the naming page starts empty the next time.
    owner->curData->DrumName.clear();
    ChangeState<EducatePState>();
}

void CompleteDrumEditPState::OnEnter() {
    RequestDrumIndex();
    ZellDebug::Log(">>>PState: {0}", GetType().Name());
    // OnShare does nothing while a picture is held, so one from an earlier visit would block the
    // capture for this drum.
    m_PosterCapture = nullptr;
    WithDrum([this] {
        owner->SetDrumOnOff(false);
        m_Panels.Expect(UIExtension::OpenDrumUI<DrumCompletePanel>(this), m_Panel,
                        {this, &CompleteDrumEditPState::OnPanelOpened});
    });
}

void CompleteDrumEditPState::RequestDrumIndex() {
    // The number of an earlier drum must go first, or ShowDrumIndex would put it on the new panel
    // before the reply arrives.
    m_DrumIndex.reset();
    ListenTo<WebRequestSuccessEventArgs>(MsgEvent::WebRequest::WebRequestSuccess, [this](const auto& e) {
        // Replies to other requests can raise the same event; the serial id picks out ours.
        if (e.SerialId == m_RequestDrumIndex) {
            OnDrumIndexReply(e.GetWebResponseBytes());
        }
    });

    const CustomInfo& config = *GameFacade::CustomData()->Config();
    // With no address set, nothing is sent and the number stays empty. The panel and the poster
    // work without it.
    if (config.GetDrumIndex.empty()) {
        return;
    }
    WebRequestExtension::Parameters body{{"cmd", "get"}, {"nonceStr", "brv4"}, {"program_name", "ulmo"}};
    // A sign from the settings takes precedence. Otherwise it is computed from the three fields
    // already in the body, before the sign itself joins them.
    body.emplace("sign", config.DrumIndexSign.empty() ? WebRequestExtension::GetSign(body, config.ProgramKey)
                                                      : config.DrumIndexSign);
    m_RequestDrumIndex = GameFacade::WebRequest()->AddWebRequest(
        config.GetDrumIndex, Base::ToBytes(ZellFramework::Utility::Json::ToJson(body)),
        WebRequestExtension::kMaxRecordBytes, this);
}

void CompleteDrumEditPState::OnDrumIndexReply(Base::ByteView reply) {
    using enum Base::FieldContext::Mode;
    try {
        const auto record = WebRequestExtension::ReadJson<Base::Value>(reply);
        // With a different code the number stays unset and the panel is left as it is.
        if (Base::FromValue<std::string>(record["code"], Lenient) == "200") {
            m_DrumIndex = Base::FromValue<int>(record["data"]["sn"], Lenient);
            ShowDrumIndex();
        }
    } catch (const Base::Error& error) {
        // A reply that cannot be read costs the visitor the number and nothing else.
        ZellDebug::LogError("获取铜鼓编号失败,原因 '{0}'", error);
    }
}

void CompleteDrumEditPState::ShowDrumIndex() const {
    // The number may come before the panel or after it.
    if (m_DrumIndex && m_Panel) {
        Workshop().InitDrumIndex(*m_DrumIndex);
        m_Panel->InitDrumComplete(*m_DrumIndex);
    }
}

void CompleteDrumEditPState::OnPanelOpened() {
    m_Panel->ClickShare.Add(this, &CompleteDrumEditPState::OnShare);
    m_Panel->ClickSavePic.Add(this, &CompleteDrumEditPState::OnSavePic);
    m_Panel->ClickExit.Add(this, &CompleteDrumEditPState::OnExit);
    m_Panel->ClickReturn.Add(this, [] { ZellDebug::Log("返回首页"); });
    m_Panel->ClickAgain.Add(this, [this] {
        ZellDebug::Log("重来!");
        owner->Restart();
    });
    m_Panel->UpdateDrumData(owner->drumMainCapture, owner->drumStampCapture, owner->StampCapture,
                            owner->curData->DrumName);
    // Covers the case where the reply came before the panel; OnDrumIndexReply covers the other.
    ShowDrumIndex();
    PlaySelectionSound(kCompletionNarration);
}

void CompleteDrumEditPState::OnShare(Engine::UI::RectTransform& posterRect) {
    // Saving fills this picture too, so after a save this button starts no further capture during
    // the visit.
    if (m_PosterCapture) {
        return;
    }
    ZellDebug::Log("生成海报");
    Workshop().ScreenCaptureComplete.Add(this, [this](const Picture& picture) {
        ZellDebug::Log("收到海报截图");
        // The handler takes itself off after one picture, so a later capture by the workshop does
        // not replace this one.
        Workshop().ScreenCaptureComplete.RemoveAll(this);
        m_PosterCapture = picture;
    });
    Workshop().ScreenCapture(posterRect);
}

void CompleteDrumEditPState::OnSavePic() {
    // The visitor's answer to the request is not awaited. This attempt ends as not saved, and the
    // button has to be pressed again once permission is given.
    if (!Engine::Permission::Has(kStoragePermission)) {
        ZellDebug::Log("未获取权限,重新申请");
        Engine::Permission::Request(kStoragePermission);
        m_Panel->SetSavePicState(false);
        return;
    }
    const auto save = [this](const Picture& poster) {
        m_PosterCapture = poster;
        // Runs before the new save begins, so the temporary file of that save cannot be among
        // those deleted.
        RemoveUnfinishedPosters();
        ZellTools::FileTool::SaveImages(Base::Format("{0}{1}.png", kPosterName, ZellTools::DateTool::NowTimeStamp()),
                                        poster.get(), {this, &CompleteDrumEditPState::OnPosterSaveComplete});
    };
    // Renders the poster anew even if OnShare has a picture, so it carries the number if that has
    // arrived since.
    RenderPoster({this, save});
}

void CompleteDrumEditPState::RenderPoster(const Base::Delegate<void(const Picture&)>& done) const {
    Workshop().GetShareScreenCapture(owner->curData->DrumName, m_DrumIndex, owner->drumMainCapture,
                                     owner->drumStampCapture, owner->StampCapture, done);
}

void CompleteDrumEditPState::CreatePosterQRCode() {
    ZellDebug::Log("创建海报的二维码");
    // The mask stays up through the rendering and the upload, until show has put the code on the
    // panel.
    m_Panel->SetMask(true);
    const auto show = [this](const Picture& code) {
        m_Panel->SetPosterRQCodeTexture(code);
        m_Panel->SetMask(false);
    };
    const auto publish = [this, show](const Picture& poster) {
        // The panel may be closed by the time the rendering is done, and then nothing is uploaded.
        if (m_Panel) {
            m_PosterCapture = poster;
            // A publisher from an earlier call is destroyed before the new one is made, so there
            // is one at a time.
            m_Publisher.emplace(owner->curData->DrumName, *poster, show);
        }
    };
    RenderPoster({this, publish});
}

void CompleteDrumEditPState::OnPosterSaveComplete(const std::optional<std::string>& error) {
    if (error) {
        ZellDebug::Log("保存失败:{0}", *error);
    } else {
        ZellDebug::Log("保存成功");
    }
    m_Panel->SetSavePicState(!error);
}

void CompleteDrumEditPState::OnLeave(bool isShutdown) {
    BaseEditDrumPState::OnLeave(isShutdown);
    // Workshop() dereferences the controller, so its presence is tested first.
    if (owner->editDrumController) {
        Workshop().ScreenCaptureComplete.RemoveAll(this);
    }
    // Goes before the panel closes, because its callback sets the code and the mask on that panel.
    m_Publisher.reset();
    ClosePanel(m_Panel);
}

} // namespace GM
