#pragma once

#include "framework/host/BaseComp.h"
#include "framework/resource/datatable/IDataTableManager.h"

namespace ZellStage::Runtime {

// Fired on the bus as MsgEvent::DataTable, for the tables that were created through the component.

struct LoadDataTableSuccessEventArgs {
    std::string DataTableAssetName;
    float Duration = 0;
    Base::UserData UserData;
};

struct LoadDataTableFailureEventArgs {
    std::string DataTableAssetName;
    std::string ErrorMessage;
    Base::UserData UserData;
};

struct LoadDataTableUpdateEventArgs {
    std::string DataTableAssetName;
    float Progress = 0;
    Base::UserData UserData;
};

struct LoadDataTableDependencyAssetEventArgs {
    std::string DataTableAssetName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    Base::UserData UserData;
};

/// What DataTableComp's setting may name.
class BaseDataTableHelper : public Engine::Component,
                            public ZellFramework::IDataProviderHelper,
                            public ZellFramework::IDataTableHelper {};

/// The app's way to the data tables; IDataTables has the operations.
class DataTableComp final : public BaseComp, public ZellFramework::IDataTables {
public:
    using IDataTables::CreateDataTable;
    using IDataTables::DestroyDataTable;
    using IDataTables::GetDataTable;

    void DeclareFields(Base::Fields& fields) override;

    [[nodiscard]] std::vector<ZellFramework::BaseDataTable*> GetAllDataTables() const override;
    [[nodiscard]] ZellFramework::BaseDataTable* GetDataTable(Base::Type rowType, std::string_view name) const override;
    ZellFramework::BaseDataTable* CreateDataTable(Base::Type rowType, std::string_view name = {}) override;
    bool DestroyDataTable(Base::Type rowType, std::string_view name = {}) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool m_EnableLoadDataTableUpdateEvent = false;
    bool m_EnableLoadDataTableDependencyAssetEvent = false;
    std::string m_DataTableHelperTypeName = "ZellStage.Runtime.DefaultDataTableHelper";
    int m_CachedBytesSize = 0;

    Base::Ref<ZellFramework::IDataTableManager> m_DataTableManager;
};

} // namespace ZellStage::Runtime
