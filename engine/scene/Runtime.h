#pragma once

#include "base/Object.h"
#include "engine/scene/Application.h"

#include <memory>
#include <vector>

namespace Engine {

/// The moments of a frame at which services work, in order, with the hooks that run between them.
enum class Phase {
    Poll,    ///< The world outside: window events, the network, the web view, loads.
    Input,   ///< Events become this frame's input state.
    Actions, ///< Input actions fire.
    Pointer, ///< The UI takes pointer and key events.
    // OnStart, OnFixedStep and OnFrame hooks; routines and delayed calls.
    Animate, ///< Clips, tweens, timelines, particles.
    // OnLateFrame hooks.
    Settle, ///< Whatever follows from final poses: cameras, layout, the sound mix.
    Draw,   ///< Left out of a frame that nobody will see.
    // End-of-frame routines, destruction, scene loads, ReleaseLater.
};

/// A module's state for one run, and its place in the frame. The Runtime owns it. Services go after every scene
/// object, in the reverse order of their making; one that needs another takes it in its constructor.
class Service : public Base::Object {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// An exception is logged and ends only this call.
    virtual void OnPhase(Phase) {}
};

enum class Drawing { On, Skipped };

/// One run of the engine. There is one at a time, on the main thread; everything else in the engine needs it.
/// Destroying it quits, if that has not happened, and frees everything.
///
///     Runtime runtime(settings);
///     Scenes::LoadNow(settings.firstScenes[0]);
///     while (!runtime.HasQuit()) { runtime.Step(secondsSinceLastStep); }
class Runtime {
public:
    explicit Runtime(ApplicationSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when there is none.
    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static bool Exists();

    /// Runs one frame that lasted `realSeconds`. Does nothing once the app has quit.
    void Step(float realSeconds, Drawing drawing = Drawing::On);

    [[nodiscard]] bool HasQuit() const { return m_HasQuit; }
    [[nodiscard]] int ExitCode() const;

    /// Makes a service that needs arguments. Throws when it exists already.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        return static_cast<T&>(Adopt(SlotOf<T>(), std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Null when it has not been made, or is gone.
    template <class T>
    [[nodiscard]] T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < m_BySlot.size() ? static_cast<T*>(m_BySlot[slot]) : nullptr;
    }

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    Service& Adopt(std::size_t slot, std::unique_ptr<Service> service);
    void Run(Phase phase);
    void EndFrame();

    std::vector<std::unique_ptr<Service>> m_Services;
    std::vector<Service*> m_BySlot;
    bool m_HasQuit = false;
};

/// The current run's service of that type, made on first use.
template <class T>
T& Use() {
    Runtime& runtime = Runtime::Current();
    T* service = runtime.Find<T>();
    return service != nullptr ? *service : runtime.Install<T>();
}

/// The service if there is a run and it has one. Safe in destructors.
template <class T>
[[nodiscard]] T* FindService() {
    return Runtime::Exists() ? Runtime::Current().Find<T>() : nullptr;
}

} // namespace Engine
