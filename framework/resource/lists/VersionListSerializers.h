#pragma once

#include "framework/resource/lists/VersionLists.h"
#include "framework/resource/lists/ZellSerializer.h"

// One serializer for each kind of list file. They start with no callbacks: see BuiltinVersionListSerializer.h.

namespace ZellFramework {

class PackageVersionListSerializer final : public ZellSerializer<PackageVersionList> {
    [[nodiscard]] Header GetHeader() const override { return {'G', 'F', 'P'}; }
};

class UpdatableVersionListSerializer final : public ZellSerializer<UpdatableVersionList> {
    [[nodiscard]] Header GetHeader() const override { return {'G', 'F', 'U'}; }
};

class ReadOnlyVersionListSerializer final : public ZellSerializer<LocalVersionList> {
    [[nodiscard]] Header GetHeader() const override { return {'G', 'F', 'R'}; }
};

class ReadWriteVersionListSerializer final : public ZellSerializer<LocalVersionList> {
    [[nodiscard]] Header GetHeader() const override { return {'G', 'F', 'W'}; }
};

class ResourcePackVersionListSerializer final : public ZellSerializer<ResourcePackVersionList> {
    [[nodiscard]] Header GetHeader() const override { return {'G', 'F', 'K'}; }
};

} // namespace ZellFramework
