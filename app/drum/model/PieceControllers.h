#pragma once

#include "engine/render/Outline.h"

namespace Engine {
class Material;
}

namespace GM {

/// On a figure or an ear: the highlight that shows which pieces are being chosen.
class PieceController : public Engine::Component {
public:
    /// Switches this piece's own outline, and the glow of every piece in its entity group.
    void SetOutLineOnOff(bool isOn);

    void SetOutlineWidth(float width);
    void SetOutLineColor(Engine::Color color);
    void SetOutlineMode(Engine::OutlineMode mode);

    /// Back to the material that it was created with, for its next user.
    void Reset();

protected:
    explicit PieceController(std::string_view entityGroup) : m_EntityGroup(entityGroup) {}

private:
    void OnCreate() override;

    std::string_view m_EntityGroup;
    Base::Ref<Engine::Outline> m_SelfOutline;
    std::vector<std::shared_ptr<Engine::Material>> m_OriginalMaterials;
};

class DecorateController final : public PieceController {
public:
    static constexpr std::string_view kGroup = "Decorate";
    DecorateController() : PieceController(kGroup) {}
};

class EarController final : public PieceController {
public:
    static constexpr std::string_view kGroup = "Ear";
    EarController() : PieceController(kGroup) {}
};

} // namespace GM
