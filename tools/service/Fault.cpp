/*
 * Finds a fault by exact comparison with a fixed table, gathering the names it passes so that a
 * failed search can list them all.
 */
#include "tools/service/Fault.h"

#include "base/Error.h"

#include <string>
#include <utility>

namespace Service {

Fault FaultNamed(std::string_view name) {
    // A fault can be reached by name only through an entry here, and the error text draws on the
    // same entries.
    constexpr std::pair<std::string_view, Fault> kFaults[] = {
        {"none", Fault::None},
        {"error-page", Fault::ErrorPage},
        {"range-not-satisfiable", Fault::RangeNotSatisfiable},
        {"malformed", Fault::Malformed},
        {"empty", Fault::Empty},
        {"reset", Fault::Reset},
        {"silence", Fault::Silence},
        {"range-ignored", Fault::RangeIgnored},
        {"short-body", Fault::ShortBody},
        {"long-body", Fault::LongBody},
        {"corrupt-body", Fault::CorruptBody},
        {"stall", Fault::Stall},
    };
    std::string known;
    for (const auto& [text, fault] : kFaults) {
        if (text == name) {
            return fault;
        }
        known.append(" ").append(text);
    }
    throw Base::Error("No fault is named '" + std::string(name) + "'; there are:" + known);
}

} // namespace Service
