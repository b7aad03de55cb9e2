#pragma once

#include "tools/service/Fault.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace Service {

/// Which requests are to be spoilt, and how. Any thread may use it.
class FaultPlan {
public:
    void Add(std::string pathPart, Fault fault, int times);
    /// Also releases every request that is being held.
    void Clear();

    /// Uses up one turn of the earliest rule that matches.
    [[nodiscard]] Fault Take(std::string_view path);
    /// Blocks until the rules are cleared.
    void Hold();

private:
    struct Rule {
        std::string pathPart;
        Fault fault;
        int times;
    };

    std::mutex m_Mutex;
    std::condition_variable m_Cleared;
    std::vector<Rule> m_Rules;
    int m_ClearCount = 0;
};

} // namespace Service
