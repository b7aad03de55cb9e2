#pragma once

#include "engine/scene/Component.h"

namespace GM {

/// Decides, at creation, how the background image beside it meets a screen of another shape.
class BgPanelTool final : public Engine::Component {
public:
    enum class BgMode {
        平铺拉伸, ///< Stretched, as the layout has it.
        等比裁切, ///< Kept in shape and grown to cover its parent.
    };

    void DeclareFields(Base::Fields& fields) override { fields("bgMode", m_BgMode); }

protected:
    void OnCreate() override;

private:
    BgMode m_BgMode = BgMode::平铺拉伸;
};

} // namespace GM
