#pragma once

#include "base/Delegate.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineTask;
class Wait;

/// Work that goes on over several frames, owned by the component that starts it:
///
///     Routine Lamp::Blink(float seconds) {   // parameters by value: the caller's are gone after the first wait
///         SetLit(true);
///         co_await Seconds(seconds);
///         co_await FadeOut();                // another routine, run to its end
///     }
///     m_Blink = StartRoutine(Blink(0.5F));
///
/// Do not write one as a lambda with captures, which dies before the routine does. Never build an aggregate that owns
/// memory, or a lambda that captures one by value, inside a co_await expression: g++ 12 frees it twice. Name it first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    [[nodiscard]] bool await_ready() const { return !m_Frame; }
    void await_suspend(Frame caller) const;
    /// An exception that left the inner routine goes on in the outer one.
    void await_resume() const;

private:
    friend struct RoutineTask;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// What a routine waits for; see the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

    explicit Wait(Kind kind, double seconds = 0) : m_Kind(kind), m_Seconds(seconds) {}
    explicit Wait(const Base::Delegate<bool()>& condition) : m_Kind(Kind::Until), m_Condition(condition) {}

    [[nodiscard]] bool await_ready() const { return m_Kind == Kind::Until && m_Condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend struct RoutineTask;

    Kind m_Kind;
    double m_Seconds = 0;
    Base::Delegate<bool()> m_Condition;
};

/// After the next frame's OnFrame hooks.
Wait NextFrame();
/// After drawing, or where it would be. From there, it is the next frame's end.
Wait EndOfFrame();
/// Game time; always at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);

/// Tested now, and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference; see the note on Routine");
    return Wait(Base::Delegate<bool()>(condition));
}

/// Names a routine or a delayed call that was started. It may be empty and may outlive what it names.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_Task(std::move(task)) {}

    [[nodiscard]] bool IsRunning() const;

    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> m_Task;
};

} // namespace Engine
