#pragma once

#include "engine/scene/Runtime.h"

#include <optional>

namespace Engine {

/// What Time and Application report. Private to this module.
struct RunState final : Service {
    explicit RunState(ApplicationSettings applicationSettings) : settings(std::move(applicationSettings)) {}

    ApplicationSettings settings;
    int targetFrameRate = 60;
    bool runsInBackground = true;
    Base::Signal<> lowMemory;
    std::optional<int> exitCode; ///< Set once a quit has been asked for.

    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    double fixedNow = 0; ///< How far the fixed steps have got.
    std::int64_t frameCount = 0;

    [[nodiscard]] static RunState& Get();
};

} // namespace Engine
