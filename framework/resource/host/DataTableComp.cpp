#include "framework/resource/host/DataTableComp.h"

#include "framework/core/ZellFacade.h"
#include "framework/core/ZellLog.h"
#include "framework/host/EventComp.h"
#include "framework/host/FacadeComp.h"
#include "framework/host/Helper.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void DataTableComp::DeclareFields(Base::Fields& fields) {
    fields("enableLoadDataTableUpdateEvent", m_EnableLoadDataTableUpdateEvent);
    fields("enableLoadDataTableDependencyAssetEvent", m_EnableLoadDataTableDependencyAssetEvent);
    fields("dataTableHelperTypeName", m_DataTableHelperTypeName);
    fields("cachedBytesSize", m_CachedBytesSize);
}

void DataTableComp::OnCreate() {
    BaseComp::OnCreate();
    m_DataTableManager = ZellFacade::GetManager<IDataTableManager>();
    if (!m_DataTableManager) {
        ZellLog::Error("无法获取到数据表管理器DataTableManager");
    }
}

void DataTableComp::OnStart() {
    const auto* facade = RunTimeFacade::GetComp<FacadeComp>();
    if (facade == nullptr || RunTimeFacade::GetComp<EventComp>() == nullptr) {
        ZellLog::Error(facade == nullptr ? "无法获取到FacadeComp" : "无法获取到EventComp");
        return;
    }
    m_DataTableManager->SetResourceManager(facade->EditorResourceMode() ? facade->EditorResourceHelper()
                                                                        : ZellFacade::GetManager<IResourceManager>());
    auto* helper = Helper::CreateHelper<BaseDataTableHelper>(m_DataTableHelperTypeName, "DataTableHelper", &Owner());
    if (helper == nullptr) {
        ZellLog::Error("无法创建数据表辅助器");
        return;
    }
    m_DataTableManager->SetDataProviderHelper(helper);
    m_DataTableManager->SetDataTableHelper(helper);
    EnsureCachedBytesSize(std::max(m_CachedBytesSize, 0));
    BaseComp::OnStart();
}

std::vector<BaseDataTable*> DataTableComp::GetAllDataTables() const {
    return m_DataTableManager->GetAllDataTables();
}

BaseDataTable* DataTableComp::GetDataTable(Base::Type rowType, std::string_view name) const {
    return m_DataTableManager->GetDataTable(rowType, name);
}

BaseDataTable* DataTableComp::CreateDataTable(Base::Type rowType, std::string_view name) {
    using Id = MsgEvent::DataTable;
    BaseDataTable* table = m_DataTableManager->CreateDataTable(rowType, name);
    table->ReadDataSuccess.Add(this, [this](const ReadDataSuccessEventArgs& e) {
        Fire(Id::LoadDataTableSuccess, LoadDataTableSuccessEventArgs{e.DataAssetName, e.Duration, e.UserData});
    });
    table->ReadDataFailure.Add(this, [this](const ReadDataFailureEventArgs& e) {
        ZellLog::Warning("读取解析数据表失败, 资源名 '{0}', 错误信息 '{1}'.", e.DataAssetName, e.ErrorMessage);
        Fire(Id::LoadDataTableFailure, LoadDataTableFailureEventArgs{e.DataAssetName, e.ErrorMessage, e.UserData});
    });
    if (m_EnableLoadDataTableUpdateEvent) {
        table->ReadDataUpdate.Add(this, [this](const ReadDataUpdateEventArgs& e) {
            Fire(Id::LoadDataTableUpdate, LoadDataTableUpdateEventArgs{e.DataAssetName, e.Progress, e.UserData});
        });
    }
    if (m_EnableLoadDataTableDependencyAssetEvent) {
        table->ReadDataDependencyAsset.Add(this, [this](const ReadDataDependencyAssetEventArgs& e) {
            Fire(Id::LoadDataTableDependencyAsset,
                 LoadDataTableDependencyAssetEventArgs{e.DataAssetName, e.DependencyAssetName, e.LoadedCount,
                                                       e.TotalCount, e.UserData});
        });
    }
    return table;
}

bool DataTableComp::DestroyDataTable(Base::Type rowType, std::string_view name) {
    return m_DataTableManager->DestroyDataTable(rowType, name);
}

} // namespace ZellStage::Runtime
