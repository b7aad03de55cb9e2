#pragma once

#include "app/ui/media/MediaPlayParams.h"
#include "engine/scene/Component.h"

namespace GM {

/// It has no behaviour: only the record of a request that waits its turn.
class MultiMediaUIManager final : public Engine::Component {
public:
    /// Keep one in a std::optional where there may be none.
    struct NextMediaInfo {
        std::string s_AssetName;
        Base::Ref<Engine::SceneObject> s_PlayArea;
        std::string s_MediaPlayerName;
        std::shared_ptr<MediaPlayParams> s_PlayMediaParams;
        std::shared_ptr<const MediaPlayCallbacks> s_callback;
        Base::UserData s_userData;
        bool s_Force = false;
    };
};

} // namespace GM
