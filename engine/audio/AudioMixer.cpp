/*
 * Turns a flat map of volumes into groups whose gains already include those of the groups above.
 */
#include "engine/audio/AudioMixer.h"

namespace Engine {
namespace {

// The slash keeps "Master/Sound2" from counting as below "Master/Sound".
bool IsAtOrBelow(std::string_view path, std::string_view top) {
    return path.starts_with(top) && (path.size() == top.size() || path[top.size()] == '/');
}

} // namespace

AudioMixer::AudioMixer(Volumes volumes) : m_Volumes(std::move(volumes)) {
    MakeGroups();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view path) {
    std::vector<AudioMixerGroup*> found;
    for (AudioMixerGroup& group : m_Groups) {
        // The map's order puts a group before those below it, so the exact match is found first.
        if (found.empty() ? group.Path() == path : IsAtOrBelow(group.Path(), path)) {
            found.push_back(&group);
        }
    }
    return found;
}

void AudioMixer::DeclareFields(Base::Fields& fields) {
    fields("groups", m_Volumes);
    if (fields.IsReading()) {
        MakeGroups();
    }
}

void AudioMixer::MakeGroups() {
    // Destroys the earlier groups, which ends the pointers FindMatchingGroups gave out.
    m_Groups.clear();
    for (const auto& group : m_Volumes) {
        float gain = 1;
        for (const auto& [path, volume] : m_Volumes) {
            gain *= IsAtOrBelow(group.first, path) ? std::max(volume, 0.0F) : 1;
        }
        m_Groups.emplace_back(group.first, gain);
    }
}

} // namespace Engine
