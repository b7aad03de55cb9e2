#pragma once

#include "tools/service/Poller.h"

#include <cstddef>
#include <optional>

namespace Service {

/// Counts the descriptors of the process, so that the connections that the gate admits leave a reserve free for the
/// files that workers open: 256 of them, or an eighth of the process's limit if that is fewer. Connections and the
/// files that the senders hold are counted as they open and close (Connections::Open, Sender::FilesOpen); the rest, the
/// service's own and whatever else the process holds, such as a worker's file for a moment, are counted afresh by
/// listing them, at most kRecount before any answer, and at once when a descriptor shows that more are taken than
/// counted. Used by the gate's thread alone.
class DescriptorReserve {
public:
    /// Whether `more` descriptors could be taken and leave the reserve free.
    [[nodiscard]] bool Keeps(std::size_t more);
    /// Whether the reserve is still free now that `newest` has been given out: the system gives out the lowest free
    /// descriptor, so at least all below it are taken, which a count that falls short of that is told by.
    [[nodiscard]] bool KeepsWith(int newest);
    /// Counts the rest afresh before the next answer, as when the system has just found none free.
    void Recount();

private:
    static constexpr auto kRecount = std::chrono::milliseconds(100);

    [[nodiscard]] std::size_t Taken();

    /// The descriptors that are neither connections nor the senders' files, as last counted, and when.
    std::size_t m_Others = 0;
    std::optional<Clock::time_point> m_CountedAt;
};

} // namespace Service
