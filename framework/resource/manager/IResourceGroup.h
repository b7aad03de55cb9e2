#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZellFramework {

/// How much of some resources is on the device. Lengths are bytes; "compressed" is what a download transfers.
class IResourceSet {
public:
    virtual ~IResourceSet() = default;

    [[nodiscard]] virtual bool Ready() const = 0;
    [[nodiscard]] virtual int TotalCount() const = 0;
    [[nodiscard]] virtual int ReadyCount() const = 0;
    [[nodiscard]] virtual std::int64_t TotalLength() const = 0;
    [[nodiscard]] virtual std::int64_t TotalCompressedLength() const = 0;
    [[nodiscard]] virtual std::int64_t ReadyLength() const = 0;
    [[nodiscard]] virtual std::int64_t ReadyCompressedLength() const = 0;

    /// 0 to 1 by length; 1 only when nothing is missing.
    [[nodiscard]] virtual float Progress() const = 0;

    /// Full names, as the update events give them: "Drum.dat".
    [[nodiscard]] virtual std::vector<std::string> GetResourceNames() const = 0;
};

/// Resources that are updated together. The manager owns its groups; keep one in a `Base::Ref`.
class IResourceGroup : public IResourceSet {
public:
    /// Empty for the default group, which holds every resource.
    [[nodiscard]] virtual const std::string& Name() const = 0;
};

/// Several groups as one, each resource counted once. It must not outlive the manager.
class IResourceGroupCollection : public IResourceSet {
public:
    [[nodiscard]] virtual const std::vector<IResourceGroup*>& GetResourceGroups() const = 0;
};

} // namespace ZellFramework
