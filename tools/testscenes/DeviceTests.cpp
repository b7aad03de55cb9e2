/*
 * Holds two manual checks: one replays the privacy notice, the other logs what the jump action
 * reports.
 */
#include "tools/testscenes/DeviceTests.h"

#include "app/shell/procedures/home/PrivacyManager.h"
#include "base/Format.h"
#include "engine/scene/Log.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Scenes.h"

namespace GM {

using namespace Engine;

void TestAndroidBuild::OnCreate() {
    // Removed before OnStart enters the notice, so that an earlier run's record is gone by then.
    Preferences::Delete("HasReadPrivacy");
}

void TestAndroidBuild::OnStart() {
    if (auto* notice = Scenes::FindComponent<PrivacyManager>()) {
        // Connected before OnEnter, so that no answer can come before there is a handler. A
        // refusal does nothing here.
        notice->Close.Add(this, [](bool accepted) {
            if (accepted) {
                Scenes::LoadByIndex(1);
            }
        });
        notice->OnEnter();
    }
}

void TictactoeControl::OnCreate() {
    InputActions.Player().Jump().Performed.Add(this, &TictactoeControl::Jump);
    InputActions.Player().Jump().Canceled.Add(this, &TictactoeControl::Jump);
}

void TictactoeControl::Jump(const ActionContext& context) {
    const auto log = [&](std::string_view what) { Log::Info(Base::Format("{0}!  {1}", what, context.phase)); };
    if (context.phase == ActionPhase::Canceled) {
        log("canceled");
    } else if (context.phase == ActionPhase::Performed) {
        if (context.action.WasReleasedThisFrame()) {
            log("Released");
        } else if (context.action.WasPerformedThisFrame()) {
            log("Performed");
        }
        // Tested apart from the chain above, so one event can log twice: a hold performed in this
        // frame gives "Performed" and then "Pressed".
        if (context.interaction == Interaction::Hold) {
            log("Pressed");
        }
    }
}

} // namespace GM
