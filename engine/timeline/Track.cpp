/*
 * Builds tracks and clips from their fields. A group has NewTrack choose a class for each child
 * and reads the child through the codec, so nested groups recurse; ReadClip has the track's own
 * NewClipAsset supply the asset. End() then takes the latest end up through the groups.
 */
#include "engine/timeline/Track.h"

#include "base/Format.h"
#include "base/Type.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/AudioTrack.h"

#include <algorithm>

namespace Engine {
namespace {

/// A list that is only ever read: timelines are shared, never copied or saved.
Base::Value ListField(Base::Fields& fields, std::string_view name) {
    Base::Value list = Base::Value::List();
    fields(name, list);
    if (!list.IsList()) {
        Base::Within(name, [&] { list.Reject("a list"); });
    }
    return list;
}

std::unique_ptr<Track> NewTrack(const std::string& type) {
    if (type == "group") {
        return std::make_unique<GroupTrack>();
    }
    if (type == "animation") {
        return std::make_unique<AnimationTrack>();
    }
    if (type == "audio") {
        return std::make_unique<AudioTrack>();
    }
    // Looked up after the built-in names, so a registered type cannot replace one of those.
    const Base::Type registered = Base::TypeRegistry::FindDerived(Base::Type::Of<Track>(), type);
    if (!registered) {
        throw Base::Error("unknown kind of track '" + type + "'");
    }
    return registered.Create<Track>();
}

} // namespace

std::unique_ptr<Behaviour> ClipAsset::OnCreateClipInstance(Director&) const {
    // Its hooks are empty, so an evaluation can call every input without testing for null.
    return std::make_unique<Behaviour>();
}

void Track::DeclareFields(Base::Fields& fields) {
    std::string type;
    fields("type", type);
    fields("name", m_Name);
    fields("muted", m_Muted);
    const Base::Value clips = ListField(fields, "clips");
    for (const Base::Value& clip : clips.Items()) {
        // Clips read so far are already in the list, so its size is the index of this one.
        Base::Within(Base::Format("clips: [{0}]", m_Clips.size()), [&] { ReadClip(clip, fields.Context()); });
    }
    // Mixers count on the order by start; a stable sort keeps clips with equal starts in file
    // order.
    std::stable_sort(m_Clips.begin(), m_Clips.end(),
                     [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
}

void Track::ReadClip(const Base::Value& source, Base::FieldContext& context) {
    TimelineClip clip;
    clip.asset = NewClipAsset();
    Base::Fields fields(source, context);
    // Must come before Length(), which depends on what the asset has read.
    clip.asset->DeclareFields(fields);
    fields("name", clip.displayName);
    fields("start", clip.start);
    fields("clipIn", clip.clipIn);
    // The default is what remains of the asset: length 5 with clipIn 2 gives 3.
    clip.duration = clip.asset->Length() - clip.clipIn;
    fields("duration", clip.duration);
    fields.Finish();
    // This also catches a clipIn past the end: length 2 with clipIn 3 leaves a default duration of
    // -1.
    if (clip.start < 0 || clip.duration < 0 || clip.clipIn < 0) {
        throw Base::Error("start, duration and clipIn cannot be negative");
    }
    m_Clips.push_back(std::move(clip));
}

double Track::End() const {
    double end = 0;
    for (const TimelineClip& clip : m_Clips) {
        end = std::max(end, clip.End());
    }
    return end;
}

std::unique_ptr<Mixer> Track::OnBuildMixer(Director&, int) {
    return std::make_unique<Mixer>();
}

void GroupTrack::DeclareFields(Base::Fields& fields) {
    Track::DeclareFields(fields);
    const Base::Value tracks = ListField(fields, "tracks");
    for (const Base::Value& source : tracks.Items()) {
        const Base::Value& name = source["name"];
        // An error names the child by its name if that is text, otherwise by its index.
        Base::Within(name.IsText() ? "'" + name.AsText() + "'" : Base::Format("tracks: [{0}]", m_Children.size()), [&] {
            auto track = Base::Within("type", [&] { return NewTrack(source["type"].AsText()); });
            Base::Codec<Track>::Read(source, *track, fields.Context());
            // Added once it is fully read, so m_Children.size() is the child's own index until
            // then.
            m_Children.push_back(std::move(track));
        });
    }
}

double GroupTrack::End() const {
    // Only children count, since a group cannot hold clips; an empty group ends at 0.
    double end = 0;
    for (const auto& child : m_Children) {
        end = std::max(end, child->End());
    }
    return end;
}

std::unique_ptr<ClipAsset> GroupTrack::NewClipAsset() const {
    // Reached from ReadClip for the first item in a group's "clips"; an empty list passes.
    throw Base::Error("a group holds tracks, not clips");
}

} // namespace Engine
