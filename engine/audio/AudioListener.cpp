/*
 * Adds itself to Audio's list while enabled; the last entry is the one used.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace Engine {

void AudioListener::OnEnable() {
    Use<Audio>().m_Listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Use<Audio>().m_Listeners, this);
}

} // namespace Engine
