#pragma once

#include "framework/resource/manager/IResourceAccess.h"
#include "framework/resource/manager/ResourceContext.h"

namespace ZellFramework {

/// Hands over resources that are plain bytes, decrypted where their load type says so. IResourceAccess describes the
/// operations; each throws for an empty name.
class BinaryLoader final : public Base::Object {
public:
    explicit BinaryLoader(ResourceContext& context) : m_Context(context) {}

    [[nodiscard]] std::optional<std::string> GetBinaryPath(const std::string& name) const;
    [[nodiscard]] std::optional<BinaryLocation> GetBinaryLocation(const std::string& name) const;
    [[nodiscard]] int GetBinaryLength(const std::string& name) const;

    void LoadBinary(const std::string& name, const LoadBinaryCallbacks& callbacks, const Base::UserData& userData);
    [[nodiscard]] std::optional<Base::Bytes> LoadSegment(const std::string& name, int offset, int length);
    int LoadSegment(const std::string& name, int offset, std::span<std::uint8_t> buffer);

    /// Whatever is under way reports nothing.
    void Shutdown() { Expire(); }

private:
    [[nodiscard]] const ResourceInfo* Find(const std::string& name) const;
    [[nodiscard]] const ResourceInfo& RequireInFileSystem(const std::string& name) const;
    [[nodiscard]] IFileSystem& FileSystemOf(const ResourceInfo& resource);
    void LoadFromFileSystem(const std::string& name, const LoadBinaryCallbacks& callbacks,
                            const Base::UserData& userData);

    ResourceContext& m_Context;
};

} // namespace ZellFramework
