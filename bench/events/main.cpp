// Nanoseconds to fire one pooled event and dispatch it to four handlers, against a guarded queue of plain structs.

#include "bench/support/Allocations.h"
#include "bench/support/Row.h"
#include "framework/core/event/EventManager.h"

#include <array>
#include <deque>
#include <thread>

namespace {

constexpr int kHandlers = 4;
constexpr int kEventsPerTick = 16;
constexpr int kTicks = 20'000;
constexpr int kRuns = 15;

struct Args {
    int value = 0;
};

struct Listener : Base::Object {
    void OnEvent(Base::Object*, const Args& e) { sum += e.value; }
    std::int64_t sum = 0;
};

// Queues events under one mutex and hands them out in the order they were fired.
class PlainQueue {
public:
    void Fire(Base::Object* sender, const Args& args) {
        const std::lock_guard lock(m_Mutex);
        m_Waiting.emplace_back(sender, args);
    }

    void Update() {
        // The lock is held while the handlers run, so a handler must not call Fire or Update on
        // this queue: one thread can't lock a std::mutex twice.
        const std::lock_guard lock(m_Mutex);
        // An event is popped only after its last handler, which keeps the references to front()
        // valid.
        for (; !m_Waiting.empty(); m_Waiting.pop_front()) {
            for (const auto& handler : handlers) {
                handler(m_Waiting.front().first, m_Waiting.front().second);
            }
        }
    }

    std::vector<std::function<void(Base::Object*, const Args&)>> handlers;

private:
    std::mutex m_Mutex;
    std::deque<std::pair<Base::Object*, Args>> m_Waiting;
};

template <class Fire, class Tick>
std::function<void()> Traffic(Fire fire, Tick tick) {
    // Copies fire and tick, but the ones main passes hold references to its locals, so the
    // returned function must not outlive those.
    return [=] {
        for (int i = 0; i < kTicks; ++i) {
            for (int n = 0; n < kEventsPerTick; ++n) {
                fire(Args{n});
            }
            tick();
        }
    };
}

double NanosecondsPerEvent(const std::function<void()>& traffic) {
    // One run fires 20,000 * 16 = 320,000 events, by which the best time is divided.
    return Bench::BestSeconds(kRuns, traffic) * 1e9 / (kTicks * kEventsPerTick);
}

} // namespace

int main() {
    // The C library skips atomic instructions until a process has had a second thread, which the app always has.
    std::thread([] {}).join();

    constexpr auto kId = ZellFramework::MsgEvent::Download::DownloadUpdate;
    ZellFramework::EventManager events;
    PlainQueue plain;
    Base::Object sender;
    std::array<Listener, kHandlers> listeners;
    for (Listener& listener : listeners) {
        events.Register(kId, &listener, &Listener::OnEvent);
        // The capture refers to the array's element, which stays put for as long as the queue uses
        // it.
        plain.handlers.emplace_back([&listener](Base::Object* from, const Args& e) { listener.OnEvent(from, e); });
    }

    const auto ours = Traffic([&](const Args& args) { events.Fire(kId, &sender, args); }, [&] { events.Update(0, 0); });
    const auto reference = Traffic([&](const Args& args) { plain.Fire(&sender, args); }, [&] { plain.Update(); });
    const bool isFast = Bench::PrintRow("events", NanosecondsPerEvent(ours), NanosecondsPerEvent(reference), 3);
    // Counted after the timed runs, so that memory taken on first use is not charged here.
    const bool isLean = Bench::PrintZeroRow("events-allocations", Bench::CountAllocations(ours));
    return isFast && isLean ? 0 : 1;
}
