#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace GM {

class HomeWebController;

/// The home page's host, for working on the pages: Escape reloads, and so do the page's messages, in place of starting
/// an experience.
class TestHomeWeb final : public Engine::Component {
public:
    /// Each message of the page, once this test has handled it.
    Base::Signal<const std::string&> WebSendMassage;

    /// The real host, which it adds to its object. Its operations and other signals are this test's too; its own
    /// WebSendMassage comes before this test's handling.
    [[nodiscard]] HomeWebController& Host() const;

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnMessage(const std::string& path);
    void Reload();

    /// Each a web address, or a path in the streaming folder.
    std::string m_HomePage;
    std::string m_DrumPage;
};

} // namespace GM
