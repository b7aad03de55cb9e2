#pragma once

#include "framework/resource/filesystem/FileSystemStream.h"

#include <memory>

namespace ZellFramework {

/// A file inside the installed package, which can only be read forwards. Destroying it closes it.
class IPackagedInput {
public:
    virtual ~IPackagedInput() = default;

    /// The bytes between the position and the end.
    [[nodiscard]] virtual std::int64_t Available() const = 0;
    /// Goes back to the start.
    virtual void Reset() = 0;
    /// Both may do less than asked, and return how much.
    virtual std::int64_t Skip(std::int64_t count) = 0;
    virtual std::int64_t Read(std::span<std::uint8_t> buffer) = 0;
};

/// The platform's way into the installed package.
class IPackagedAssets {
public:
    virtual ~IPackagedAssets() = default;

    /// None if there is no such file.
    [[nodiscard]] virtual std::unique_ptr<IPackagedInput> Open(const std::string& name) = 0;
};

/// A read-only container inside an Android package, at a path such as "jar:file:///base.apk!/assets/Package/x.dat".
class AndroidFileSystemStream final : public FileSystemStream {
public:
    /// `assets` is null where the app has no current activity, as on a desktop.
    AndroidFileSystemStream(IPackagedAssets* assets, const std::string& fullPath, FileSystemAccess access,
                            bool createNew);

    [[nodiscard]] std::int64_t Length() const override { return m_Length; }
    /// Throws for a position past the end.
    void SetPosition(std::int64_t position) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;

    /// These throw.
    [[nodiscard]] std::int64_t Position() const override;
    void SetLength(std::int64_t length) override;
    void Write(Base::ByteView bytes) override;
    void Flush() override;

private:
    std::unique_ptr<IPackagedInput> m_Input;
    std::int64_t m_Length = 0;
};

} // namespace ZellFramework
