#pragma once

#include "framework/core/procedure/BaseProcedure.h"

namespace GM {

/// What GMConstant::FsmData_UpdateResGroupList holds.
using VarGroupList = ZellFramework::VarObject<std::vector<std::string>>;

// The version check leaves these for UpdateVersionProcedure, each a VarInt32.
inline constexpr std::string_view kVersionListLength = "VersionListLength";
inline constexpr std::string_view kVersionListHashCode = "VersionListHashCode";
inline constexpr std::string_view kVersionListCompressedLength = "VersionListCompressedLength";
inline constexpr std::string_view kVersionListCompressedHashCode = "VersionListCompressedHashCode";

/// A procedure whose event handlers last until it is left.
class ListeningProcedure : public ZellFramework::BaseProcedure {
public:
    void OnLeave(bool isShutdown) override;

protected:
    /// From now until it is left, lets every finished resource download through at once.
    void CompleteDownloadsAtOnce();
};

/// For a flow that returns to its beginning.
class CirculationProcedure : public ZellFramework::BaseProcedure {
public:
    virtual void GotoEntrance() = 0;
};

} // namespace GM
