#pragma once

#include "base/Error.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Testing {

/// Records the hooks that ran, and lets a test act from inside one of them.
class Trace {
public:
    void Note(const std::string& step) {
        m_Steps += (m_Steps.empty() ? "" : " ") + step;
        if (const auto reaction = m_Reactions.extract(step)) {
            reaction.mapped()();
        }
    }

    /// Runs `reaction` inside the next such step.
    void Once(const std::string& step, std::function<void()> reaction) { m_Reactions[step] = std::move(reaction); }
    void ThrowAt(const std::string& step) {
        Once(step, [] { throw Base::Error("boom"); });
    }

    /// The steps since the last call, with blanks between them.
    std::string Take() { return std::exchange(m_Steps, {}); }

private:
    std::string m_Steps;
    std::map<std::string, std::function<void()>> m_Reactions;
};

/// For hooks of objects that the framework creates by itself. A fixture resets it.
inline Trace trace;

} // namespace Testing

/// The statement throws a Base::Error that holds the text.
#define EXPECT_REFUSED(statement, text)                                                                                \
    EXPECT_THAT([&] { static_cast<void>(statement); }, testing::ThrowsMessage<Base::Error>(testing::HasSubstr(text)))
