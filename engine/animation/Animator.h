#pragma once

#include "engine/animation/Binding.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Named numbers that shape its object and those below, each through curves of its own.
/// Fields: `parameters` (each a `name`, a `value` and `curves`), `culling`.
class Animator final : public Component {
public:
    void DeclareFields(Base::Fields& fields) override;

    [[nodiscard]] bool HasParameter(std::string_view name) const;

    /// Both throw for a name that is no parameter. The new pose is there when SetFloat returns, unless it is culled.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// A culled animator catches up when it is seen again.
    [[nodiscard]] Culling GetCulling() const { return m_Culling; }
    void SetCulling(Culling culling) { m_Culling = culling; }

private:
    struct Parameter {
        std::string name;
        float value = 0;
        Curves curves;
        void DeclareFields(Base::Fields& fields);
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] std::size_t IndexOf(std::string_view name) const;
    void CatchUp();
    void Pose();

    std::vector<Parameter> m_Parameters;
    Culling m_Culling = Culling::AlwaysAnimate;

    std::optional<Binding> m_Binding;
    std::vector<double> m_Posed; ///< The parameters' values in the pose that is shown.
    bool m_IsBehind = false;
};

} // namespace Engine
