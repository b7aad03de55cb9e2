#pragma once

#include <optional>
#include <string_view>

namespace Engine {

class SceneObject;

/// An interface of components that a timeline can address without knowing their class.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;

    /// False when it has no message of that name that takes such an argument.
    virtual bool OnMessage(std::string_view name, std::optional<double> argument) = 0;
};

/// Delivers at once to every receiver on the object and on the active ones below it. Logs an error if none takes it.
void BroadcastMessage(SceneObject& object, std::string_view name, std::optional<double> argument = std::nullopt);

} // namespace Engine
