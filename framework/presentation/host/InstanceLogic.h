#pragma once

#include "base/UserData.h"
#include "engine/scene/Component.h"

namespace ZellStage::Runtime {

/// What the logic of a panel and that of an entity share. One instance serves many showings: between them it waits in a
/// pool, unavailable. An override of a hook calls the base's.
class InstanceLogic : public Engine::Component {
public:
    [[nodiscard]] const std::string& Name() const { return Owner().Name(); }
    void SetName(std::string name) { Owner().SetName(std::move(name)); }
    /// A scene object is its own transform.
    [[nodiscard]] Engine::SceneObject* CachedTransform() const { return &Owner(); }

    /// True from when it is opened or shown until it is closed or hidden.
    [[nodiscard]] bool Available() const { return m_Available; }
    [[nodiscard]] bool Visible() const { return m_Available && m_Visible; }
    /// Only warns when it is not available.
    void SetVisible(bool visible);

    /// Once for each instance, before its first showing.
    virtual void OnInit(const Base::UserData& userData);
    /// At the tick after a showing has ended.
    virtual void OnRecycle() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

protected:
    /// Shows or hides the thing itself. Called only on a change.
    virtual void InternalSetVisible(bool visible) = 0;

    void BeginShowing();
    /// Also puts the object and all below it back on the layer that it had at OnInit.
    void EndShowing();

private:
    virtual void WarnUnavailable() const = 0;

    bool m_Available = false;
    bool m_Visible = false;
    int m_OriginalLayer = 0;
};

} // namespace ZellStage::Runtime
