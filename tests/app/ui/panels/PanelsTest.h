#pragma once

#include "app/shell/services/GameFacade.h"
#include "app/ui/panels/UIExtension.h"
#include "tests/engine/ui/support/UITest.h"

namespace Testing {

/// The real framework, with the app's own "UIPanel" table and templates as the content tool made them.
class PanelsTest : public EngineTest {
public:
    PanelsTest();

    /// Opens a panel by its row, and steps until it has been entered.
    template <class T>
    T& Open(const Base::UserData& userData = {}) {
        return dynamic_cast<T&>(Await(GM::UIExtension::OpenUIPanel<T>(userData).value()));
    }
    /// The same for a template given as JSON, in the group of depth 2.
    GM::BaseCanvasPanel& OpenJson(std::string_view json, bool pauseCovered = false);

    [[nodiscard]] static std::string TextAt(const Engine::Component& panel, std::string_view path);

    Visitor visitor{*this};

private:
    GM::BaseCanvasPanel& Await(int serialId);

    int m_Written = 0;
};

} // namespace Testing
