/*
 * Declares the data-table helper that chooses between binary and text parsing by asset name and
 * gives assets back through the ResourceComp.
 */
#pragma once

#include "framework/resource/host/DataTableComp.h"

namespace ZellStage::Runtime {

// Declared only, since the reference below needs no more here; the source file includes the full
// type to call it.
class ResourceComp;

/// Reads a table as binary when its asset's name ends in ".bytes", and otherwise as text.
class DefaultDataTableHelper final : public BaseDataTableHelper {
public:
    // The dot is part of the match, so an asset named just "bytes" is read as text.
    static constexpr std::string_view BytesAssetExtension = ".bytes";

    bool ReadData(ZellFramework::DataProvider& table, const std::string& dataAssetName, const Base::UserData& dataAsset,
                  const Base::UserData& userData) override;
    bool ReadData(ZellFramework::DataProvider& table, const std::string& dataAssetName, Base::ByteView dataBytes,
                  const Base::UserData& userData) override;
    bool ParseData(ZellFramework::DataProvider& table, std::string_view dataString,
                   const Base::UserData& userData) override;
    bool ParseData(ZellFramework::DataProvider& table, Base::ByteView dataBytes,
                   const Base::UserData& userData) override;
    void ReleaseDataAsset(const Base::UserData& dataAsset) override;

protected:
    void OnStart() override;

private:
    // Looked up in OnStart and used by ReleaseDataAsset.
    Base::Ref<ResourceComp> m_ResourceComp;
};

} // namespace ZellStage::Runtime
