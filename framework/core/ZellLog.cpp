#include "framework/core/ZellLog.h"

#include "base/Immortal.h"

#include <mutex>

namespace ZellFramework::ZellLog {
namespace {

struct HelperSlot {
    std::mutex mutex;
    std::shared_ptr<ILogHelper> helper;
};

/// A share, so that a worker thread may finish its message while the main thread removes the helper.
std::shared_ptr<ILogHelper> CurrentHelper() {
    auto& slot = Base::Immortal<HelperSlot>();
    const std::lock_guard lock(slot.mutex);
    return slot.helper;
}

} // namespace

void SetLogHelper(std::shared_ptr<ILogHelper> helper) {
    auto& slot = Base::Immortal<HelperSlot>();
    const std::lock_guard lock(slot.mutex);
    slot.helper.swap(helper);
}

void WriteMessage(ZellLogLevel level, const Base::FormatArg& message) {
    WriteFormat(level, "{0}", {&message, 1});
}

void WriteFormat(ZellLogLevel level, std::string_view format, std::span<const Base::FormatArg> args) {
    if (const auto helper = CurrentHelper()) {
        helper->Log(level, Base::FormatList(format, args));
    }
}

} // namespace ZellFramework::ZellLog
