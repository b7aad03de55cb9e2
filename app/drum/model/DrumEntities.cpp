/*
 * Ties the visitor's drum and its pieces to the entity life cycle. The drum finds its controller
 * when shown and can be given a state machine, which is destroyed when it is hidden. Pieces get
 * their controller in OnInit, are outlined when shown, and find their pose in OnAttachTo by asking
 * the drum's controller for points on its surface. Hiding resets the models for the next user,
 * except at shutdown.
 */
#include "app/drum/model/DrumEntities.h"

#include "app/shell/services/GameFacade.h"
#include "app/ui/unit/StateLookup.h"
#include "framework/host/FsmComp.h"

namespace GM {

using namespace Engine;

namespace {

/// The states hide the drum by scaling it to nothing. A piece that arrives then is placed on the drum at its true size.
class AtTrueSize {
public:
    explicit AtTrueSize(SceneObject& drum) : m_Drum(drum), m_Scale(drum.LocalScale()) { drum.SetLocalScale(Vec3(1)); }
    // A copy would restore the scale a second time, perhaps after the drum had been scaled anew.
    AtTrueSize(const AtTrueSize&) = delete;
    AtTrueSize& operator=(const AtTrueSize&) = delete;
    ~AtTrueSize() { m_Drum.SetLocalScale(m_Scale); }

private:
    SceneObject& m_Drum;
    Vec3 m_Scale;
};

} // namespace

void BaseDrum::OnShow(const Base::UserData& userData) {
    BaseEntity::OnShow(userData);
    m_DrumController = Owner().Get<DrumController>();
    if (!m_DrumController) {
        ZellDebug::LogError("'{0}'无法获取铜鼓实例控制类 DrumController", Name());
    }
}

void BaseDrum::OnHide(bool isShutdown, const Base::UserData& userData) {
    BaseEntity::OnHide(isShutdown, userData);
    if (m_DrumController && !isShutdown) {
        m_DrumController->Reset();
    }
    // At shutdown the machine service may be gone, or may have destroyed the machine already.
    if (GameFacade::Fsm() && m_UnitStateFsm && !m_UnitStateFsm->IsDestroyed()) {
        GameFacade::Fsm()->DestroyFsm(m_UnitStateFsm);
    }
    m_UnitStateFsm = nullptr;
}

void BaseDrum::InitUnitStateFsm() {
    // A second call keeps the existing machine and merely returns it to DefaultDrumState.
    if (!m_UnitStateFsm) {
        m_UnitStateFsm = GameFacade::Fsm()->CreateFsm<BaseDrum>(
            std::to_string(std::hash<const void*>()(this)), this,
            ZellFramework::MakeStates<BaseDrum, DefaultDrumState, TopScaleDrumState, BottomScaleDrumState,
                                      BodyScaleDrumState>());
    }
    ChangeUnitState<DefaultDrumState>();
}

void BaseDrum::ChangeUnitState(Base::Type stateType) {
    StateLookup::Change(Machine(), stateType, Base::Type::Of<DefaultDrumState>());
}

bool BaseDrum::HasUnitState(Base::Type stateType) const {
    return static_cast<bool>(StateLookup::Find(Machine(), stateType));
}

ZellFramework::IFsm<BaseDrum>& BaseDrum::Machine() const {
    return StateLookup::Require(m_UnitStateFsm, Name());
}

// Switching the outline uses m_Controller, so a derived class has to set it in OnInit, before the
// first show.
void DrumPiece::OnShow(const Base::UserData& userData) {
    BaseEntity::OnShow(userData);
    SetOutLineOnOff(true);
}

void DrumPiece::OnHide(bool isShutdown, const Base::UserData& userData) {
    BaseEntity::OnHide(isShutdown, userData);
    if (m_Controller && !isShutdown) {
        SetOutLineOnOff(false);
        m_Controller->Reset();
    }
}

void BaseDecorate::OnInit(const Base::UserData& userData) {
    DrumPiece::OnInit(userData);
    m_Controller = Owner().GetOrAdd<DecorateController>();
}

void BaseDecorate::OnAttachTo(EntityLogic* parentEntity, SceneObject* parentTransform, const Base::UserData& userData) {
    // At zero scale the drum's children collapse onto one point, and no direction or distance
    // could be measured. The guard comes before the base call and lasts until the method returns.
    const AtTrueSize unhidden(*parentTransform);
    DrumPiece::OnAttachTo(parentEntity, parentTransform, userData);
    // If the face's centre was not found, the figure keeps the rotation it has.
    if (const SceneObject* centre = parentTransform->Require<DrumController>()->topPoint_Center) {
        Owner().LookAt(centre->Position());
    }
}

void BaseEar::OnInit(const Base::UserData& userData) {
    DrumPiece::OnInit(userData);
    m_Controller = Owner().GetOrAdd<EarController>();
}

void BaseEar::OnAttachTo(EntityLogic* parentEntity, SceneObject* parentTransform, const Base::UserData& userData) {
    const AtTrueSize unhidden(*parentTransform);
    DrumPiece::OnAttachTo(parentEntity, parentTransform, userData);
    const DrumController& drum = *parentTransform->Require<DrumController>();

    constexpr float kReach = 20;
    // The point on the body's vertical axis at the ear's height, which keeps the ray and the later
    // turn level.
    const Vec3 axis(drum.body->Position().x, Owner().Position().y, drum.body->Position().z);
    // The ray runs outward from the axis through the ear. With the body at the origin, an ear at
    // (0.6, 0.5, 0) and the wall at x = 0.45, the ear moves to (0.45, 0.5, 0). On a miss it stays
    // where it was attached.
    if (const auto wall = drum.Probe(axis, Owner().Position() - axis, kReach)) {
        Owner().SetPosition(*wall);
    } else {
        ZellDebug::LogError("获取 '实心耳位置' 失败");
    }
    Owner().LookAt(axis);

    const auto anchors = drum.EarAnchors();
    // Without ear data the direction is -1, which fails the range test below, and the ear stays
    // under the drum itself.
    const int direction = GetEarData() != nullptr ? GetEarData()->DirectionID() : -1;
    if (direction >= 0 && direction < std::ssize(anchors) && anchors[direction] != nullptr) {
        Owner().SetParent(anchors[direction]);
    }
}

} // namespace GM
