#pragma once

#include "framework/resource/lists/VersionListSerializers.h"

/// The readers and writers of every version of the list files, and their registration.
namespace ZellStage::Runtime::BuiltinVersionListSerializer {

/// Each gives a serializer every callback below that belongs to it.
void Register(ZellFramework::PackageVersionListSerializer& serializer);
void Register(ZellFramework::UpdatableVersionListSerializer& serializer);
void Register(ZellFramework::ReadOnlyVersionListSerializer& serializer);
void Register(ZellFramework::ReadWriteVersionListSerializer& serializer);
void Register(ZellFramework::ResourcePackVersionListSerializer& serializer);

ZellFramework::PackageVersionList PackageVersionListDeserializeCallback_V0(Base::Stream& stream);
ZellFramework::PackageVersionList PackageVersionListDeserializeCallback_V1(Base::Stream& stream);
ZellFramework::PackageVersionList PackageVersionListDeserializeCallback_V2(Base::Stream& stream);

ZellFramework::UpdatableVersionList UpdatableVersionListDeserializeCallback_V0(Base::Stream& stream);
ZellFramework::UpdatableVersionList UpdatableVersionListDeserializeCallback_V1(Base::Stream& stream);
ZellFramework::UpdatableVersionList UpdatableVersionListDeserializeCallback_V2(Base::Stream& stream);

/// The one key that they know is "InternalResourceVersion".
std::optional<std::int32_t> UpdatableVersionListTryGetValueCallback_V0(Base::Stream& stream, std::string_view key);
std::optional<std::int32_t> UpdatableVersionListTryGetValueCallback_V1_V2(Base::Stream& stream, std::string_view key);

ZellFramework::LocalVersionList LocalVersionListDeserializeCallback_V0(Base::Stream& stream);
ZellFramework::LocalVersionList LocalVersionListDeserializeCallback_V1(Base::Stream& stream);
ZellFramework::LocalVersionList LocalVersionListDeserializeCallback_V2(Base::Stream& stream);

/// Each file gets a new random mask.
bool LocalVersionListSerializeCallback_V0(Base::Stream& stream, const ZellFramework::LocalVersionList& list);
bool LocalVersionListSerializeCallback_V1(Base::Stream& stream, const ZellFramework::LocalVersionList& list);
bool LocalVersionListSerializeCallback_V2(Base::Stream& stream, const ZellFramework::LocalVersionList& list);

ZellFramework::ResourcePackVersionList ResourcePackVersionListDeserializeCallback_V0(Base::Stream& stream);

} // namespace ZellStage::Runtime::BuiltinVersionListSerializer
