/*
 * Owns the services and drives each frame. Step advances the clock, then alternates service phases
 * with lifecycle hooks and routines, and EndFrame destroys objects, quits or loads scenes after
 * the frame's other work. Services sit in m_Services in the order of their making, which sets the
 * phase order and, reversed, the destruction order; m_BySlot finds them by type.
 */
#include "engine/scene/Runtime.h"

#include "base/Error.h"
#include "base/ReleaseLater.h"
#include "engine/scene/DispatchService.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/RunState.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

Runtime* g_Current = nullptr;

/// After a stall, game time moves on by no more than this, so that nothing leaps.
constexpr float kLongestDelta = 1.0F / 3;

void AdvanceClock(RunState& state, float realSeconds) {
    state.realDelta = realSeconds > 0 ? realSeconds : 0;
    // The cap comes before the scale: after a stall of 2 seconds at scale 3, delta is 1 while
    // realDelta is 2.
    state.delta = std::min(state.realDelta, kLongestDelta) * state.scale;
    state.realNow += state.realDelta;
    state.now += state.delta;
    ++state.frameCount;
}

} // namespace

Runtime::Runtime(ApplicationSettings settings) {
    if (g_Current != nullptr) {
        throw Base::Error("There is a Runtime already.");
    }
    // Set before the first Install, since a service's constructor may call Use, which needs a
    // current Runtime.
    g_Current = this;
    Install<RunState>(std::move(settings));
    Install<DispatchService>();
    Install<Lifecycle>();
    Install<RoutineScheduler>();
    Install<SceneList>();
}

Runtime::~Runtime() {
    if (!m_HasQuit) {
        Application::Quit();
        EndFrame();
    }
    while (!m_Services.empty()) {
        std::unique_ptr<Service> last = std::move(m_Services.back());
        m_Services.pop_back();
        // The slot is cleared before the service is destroyed, so FindService in a destructor
        // gives null, not a half-destroyed object.
        std::ranges::replace(m_BySlot, last.get(), nullptr);
        last.reset();
        Base::FlushReleases();
    }
    g_Current = nullptr;
}

Runtime& Runtime::Current() {
    if (g_Current == nullptr) {
        throw Base::Error("The engine is not running.");
    }
    return *g_Current;
}

bool Runtime::Exists() {
    return g_Current != nullptr;
}

int Runtime::ExitCode() const {
    return Find<RunState>()->exitCode.value_or(0);
}

void Runtime::Step(float realSeconds, Drawing drawing) {
    if (m_HasQuit) {
        return;
    }
    auto& state = RunState::Get();
    auto& lifecycle = Use<Lifecycle>();
    auto& routines = Use<RoutineScheduler>();
    AdvanceClock(state, realSeconds);

    Run(Phase::Poll);
    Run(Phase::Input);
    Run(Phase::Actions);
    Run(Phase::Pointer);

    lifecycle.StartWaking();
    // Fixed time catches up in whole steps, so a frame may run several or none; the remainder
    // stays as the gap between fixedNow and now.
    while (state.fixedNow + Time::kFixedDelta <= state.now) {
        state.fixedNow += Time::kFixedDelta;
        lifecycle.RunHooks(Lifecycle::Hook::FixedStep);
    }
    lifecycle.RunHooks(Lifecycle::Hook::Frame);
    routines.ResumeDue(RoutineScheduler::Moment::AfterFrameHooks);
    // What the hooks made starts at once, so that it is never drawn half set up.
    lifecycle.StartWaking();
    Run(Phase::Animate);
    lifecycle.RunHooks(Lifecycle::Hook::LateFrame);
    lifecycle.StartWaking();
    Run(Phase::Settle);

    if (drawing == Drawing::On) {
        Run(Phase::Draw);
    }
    routines.ResumeDue(RoutineScheduler::Moment::EndOfFrame);
    EndFrame();
}

void Runtime::EndFrame() {
    auto& lifecycle = Use<Lifecycle>();
    auto& scenes = Use<SceneList>();
    // Called after the destruction, because Sweep also drops tasks whose owner is gone.
    const auto freeMemory = [&] {
        Use<RoutineScheduler>().Sweep();
        lifecycle.FreeRemains();
        Base::FlushReleases();
    };

    // A quit outranks a pending scene replacement, which is then never loaded.
    if (RunState::Get().exitCode) {
        lifecycle.AnnounceQuit();
        scenes.DestroyAll();
        m_HasQuit = true;
    } else if (scenes.IsReplacing()) {
        // The old run's memory goes before the new one begins.
        scenes.DestroyAll();
        freeMemory();
        scenes.LoadReplacement();
    } else {
        lifecycle.DestroyDoomed();
        scenes.Advance();
    }
    freeMemory();
}

void Runtime::Run(Phase phase) {
    // NOLINTNEXTLINE(modernize-loop-convert): a service may make another
    for (std::size_t i = 0; i < m_Services.size(); ++i) {
        Log::Guard([&] { m_Services[i]->OnPhase(phase); });
    }
}

std::size_t Runtime::NextSlot() {
    // Numbers are given once per type for the whole process, so a later Runtime reuses them.
    static std::size_t next = 0;
    return next++;
}

Service& Runtime::Adopt(std::size_t slot, std::unique_ptr<Service> service) {
    // Slot 7 in a table of 5 grows it to 8, with null at 5 and 6.
    m_BySlot.resize(std::max(m_BySlot.size(), slot + 1));
    if (m_BySlot[slot] != nullptr) {
        throw Base::Error(service->GetType().FullName() + " is installed already.");
    }
    m_BySlot[slot] = service.get();
    return *m_Services.emplace_back(std::move(service));
}

} // namespace Engine
