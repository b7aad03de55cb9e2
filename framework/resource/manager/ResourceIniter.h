#pragma once

#include "framework/resource/manager/ResourceContext.h"

namespace ZellFramework {

/// Package mode's one job: fills the catalogue from the list that shipped with the app.
class ResourceIniter final : public Base::Object {
public:
    explicit ResourceIniter(ResourceContext& context) : m_Context(context) {}

    /// A missing or damaged list throws, from the helper's callback.
    void InitResources(const Base::Action& complete);
    /// Whatever is under way reports nothing.
    void Shutdown() { Expire(); }

private:
    void Fill(const Base::Bytes& bytes);

    ResourceContext& m_Context;
};

} // namespace ZellFramework
