/*
 * Registers the component and track types of the test scenes with the type registry. TestTLClip is
 * not among them, as TestTLTrack::NewClipAsset makes it directly.
 */
#include "tools/testscenes/Types.h"

#include "tools/testscenes/CaptureTests.h"
#include "tools/testscenes/DeviceTests.h"
#include "tools/testscenes/TestController.h"
#include "tools/testscenes/TestHomeWeb.h"
#include "tools/testscenes/TestSituationPanel.h"
#include "tools/testscenes/TestTLManager.h"
#include "tools/testscenes/TestTLTrack.h"

namespace GM {

void RegisterTestSceneTypes() {
    using Base::TypeRegistry;
    TypeRegistry::Register<TestTLManager, TestSituationPanel, TestTLTrack>();
    TypeRegistry::Register<TestAndroidBuild, TictactoeControl, reder, TestHomeWeb, TestController>();
    TypeRegistry::Register<TestIOS, TestScreenCapture, BorrowedScene>();
}

} // namespace GM
