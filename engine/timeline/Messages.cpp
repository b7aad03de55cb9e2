/*
 * Offers a message to each receiver found on an object and below it, and logs an error when none
 * takes it.
 */
#include "engine/timeline/Messages.h"

#include "base/Format.h"
#include "engine/scene/Component.h"
#include "engine/scene/Log.h"

namespace Engine {

void BroadcastMessage(SceneObject& object, std::string_view name, std::optional<double> argument) {
    const std::vector<MessageReceiver*> found = object.FindAllInChildren<MessageReceiver>();
    bool taken = false;
    // One receiver may destroy another.
    for (const auto& receiver : std::vector<Base::Ref<MessageReceiver>>(found.begin(), found.end())) {
        // The call stands left of `|| taken`, so receivers after the first taker still get the
        // message.
        taken = (receiver != nullptr && receiver->OnMessage(name, argument)) || taken;
    }
    if (!taken) {
        Log::Error(Base::Format("nothing on or below '{0}' receives the message '{1}'", object.Path(), name));
    }
}

} // namespace Engine
