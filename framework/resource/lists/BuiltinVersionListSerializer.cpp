/*
 * Ties each serializer to the functions that read and write its list, version by version. The
 * callbacks leave the parsing to ListBody: they pass it a kind and a version and wrap the contents
 * in the list type. A body does not state its own version, so the number a callback is registered
 * under has to agree with the layout it asks for. The stream must stand at the mask that begins
 * the body, and what ListBody throws passes through the callbacks.
 */
#include "framework/resource/lists/BuiltinVersionListSerializer.h"

#include "framework/core/utility/Random.h"
#include "framework/resource/lists/ListBody.h"

namespace ZellStage::Runtime::BuiltinVersionListSerializer {

using namespace ZellFramework;
using ListBody::Kind;

namespace {

// Another key is answered before the stream is touched. For the known one only the start of the
// list is read, so the stream is left in the middle of the body.
std::optional<std::int32_t> TryGetValue(Base::Stream& stream, std::string_view key, int version) {
    if (key != "InternalResourceVersion") {
        return std::nullopt;
    }
    return ListBody::ReadInternalResourceVersion(stream, version);
}

bool WriteLocalList(Base::Stream& stream, const LocalVersionList& list, int version) {
    // The mask is stored at the head of the body, where a reader finds it. Two files with the same
    // contents can therefore differ in their bytes, so compare them by what they contain.
    ListBody::Mask mask{};
    Utility::Random::GetRandomBytes(mask);
    ListBody::Write(stream, list.Contents(), Kind::Local, version, mask);
    // Failures come as exceptions; false is never returned.
    return true;
}

// Typed by the list and not by the serializer, so that both local serializers read the same
// versions.
void RegisterLocalReaders(ZellSerializer<LocalVersionList>& serializer) {
    serializer.RegisterDeserializeCallback(0, LocalVersionListDeserializeCallback_V0);
    serializer.RegisterDeserializeCallback(1, LocalVersionListDeserializeCallback_V1);
    serializer.RegisterDeserializeCallback(2, LocalVersionListDeserializeCallback_V2);
}

} // namespace

void Register(PackageVersionListSerializer& serializer) {
    serializer.RegisterDeserializeCallback(0, PackageVersionListDeserializeCallback_V0);
    serializer.RegisterDeserializeCallback(1, PackageVersionListDeserializeCallback_V1);
    serializer.RegisterDeserializeCallback(2, PackageVersionListDeserializeCallback_V2);
}

void Register(UpdatableVersionListSerializer& serializer) {
    serializer.RegisterDeserializeCallback(0, UpdatableVersionListDeserializeCallback_V0);
    serializer.RegisterDeserializeCallback(1, UpdatableVersionListDeserializeCallback_V1);
    serializer.RegisterDeserializeCallback(2, UpdatableVersionListDeserializeCallback_V2);
    // These find the resource version without parsing the assets and resources behind it.
    serializer.RegisterTryGetValueCallback(0, UpdatableVersionListTryGetValueCallback_V0);
    serializer.RegisterTryGetValueCallback(1, UpdatableVersionListTryGetValueCallback_V1_V2);
    serializer.RegisterTryGetValueCallback(2, UpdatableVersionListTryGetValueCallback_V1_V2);
}

void Register(ReadOnlyVersionListSerializer& serializer) {
    RegisterLocalReaders(serializer);
}

void Register(ReadWriteVersionListSerializer& serializer) {
    RegisterLocalReaders(serializer);
    serializer.RegisterSerializeCallback(0, LocalVersionListSerializeCallback_V0);
    serializer.RegisterSerializeCallback(1, LocalVersionListSerializeCallback_V1);
    serializer.RegisterSerializeCallback(2, LocalVersionListSerializeCallback_V2);
}

void Register(ResourcePackVersionListSerializer& serializer) {
    serializer.RegisterDeserializeCallback(0, ResourcePackVersionListDeserializeCallback_V0);
}

// Version 0 names assets inside their resources, version 1 has an asset table that is referred to
// by index, and version 2 adds file systems. Reading a version 2 body as version 1 would take its
// file systems for the groups.
PackageVersionList PackageVersionListDeserializeCallback_V0(Base::Stream& stream) {
    return PackageVersionList(ListBody::Read(stream, Kind::Package, 0));
}

PackageVersionList PackageVersionListDeserializeCallback_V1(Base::Stream& stream) {
    return PackageVersionList(ListBody::Read(stream, Kind::Package, 1));
}

PackageVersionList PackageVersionListDeserializeCallback_V2(Base::Stream& stream) {
    return PackageVersionList(ListBody::Read(stream, Kind::Package, 2));
}

UpdatableVersionList UpdatableVersionListDeserializeCallback_V0(Base::Stream& stream) {
    return UpdatableVersionList(ListBody::Read(stream, Kind::Updatable, 0));
}

UpdatableVersionList UpdatableVersionListDeserializeCallback_V1(Base::Stream& stream) {
    return UpdatableVersionList(ListBody::Read(stream, Kind::Updatable, 1));
}

UpdatableVersionList UpdatableVersionListDeserializeCallback_V2(Base::Stream& stream) {
    return UpdatableVersionList(ListBody::Read(stream, Kind::Updatable, 2));
}

// A local list has resources and, from version 2 on, file systems, but no game version, assets or
// groups.
LocalVersionList LocalVersionListDeserializeCallback_V0(Base::Stream& stream) {
    return LocalVersionList(ListBody::Read(stream, Kind::Local, 0));
}

LocalVersionList LocalVersionListDeserializeCallback_V1(Base::Stream& stream) {
    return LocalVersionList(ListBody::Read(stream, Kind::Local, 1));
}

LocalVersionList LocalVersionListDeserializeCallback_V2(Base::Stream& stream) {
    return LocalVersionList(ListBody::Read(stream, Kind::Local, 2));
}

bool LocalVersionListSerializeCallback_V0(Base::Stream& stream, const LocalVersionList& list) {
    return WriteLocalList(stream, list, 0);
}

bool LocalVersionListSerializeCallback_V1(Base::Stream& stream, const LocalVersionList& list) {
    return WriteLocalList(stream, list, 1);
}

bool LocalVersionListSerializeCallback_V2(Base::Stream& stream, const LocalVersionList& list) {
    return WriteLocalList(stream, list, 2);
}

std::optional<std::int32_t> UpdatableVersionListTryGetValueCallback_V0(Base::Stream& stream, std::string_view key) {
    return TryGetValue(stream, key, 0);
}

std::optional<std::int32_t> UpdatableVersionListTryGetValueCallback_V1_V2(Base::Stream& stream, std::string_view key) {
    // Passing 1 serves both versions, whose bodies are laid out alike up to the resource version;
    // the file systems that set them apart come later.
    return TryGetValue(stream, key, 1);
}

ResourcePackVersionList ResourcePackVersionListDeserializeCallback_V0(Base::Stream& stream) {
    // A pack has its own header of offset, length and hash code before the resources.
    return ListBody::ReadPack(stream);
}

} // namespace ZellStage::Runtime::BuiltinVersionListSerializer
