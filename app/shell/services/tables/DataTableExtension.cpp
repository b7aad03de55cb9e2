/*
 * Starts the loading of data tables by name and turns comma-separated text into vectors, colors,
 * quaternions and rectangles. LoadDataTable derives the row class from the table's name and leaves
 * the reading to the table it creates. The parsers all go through ParseNumbers and differ in how
 * they arrange the numbers.
 */
#include "app/shell/services/tables/DataTableExtension.h"

#include "app/shell/services/GMConstant.h"
#include "base/Text.h"
#include "framework/core/Require.h"

namespace GM::DataTableExtension {
namespace {

// Number is the type each part is parsed as; the result holds floats in either case. Too few parts
// throw like a malformed one, and parts after the Nth are not looked at.
template <int N, class Number = float>
glm::vec<N, float> ParseNumbers(std::string_view value) {
    const std::vector<std::string_view> parts = Base::Text::Split(value, ',');
    glm::vec<N, float> numbers;
    for (int i = 0; i < N; ++i) {
        const auto number = i < std::ssize(parts) ? Base::Text::Parse<Number>(parts[i]) : std::nullopt;
        ZellFramework::Require(number, "'{0}' 不是 {1} 个以逗号分隔的数字", value, N);
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace

void LoadDataTable(std::string_view dataTableName, const std::string& dataTableAssetName,
                   const Base::UserData& userData) {
    if (dataTableName.empty()) {
        ZellDebug::LogWarning("数据表文件名称为空");
        return;
    }
    const std::vector<std::string_view> parts = Base::Text::Split(dataTableName, '_');
    if (parts.size() > 2) {
        ZellDebug::LogWarning("数据表文件名称 '{0}' 无效,以'_'分割后数量超2个", dataTableName);
        return;
    }
    // "Sound_Extra" gives the class GM.DRSound and the table name "Extra"; plain "Sound" gives the
    // same class and an empty name.
    const std::string className = std::string(DataRowClassPrefixName).append(parts[0]);
    const Base::Type rowType = Base::TypeRegistry::Find(className);
    if (!rowType) {
        ZellDebug::LogWarning("无法获取行数据类 '{0}'.", className);
        return;
    }
    GameFacade::DataTable()
        ->CreateDataTable(rowType, parts.size() > 1 ? parts[1] : "")
        ->ReadData(dataTableAssetName, GMConstant::AssetPriority::DataTableAsset, userData);
}

// Takes bytes: "255,0,51,255" becomes 1, 0, 0.2, 1.
Engine::Color ParseColor32(std::string_view value) {
    const Engine::Vec4 v = ParseNumbers<4, std::uint8_t>(value) / 255.0F;
    return {v.x, v.y, v.z, v.w};
}

Engine::Color ParseColor(std::string_view value) {
    const Engine::Vec4 v = ParseVector4(value);
    return {v.x, v.y, v.z, v.w};
}

Engine::Quat ParseQuaternion(std::string_view value) {
    const Engine::Vec4 v = ParseVector4(value);
    // The text has x, y, z, w, but the constructor wants w first: "0,0,0,1" is no rotation.
    return {v.w, v.x, v.y, v.z};
}

Engine::Rect ParseRect(std::string_view value) {
    const Engine::Vec4 v = ParseVector4(value);
    return {v.x, v.y, v.z, v.w};
}

Engine::Vec2 ParseVector2(std::string_view value) {
    return ParseNumbers<2>(value);
}

Engine::Vec3 ParseVector3(std::string_view value) {
    return ParseNumbers<3>(value);
}

Engine::Vec4 ParseVector4(std::string_view value) {
    return ParseNumbers<4>(value);
}

} // namespace GM::DataTableExtension
