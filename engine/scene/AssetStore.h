#pragma once

#include "engine/scene/Asset.h"

#include <map>
#include <vector>

namespace Engine {

/// Where the files of assets come from: a folder or a bundle. Main thread only.
class AssetStore : public Base::Object {
public:
    [[nodiscard]] virtual bool Contains(std::string_view name) const = 0;
    [[nodiscard]] virtual std::vector<std::string> Names() const = 0;
    /// Throws Base::Error when the file is missing or damaged.
    [[nodiscard]] virtual Base::Bytes Read(std::string_view name) = 0;

    /// Imports the file, or gives the asset that it made before while that is still in use.
    /// Throws an Error that begins with the name.
    [[nodiscard]] std::shared_ptr<Asset> Import(const std::string& name);

private:
    std::map<std::string, std::weak_ptr<Asset>> m_Imported;
    std::vector<std::string> m_Importing;
};

/// The files below the folder that holds "Assets".
class FolderStore final : public AssetStore {
public:
    explicit FolderStore(std::string root) : m_Root(std::move(root)) {}

    [[nodiscard]] bool Contains(std::string_view name) const override;
    [[nodiscard]] std::vector<std::string> Names() const override;
    [[nodiscard]] Base::Bytes Read(std::string_view name) override;

private:
    std::string m_Root;
};

} // namespace Engine
