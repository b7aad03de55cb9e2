#pragma once

#include "app/shell/services/update/BaseUpdateResHelper.h"

namespace GM {

/// The update that a visitor waits for: a download that is silent for ten seconds fails.
class UpdateResHelper final : public BaseUpdateResHelper {
public:
    UpdateResHelper() : BaseUpdateResHelper(10) {}
};

} // namespace GM
