#pragma once

#include "app/shell/procedures/experience/ConfigLoad.h"
#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/procedures/experience/GroupUpdateScreen.h"
#include "app/shell/procedures/experience/SceneChangeScreen.h"

// The four states that carry an experience from one scene to the next. `Flow` says whose they are:
//
//     using State = ...;                                  // the experience's base state
//     using Transfer, Update, Preload, ChangeScene = ...; // its classes derived from the four below
//     using Start, AfterPreload = ...;                    // where to go with no next state, and after the preload
//     kTransferLog, kUpdateLog, kPreloadLog, kLogName, kSceneId, kLoadDelay

namespace GM {

/// Decides, as it is entered, what must happen before the next scene: an update, the texts, or nothing.
template <class Flow>
class TransferState : public Flow::State {
public:
    void OnEnter() override {
        using enum ExperienceResources::Readiness;
        ZellDebug::Log(Flow::kTransferLog);
        const auto readiness = ExperienceResources::Check(this->owner->list_ResGroupNames, Flow::kLogName);
        if (readiness == Incomplete) {
            this->template ChangeState<typename Flow::Update>();
        } else if (readiness == Whole && this->owner->m_NextScene.empty()) {
            this->template ChangeState<typename Flow::Preload>();
        } else if (readiness == Whole) {
            this->template ChangeState<typename Flow::ChangeScene>();
        }
    }
};

/// Updates one group while the visitor waits, and goes back to the transfer, which tries again after a failure; after
/// one for a full disk the screen stays, saying so.
template <class Flow>
class UpdateResState : public Flow::State {
public:
    void OnEnter() override {
        ZellDebug::Log(Flow::kUpdateLog);
        m_HasEnded = false;
        m_Screen.Open(this->owner->list_ResGroupNames, {this, [this](bool) { m_HasEnded = true; }});
    }
    void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {
        if (m_HasEnded) {
            this->template ChangeState<typename Flow::Transfer>();
        }
    }
    void OnLeave(bool isShutdown) override {
        Flow::State::OnLeave(isShutdown);
        m_Screen.Close(isShutdown);
    }

    [[nodiscard]] static std::string GetByteLengthString(std::int64_t byteLength) {
        return GroupUpdateScreen::GetByteLengthString(byteLength);
    }

private:
    GroupUpdateScreen m_Screen;
    bool m_HasEnded = false;
};

/// Reads the texts, then has the experience's first scene loaded. It waits for ever if a text cannot be read.
template <class Flow>
class PreloadState : public Flow::State {
public:
    void OnEnter() override {
        ZellDebug::Log(Flow::kPreloadLog);
        this->owner->ReadTexts(m_Texts.emplace());
    }
    void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {
        if (m_Texts->HasSucceeded() &&
            this->owner->SetNextScene(Flow::kSceneId, Base::Type::Of<typename Flow::AfterPreload>())) {
            this->template ChangeState<typename Flow::ChangeScene>();
        }
    }
    void OnLeave(bool isShutdown) override {
        Flow::State::OnLeave(isShutdown);
        m_Texts.reset();
    }

private:
    std::optional<ConfigLoad> m_Texts;
};

/// Loads the procedure's next scene, and enters its next state.
template <class Flow>
class ChangeSceneState : public Flow::State {
public:
    void OnEnter() override {
        ZellDebug::Log("State >> ChangeScene...");
        m_Screen.Open(this->owner->m_NextScene, Flow::kLoadDelay);
    }
    void OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) override {
        if (!m_Screen.Update(elapseSeconds)) {
            return;
        }
        if (const Base::Type next = this->owner->m_NextState) {
            ZellDebug::Log("下一个跳转的子流程:{0}", next.Name());
            this->ChangeState(next);
        } else {
            ZellDebug::LogError("未设置下一跳转流程,回到首页");
            this->template ChangeState<typename Flow::Start>();
        }
    }
    void OnLeave(bool isShutdown) override {
        Flow::State::OnLeave(isShutdown);
        m_Screen.Close(isShutdown);
        this->owner->m_NextScene.clear();
        this->owner->m_NextState = {};
    }

private:
    SceneChangeScreen m_Screen;
};

} // namespace GM
