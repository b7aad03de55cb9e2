#pragma once

#include "framework/host/EventComp.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "framework/presentation/host/scene/SceneComp.h"
#include "framework/presentation/host/sound/SoundComp.h"
#include "framework/presentation/host/ui/UIComp.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/framework/Trace.h"

namespace Testing {

using namespace ZellFramework;
using namespace ZellStage::Runtime;

/// Notes each hook in the trace as "<object's name>.<hook>"; OnUpdate only while `isTicksNoted` is set.
inline bool isTicksNoted = false;

class TracedPanel final : public UIPanelLogic {
public:
    void OnInit(const Base::UserData& userData) override { UIPanelLogic::OnInit(userData), Note("init"); }
    void OnRecycle() override { Note("recycle"); }
    void OnEnter(const Base::UserData& userData) override { UIPanelLogic::OnEnter(userData), Note("enter"); }
    void OnExit(bool isShutdown, const Base::UserData& userData) override {
        UIPanelLogic::OnExit(isShutdown, userData), Note(isShutdown ? "end" : "exit");
    }
    void OnPause() override { UIPanelLogic::OnPause(), Note("pause"); }
    void OnResume() override { UIPanelLogic::OnResume(), Note("resume"); }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnRefocus(const Base::UserData&) override { Note("refocus"); }
    void OnUpdate(float, float) override {
        if (isTicksNoted) {
            Note("tick");
        }
    }

private:
    void InternalSetVisible(bool visible) override { Owner().SetActive(visible); }
    void Note(const std::string& hook) { trace.Note(Name() + "." + hook); }
};

/// The same, as "<id>.<hook>".
class TracedEntity : public EntityLogic {
public:
    void OnInit(const Base::UserData& userData) override { EntityLogic::OnInit(userData), Note("init"); }
    void OnRecycle() override { Note("recycle"); }
    void OnShow(const Base::UserData& userData) override { EntityLogic::OnShow(userData), Note("show"); }
    void OnHide(bool isShutdown, const Base::UserData& userData) override {
        EntityLogic::OnHide(isShutdown, userData), Note(isShutdown ? "end" : "hide");
    }
    void OnAttached(EntityLogic*, Engine::SceneObject*, const Base::UserData&) override { Note("gain"); }
    void OnDetachFrom(EntityLogic* parent, const Base::UserData& userData) override {
        EntityLogic::OnDetachFrom(parent, userData), Note(userData.As<std::string>() != nullptr ? "move" : "leave");
    }
    void OnUpdate(float, float) override {
        if (isTicksNoted) {
            Note("tick");
        }
    }

private:
    void Note(const std::string& hook) { trace.Note(std::to_string(GetEntity()->Id()) + "." + hook); }
};

/// The whole framework in package mode, on bundles that the packer has just made. They hold, under "Assets/":
/// panels A, B and C.template; Box.template, which has a child "Socket"; Crated.template, a panel that
/// nests it; two seconds of 400, 1000 and 2500 Hz as
/// <hertz>.ogg; Yard.scene, with a main camera and a listener; Zoo.scene; and Note.txt.
class PresentationTest : public EngineTest {
protected:
    PresentationTest();

    /// Waits for the framework and its resources, after the first scene has been loaded.
    void AwaitStart();
    /// Steps until nothing is loading and the events have been delivered.
    void Settle();
    std::string Tick();
    /// How many loads of that asset have not been given back.
    static int LoadCount(std::string_view assetName);

    /// Keeps a copy of each such event.
    template <class Args>
    std::vector<Args>& Record(EventId id) {
        auto heard = std::make_shared<std::vector<Args>>();
        RunTimeFacade::GetComp<EventComp>()->Register(id,
                                                      [heard](Base::Object*, const Args& e) { heard->push_back(e); });
        return *heard;
    }

    Base::Ref<UIComp> ui;
    Base::Ref<EntityComp> entities;
    Base::Ref<SoundComp> sounds;
    Base::Ref<SceneComp> scenes;
};

} // namespace Testing
