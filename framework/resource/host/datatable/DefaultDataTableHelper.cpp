/*
 * Turns a loaded data asset into table rows. An asset is first reduced to its bytes, then the
 * asset name decides whether the table is asked to parse them as binary or as text, and the
 * ParseData overloads leave the actual format to DataTableFormat. OnStart has to find the
 * ResourceComp before ReleaseDataAsset can hand assets back to it.
 */
#include "framework/resource/host/datatable/DefaultDataTableHelper.h"

#include "framework/core/ZellLog.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/resource/datatable/DataTableFormat.h"
#include "framework/resource/host/ResourceComp.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void DefaultDataTableHelper::OnStart() {
    m_ResourceComp = RunTimeFacade::GetComp<ResourceComp>();
    if (!m_ResourceComp) {
        ZellLog::Error("无法找到ResourceComp");
    }
}

bool DefaultDataTableHelper::ReadData(DataProvider& table, const std::string& dataAssetName,
                                      const Base::UserData& dataAsset, const Base::UserData& userData) {
    // As gives null when the user data holds some other type, and the read then fails with a
    // warning.
    const auto* text = dataAsset.As<Engine::TextAsset>();
    if (text == nullptr) {
        ZellLog::Warning("数据资源 '{0}' 无法用作文本资源", dataAssetName);
        return false;
    }
    return ReadData(table, dataAssetName, Base::ByteView(text->Bytes()), userData);
}

bool DefaultDataTableHelper::ReadData(DataProvider& table, const std::string& dataAssetName, Base::ByteView dataBytes,
                                      const Base::UserData& userData) {
    // The match is on the exact ending: "Item.bytes" is parsed as binary, "Item.txt" and
    // "Item.BYTES" as text.
    return dataAssetName.ends_with(BytesAssetExtension) ? table.ParseData(dataBytes, userData)
                                                        : table.ParseData(Base::AsText(dataBytes), userData);
}

bool DefaultDataTableHelper::ParseData(DataProvider& table, std::string_view dataString,
                                       const Base::UserData& userData) {
    // The table must be a BaseDataTable; for another kind, this cast to a reference throws
    // std::bad_cast.
    return DataTableFormat::ParseText(dynamic_cast<BaseDataTable&>(table), dataString, userData);
}

bool DefaultDataTableHelper::ParseData(DataProvider& table, Base::ByteView dataBytes, const Base::UserData& userData) {
    return DataTableFormat::ParseBinary(dynamic_cast<BaseDataTable&>(table), dataBytes, userData);
}

void DefaultDataTableHelper::ReleaseDataAsset(const Base::UserData& dataAsset) {
    m_ResourceComp->UnloadAsset(dataAsset);
}

} // namespace ZellStage::Runtime
