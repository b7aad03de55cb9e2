#include "framework/resource/datatable/DataTableManager.h"

#include "base/ReleaseLater.h"
#include "framework/core/Require.h"
#include "framework/resource/datatable/DataProviderCreator.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellFramework {
namespace {

TypeNamePair KeyOf(Base::Type rowType, std::string_view name, std::string_view whenNoType) {
    Require(rowType, whenNoType);
    Require(rowType.DerivesFrom<IDataRow>(), "行数据类 '{0}' 没有实现接口IDataRow", rowType);
    return TypeNamePair(rowType, name);
}

} // namespace

void DataTableManager::Shutdown() {
    for (const TypeNamePair& key : m_DataTables.Keys()) {
        DestroyDataTable(key.Type, key.Name);
    }
}

void DataTableManager::SetResourceManager(IResourceManager* resourceManager) {
    Require(resourceManager, "传参资源管理器ResourceManager为null");
    m_ResourceManager = resourceManager;
}

void DataTableManager::SetDataProviderHelper(IDataProviderHelper* helper) {
    Require(helper, "传参数据表数据提供者辅助器DataProviderHelper为null");
    m_DataProviderHelper = helper;
}

void DataTableManager::SetDataTableHelper(IDataTableHelper* helper) {
    Require(helper, "传参数据表辅助器DataTableHelper为null");
    m_DataTableHelper = helper;
}

std::vector<BaseDataTable*> DataTableManager::GetAllDataTables() const {
    std::vector<BaseDataTable*> tables;
    for (const auto& [key, table] : m_DataTables) {
        tables.push_back(table.get());
    }
    return tables;
}

BaseDataTable* DataTableManager::GetDataTable(Base::Type rowType, std::string_view name) const {
    const auto* table = m_DataTables.Find(KeyOf(rowType, name, "传参数据表行的类型null"));
    return table != nullptr ? table->get() : nullptr;
}

BaseDataTable* DataTableManager::CreateDataTable(Base::Type rowType, std::string_view name) {
    Require(m_ResourceManager, "未设置资源管理器ResourceManager");
    Require(m_DataProviderHelper, "未设置数据表的数据提供者辅助器");
    const TypeNamePair key = KeyOf(rowType, name, "传参数据表行的类型为null.");
    Require(!m_DataTables.Contains(key), "已经存在数据表 '{0}'.", key);
    const auto& table = m_DataTables[key] =
        DataProviderCreator::Create<BaseDataTable>(m_ResourceManager, m_DataProviderHelper, rowType, name);
    return table.get();
}

bool DataTableManager::DestroyDataTable(Base::Type rowType, std::string_view name) {
    const TypeNamePair key = KeyOf(rowType, name, "传参数据表行的类型为null");
    // Its rows stay until the frame is over: whoever destroys it may be reading one, or be inside one of its events.
    if (auto* table = m_DataTables.Find(key)) {
        Base::ReleaseLater(std::move(*table));
    }
    return m_DataTables.Remove(key);
}

} // namespace ZellFramework
