#pragma once

#include "engine/assets/BundleFormat.h"
#include "engine/scene/AssetStore.h"

#include <memory>

namespace Engine {

/// Work that is done at the start of the next frame, unless the request has been dropped by then.
template <class T>
struct BundleRequest {
    bool isDone = false;
    /// Null if it failed.
    std::shared_ptr<T> result;
    /// Why it failed. Nothing is logged: that is for whoever asked.
    std::string error;

    [[nodiscard]] float Progress() const { return isDone ? 1.0F : 0.0F; }
};

/// The files of one packed resource. Opening reads only the index; each file is checked as it is read. Mount a bundle
/// (`Assets::Mount`) for its scenes to be found by name and for other bundles' assets to refer to its own.
class AssetBundle final : public AssetStore, public std::enable_shared_from_this<AssetBundle> {
public:
    using OpenRequest = BundleRequest<AssetBundle>;
    using LoadRequest = BundleRequest<Asset>;

    /// These throw for anything but a sound bundle. The file stays open for as long as the bundle lives.
    [[nodiscard]] static std::shared_ptr<AssetBundle> OpenFile(const std::string& path, std::int64_t offset = 0);
    [[nodiscard]] static std::shared_ptr<AssetBundle> OpenMemory(Base::Bytes bytes);

    [[nodiscard]] static std::shared_ptr<const OpenRequest> OpenFileAsync(std::string path, std::int64_t offset = 0);
    [[nodiscard]] static std::shared_ptr<const OpenRequest> OpenMemoryAsync(Base::Bytes bytes);

    /// Reads the bundle that starts at the stream's position.
    explicit AssetBundle(std::unique_ptr<Base::Stream> stream);

    /// With no type, gives whatever the file is; one that has no importer is then a TextAsset of its bytes.
    [[nodiscard]] std::shared_ptr<const LoadRequest> LoadAssetAsync(std::string name, Base::Type type = {});

    [[nodiscard]] bool Contains(std::string_view name) const override { return m_Index.contains(name); }
    [[nodiscard]] std::vector<std::string> Names() const override;
    [[nodiscard]] Base::Bytes Read(std::string_view name) override;

private:
    [[nodiscard]] const BundleFormat::Entry& EntryOf(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<Asset> LoadAsset(const std::string& name, Base::Type type);

    std::unique_ptr<Base::Stream> m_Stream;
    BundleFormat::Index m_Index;
};

} // namespace Engine
