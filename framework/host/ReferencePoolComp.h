#pragma once

#include "framework/host/BaseComp.h"

namespace ZellStage::Runtime {

enum class ReferenceStrictCheckType : std::uint8_t {
    AlwaysEnable,
    OnlyEnableWhenDevelopment,
    OnlyEnableInEditor,
    AlwaysDisable,
};

/// Turns the reference pool's strict check on or off at start-up.
class ReferencePoolComp final : public BaseComp {
public:
    void DeclareFields(Base::Fields& fields) override;

    [[nodiscard]] bool EnableStrictCheck() const;
    void SetEnableStrictCheck(bool enable);

protected:
    void OnStart() override;

private:
    ReferenceStrictCheckType m_EnableStrictCheck = ReferenceStrictCheckType::AlwaysEnable;
};

} // namespace ZellStage::Runtime
