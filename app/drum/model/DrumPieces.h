#pragma once

#include "app/drum/model/DrumEntities.h"

namespace GM {

/// The figures, or the ears, of the visitor's drum. It remembers what it asked for and how they should look, so that
/// a piece which arrives late is like the others, and one that is no longer wanted never arrives.
class DrumPieces {
public:
    /// Shows one more, highlighted.
    void Add(Base::Type logicType, const std::shared_ptr<BaseEntityData>& data);
    /// Hides them all, those still loading too.
    void Clear();

    /// For every entity that is shown. If it is one of these, it is fixed to the drum.
    void OnShown(const ZellStage::Runtime::Entity& entity, const BaseDrum& drum) const;

    void SetOutlined(bool outlined);
    /// They stay entities, and attached.
    void SetActive(bool active);
    /// The shares of copper, tin and lead, from 0 to 1.
    void SetAlloy(Engine::Vec3 alloy);

private:
    void Refresh() const;

    std::vector<int> m_Ids;
    bool m_Outlined = true;
    bool m_Active = true;
    Engine::Vec3 m_Alloy{0};
};

} // namespace GM
