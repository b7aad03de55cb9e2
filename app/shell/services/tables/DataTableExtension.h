#pragma once

#include "app/shell/services/GameFacade.h"
#include "app/shell/services/tables/DataRows.h"
#include "framework/resource/host/DataTableComp.h"

namespace GM::DataTableExtension {

inline constexpr std::string_view DataRowClassPrefixName = "GM.DR";

/// Creates the table "Kind", or "Kind_Name", of the row class GM.DRKind and starts to read its asset; the outcome
/// comes as MsgEvent::DataTable with `userData`. A bad name is only a warning. Throws if the table exists, or if the
/// asset is missing or not downloaded.
void LoadDataTable(std::string_view dataTableName, const std::string& dataTableAssetName,
                   const Base::UserData& userData);

/// The row with that id, or the first that meets a condition. Null if there is none or the table is not loaded.
template <class Row>
[[nodiscard]] const Row* FindRow(const auto& idOrCondition) {
    const auto* table = GameFacade::DataTable()->GetDataTable<Row>();
    return table != nullptr ? table->GetDataRow(idOrCondition) : nullptr;
}

/// For columns of comma-separated numbers. They throw when one is missing or malformed.
[[nodiscard]] Engine::Color ParseColor32(std::string_view value);
[[nodiscard]] Engine::Color ParseColor(std::string_view value);
[[nodiscard]] Engine::Quat ParseQuaternion(std::string_view value);
[[nodiscard]] Engine::Rect ParseRect(std::string_view value);
[[nodiscard]] Engine::Vec2 ParseVector2(std::string_view value);
[[nodiscard]] Engine::Vec3 ParseVector3(std::string_view value);
[[nodiscard]] Engine::Vec4 ParseVector4(std::string_view value);

} // namespace GM::DataTableExtension
