#pragma once

#include "base/Fields.h"
#include "engine/timeline/Behaviour.h"

#include <span>

namespace Engine {

/// What a clip holds. Each kind of track has its own.
class ClipAsset : public Base::Object {
public:
    virtual void DeclareFields(Base::Fields&) {}

    /// The seconds of material that it has; a clip that gives no duration plays them all.
    [[nodiscard]] virtual double Length() const { return 1; }

    /// This clip's behaviour for one play.
    [[nodiscard]] virtual std::unique_ptr<Behaviour> OnCreateClipInstance(Director& director) const;
};

/// A span of a track, in seconds. Clips do not loop, blend or change speed.
struct TimelineClip {
    double start = 0;
    double duration = 0;
    double clipIn = 0; ///< How far into its material it begins.
    std::string displayName;
    std::unique_ptr<ClipAsset> asset; ///< Never null, and of the class that the track makes.

    [[nodiscard]] double End() const { return start + duration; }
};

/// A row of a timeline. To add a kind, derive from it and register the class; a file names it as its "type".
class Track : public Base::Object {
public:
    virtual void DeclareFields(Base::Fields& fields);

    [[nodiscard]] const std::string& Name() const { return m_Name; }

    /// Its own flag; muting a group also mutes all inside it. A change counts from the next fresh play.
    [[nodiscard]] bool IsMuted() const { return m_Muted; }
    void SetMuted(bool muted) { m_Muted = muted; }

    /// In order of their starts.
    [[nodiscard]] std::span<TimelineClip> Clips() { return m_Clips; }
    [[nodiscard]] std::span<const TimelineClip> Clips() const { return m_Clips; }

    /// Where its last clip ends.
    [[nodiscard]] virtual double End() const;

    /// The track's mixer for one play. It may change the clips' times; the inputs are added afterwards.
    [[nodiscard]] virtual std::unique_ptr<Mixer> OnBuildMixer(Director& director, int inputCount);

protected:
    /// An empty asset, for one clip of the file to be read into.
    [[nodiscard]] virtual std::unique_ptr<ClipAsset> NewClipAsset() const = 0;

private:
    void ReadClip(const Base::Value& source, Base::FieldContext& context);

    std::string m_Name;
    bool m_Muted = false;
    std::vector<TimelineClip> m_Clips;
};

/// Holds other tracks.
class GroupTrack final : public Track {
public:
    void DeclareFields(Base::Fields& fields) override;

    [[nodiscard]] std::span<const std::unique_ptr<Track>> Children() const { return m_Children; }
    [[nodiscard]] double End() const override;

private:
    [[nodiscard]] std::unique_ptr<ClipAsset> NewClipAsset() const override;

    std::vector<std::unique_ptr<Track>> m_Children;
};

} // namespace Engine
