#pragma once

#include "base/Fields.h"
#include "engine/scene/Asset.h"

#include <vector>

namespace Engine {

/// A volume that all the sources routed to it share.
class AudioMixerGroup final : public Base::Object {
public:
    AudioMixerGroup(std::string path, float gain) : m_Path(std::move(path)), m_Gain(gain) {}

    /// Such as "Master/Sound/0".
    [[nodiscard]] const std::string& Path() const { return m_Path; }
    /// Its own volume times those of the groups above it.
    [[nodiscard]] float Gain() const { return m_Gain; }

private:
    std::string m_Path;
    float m_Gain;
};

/// A tree of groups. A .mixer file gives each one's volume by its path: {"groups": {"Master": 1, "Master/BGM": 0.5}}.
class AudioMixer final : public Asset {
public:
    using Volumes = std::map<std::string, float>;

    explicit AudioMixer(Volumes volumes = {});

    /// The group with that path, then those below it; none when there is no such group. The mixer owns them.
    [[nodiscard]] std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view path);

    void DeclareFields(Base::Fields& fields);

private:
    void MakeGroups();

    Volumes m_Volumes;
    std::vector<AudioMixerGroup> m_Groups;
};

} // namespace Engine
