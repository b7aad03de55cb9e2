/*
 * Answers from a map kept in a service, where a permission is entered as Granted the first time it
 * is looked up. Request changes only an Unasked one, so a Refused one stays refused until Set is
 * called.
 */
#include "engine/os/Permission.h"

#include "engine/scene/Runtime.h"

#include <map>

namespace Engine::Permission {
namespace {

struct Permissions final : Service {
    std::map<std::string, State> states;
};

State& StateOf(std::string_view permission) {
    return Use<Permissions>().states.try_emplace(std::string(permission), State::Granted).first->second;
}

} // namespace

bool Has(std::string_view permission) {
    return StateOf(permission) == State::Granted;
}

bool Request(std::string_view permission) {
    if (StateOf(permission) == State::Unasked) {
        Set(permission, State::Granted);
    }
    return Has(permission);
}

void Set(std::string_view permission, State state) {
    StateOf(permission) = state;
}

} // namespace Engine::Permission
