#pragma once

#include "engine/scene/Asset.h"
#include "engine/timeline/Track.h"

namespace Engine {

/// A .timeline file; see docs/animation.md. Directors that share one also share its mute flags.
class Timeline final : public Asset {
public:
    void DeclareFields(Base::Fields& fields) { m_Root.DeclareFields(fields); }

    [[nodiscard]] std::span<const std::unique_ptr<Track>> RootTracks() const { return m_Root.Children(); }

    /// Until the last clip ends, muted or not.
    [[nodiscard]] double Duration() const { return m_Root.End(); }

private:
    GroupTrack m_Root;
};

} // namespace Engine
