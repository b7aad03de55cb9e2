#pragma once

#include "tools/release/ServiceJob.h"

namespace GM {

/// Follows the path that a visitor's app takes, from the service to the version list, and leaves what it found with
/// ABComp.
class ServerStateFetch final : public ServiceJob {
public:
    using ServiceJob::ServiceJob;

    void Start();

private:
    void OnVersionAddress(Base::ByteView reply);
    void OnVersionFile(Base::ByteView reply);
    void OnResMap(Base::ByteView reply);
    void OnVersionList(Base::ByteView reply);

    VersionInfo m_Version;
    std::vector<CloudResMapInfo> m_ResMap;
};

} // namespace GM
