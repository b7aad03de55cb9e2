#pragma once

#include "framework/resource/lists/VersionLists.h"
#include "framework/resource/manager/ResourceTypes.h"
#include "framework/resource/update/Verification.h"

#include <functional>
#include <map>

namespace Testing {

struct TestResource {
    std::string name;
    /// By asset name. A binary resource has one. Those of a bundle depend on whatever "Assets/..." they name as JSON.
    std::map<std::string, std::string> assets;
    ZellFramework::LoadType loadType = ZellFramework::LoadType::LoadFromFile;
    std::string group;
    std::string fileSystem;
    std::string variant;
    bool isCompressed = true;
};

/// A binary resource whose one asset is "Assets/<name>".
[[nodiscard]] TestResource Binary(const std::string& name, std::string contents, std::string group = {},
                                  std::string fileSystem = {});

/// The same for the same arguments, and incompressible.
[[nodiscard]] std::string Noise(std::size_t length, unsigned seed);

/// A release with what the packer never writes: containers, variants, encrypted and binary resources, packs.
class TestRelease {
public:
    TestRelease(int version, const std::vector<TestResource>& resources);

    /// May be spoilt before the release is written.
    ZellFramework::ListContents list;

    [[nodiscard]] ZellFramework::ListedMeasures ListMeasures() const;
    /// The list and the resources, by their names on the server.
    [[nodiscard]] std::map<std::string, Base::Bytes> ServerFiles() const;
    void WriteServerFolder(const std::string& folder) const;

    /// The resources, and both the package list and the read-only list.
    void WriteReadOnlyArea(const std::string& folder) const;
    [[nodiscard]] Base::Bytes Pack() const;

private:
    /// In the order of the list's resources.
    std::vector<Base::Bytes> m_Stored;
    std::vector<Base::Bytes> m_Transferred;
};

} // namespace Testing
