/*
 * Drives the share and screen capture from buttons and writes the resulting pictures to image
 * files. In both capture tests a button starts the work and a callback receives the picture:
 * TestIOS saves it at once, while TestScreenCapture keeps it until its save button is clicked.
 * BorrowedScene supplies what such a test needs from another scene, by loading that scene before
 * it activates its own children.
 */
#include "tools/testscenes/CaptureTests.h"

#include "app/drum/workshop/EditDrumController.h"
#include "base/Format.h"
#include "engine/os/Permission.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/host/tools/DateTool.h"
#include "framework/host/tools/FileTool.h"

namespace GM {
namespace {

using namespace Engine;
using namespace ZellStage::Runtime::ZellTools;

std::string NewFileName() {
    return Base::Format("testCaptrue{0}.png", DateTool::NowTimeStamp());
}

// The optional holds the failure's text; no value means that the picture was saved.
void LogSaved(const std::optional<std::string>& error) {
    Log::Info(error ? "保存失败:" + *error : "保存成功");
}

} // namespace

void TestIOS::DeclareFields(Base::Fields& fields) {
    fields("m_ShareCaptureManager", m_ShareCaptureManager);
    fields("text", text);
    fields("btn_Save", btn_Save);
}

void TestIOS::OnCreate() {
    btn_Save->Clicked.Add(this, &TestIOS::OnSaveClick);
}

void TestIOS::OnSaveClick() {
    const auto save = [this](const CShareCaptureManager::Picture& poster) {
        FileTool::SaveImages(NewFileName(), poster.get(), {this, &TestIOS::OnPosterSaveComplete});
    };
    m_ShareCaptureManager->InitShareCaptureWidget("", 0, nullptr, nullptr, nullptr, {this, save});
}

void TestIOS::OnPosterSaveComplete(const std::optional<std::string>& error) {
    LogSaved(error);
    text->SetText(error ? "保存失败" : "保存成功");
}

void TestScreenCapture::DeclareFields(Base::Fields& fields) {
    fields("targetRect", targetRect);
    fields("rawImage_Capture", rawImage_Capture);
    fields("btn_Save", btn_Save);
    fields("btn_Capture", btn_Capture);
}

// Needs an EditDrumController in a loaded scene by the time this starts. The click handler holds
// its own reference to the controller found here.
void TestScreenCapture::OnStart() {
    const Base::Ref<EditDrumController> drumController = Scenes::FindComponent<EditDrumController>();
    drumController->ScreenCaptureComplete.Add(this, &TestScreenCapture::OnCaptureComplete);
    btn_Capture->Clicked.Add(this, [this, drumController] { drumController->ScreenCapture(*targetRect); });
    btn_Save->Clicked.Add(this, &TestScreenCapture::Save);
}

void TestScreenCapture::OnCaptureComplete(const CShareCaptureManager::Picture& picture) {
    Log::Info("收到印记");
    // Kept for Save, which runs on a later click; each new capture replaces the one before.
    m_Picture = picture;
    rawImage_Capture->SetTexture(picture);
}

void TestScreenCapture::Save() {
    // Nothing has been captured yet, so there is nothing to write.
    if (!m_Picture) {
        return;
    }
    if (Permission::Has(Permission::kWriteStorage)) {
        FileTool::SaveImages(NewFileName(), m_Picture.get(), &LogSaved);
    } else {
        // This only asks for the permission. The picture stays in m_Picture, and a further click
        // saves it once the permission is granted.
        Permission::Request(Permission::kWriteStorage);
    }
}

Routine BorrowedScene::Load() {
    const std::shared_ptr<const SceneOperation> load = Scenes::LoadAdditive(m_Scene);
    // The lambda may refer to the local `load`, as the coroutine's frame keeps it alive between
    // checks.
    co_await Until([&load] { return load->isDone; });
    if (!load->error.empty()) {
        throw Base::Error(load->error);
    }
    // Comes after the wait because a child may look for the loaded scene's components when it
    // starts, as TestScreenCapture does. After a failed load the throw above leaves the children
    // untouched.
    for (SceneObject* child : Owner().Children()) {
        child->SetActive(true);
    }
}

} // namespace GM
