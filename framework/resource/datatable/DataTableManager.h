#pragma once

#include "framework/core/BaseManager.h"
#include "framework/core/TypeNamePair.h"
#include "framework/resource/datatable/IDataTableManager.h"

namespace ZellFramework {

class DataTableManager final : public BaseManager, public IDataTableManager {
public:
    using IDataTables::GetDataTable;

    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override;

    void SetResourceManager(IResourceManager* resourceManager) override;
    void SetDataProviderHelper(IDataProviderHelper* helper) override;
    void SetDataTableHelper(IDataTableHelper* helper) override;

    [[nodiscard]] std::vector<BaseDataTable*> GetAllDataTables() const override;
    [[nodiscard]] BaseDataTable* GetDataTable(Base::Type rowType, std::string_view name) const override;
    BaseDataTable* CreateDataTable(Base::Type rowType, std::string_view name) override;
    bool DestroyDataTable(Base::Type rowType, std::string_view name) override;

private:
    Base::OrderedMap<TypeNamePair, std::unique_ptr<BaseDataTable>> m_DataTables;
    Base::Ref<IResourceManager> m_ResourceManager;
    Base::Ref<IDataProviderHelper> m_DataProviderHelper;
    Base::Ref<IDataTableHelper> m_DataTableHelper;
};

} // namespace ZellFramework
