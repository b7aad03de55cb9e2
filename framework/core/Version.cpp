/*
 * Keeps the helper in a single slot that both queries read afresh on each call, so a replacement
 * shows at once and a null one uninstalls it.
 */
#include "framework/core/Version.h"

#include "base/Immortal.h"

namespace ZellFramework::Version {
namespace {

std::shared_ptr<IVersionHelper>& Helper() {
    return Base::Immortal<std::shared_ptr<IVersionHelper>>();
}

} // namespace

void SetVersionHelper(std::shared_ptr<IVersionHelper> helper) {
    Helper() = std::move(helper);
}

std::string GameVersion() {
    return Helper() ? Helper()->GameVersion() : std::string();
}

int InternalGameVersion() {
    return Helper() ? Helper()->InternalGameVersion() : 0;
}

} // namespace ZellFramework::Version
