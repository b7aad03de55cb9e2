#pragma once

#include "framework/core/Require.h"
#include "framework/resource/datatable/BaseDataTable.h"

namespace ZellFramework {

/// The operations on tables, each kept under its row class and a name that may be empty. The manager owns the tables:
/// keep one in a Base::Ref. Main thread only.
class IDataTables {
public:
    virtual ~IDataTables() = default;

    [[nodiscard]] int Count() const { return static_cast<int>(GetAllDataTables().size()); }
    [[nodiscard]] virtual std::vector<BaseDataTable*> GetAllDataTables() const = 0;

    [[nodiscard]] bool HasDataTable(Base::Type rowType) const { return GetDataTable(rowType) != nullptr; }
    [[nodiscard]] bool HasDataTable(Base::Type rowType, std::string_view name) const {
        return GetDataTable(rowType, name) != nullptr;
    }
    template <class T>
    [[nodiscard]] bool HasDataTable(std::string_view name = {}) const {
        return HasDataTable(Base::Type::Of<T>(), name);
    }

    /// Null when there is none. The table without a name; its refusal of a class that is no row ends in a full stop,
    /// unlike that of the form with a name.
    [[nodiscard]] BaseDataTable* GetDataTable(Base::Type rowType) const {
        Require(rowType, "传参数据表行的类型null");
        Require(rowType.DerivesFrom<IDataRow>(), "行数据类 '{0}' 没有实现接口IDataRow.", rowType);
        return GetDataTable(rowType, {});
    }
    [[nodiscard]] virtual BaseDataTable* GetDataTable(Base::Type rowType, std::string_view name) const = 0;
    template <class T>
    [[nodiscard]] IDataTable<T>* GetDataTable(std::string_view name = {}) const {
        BaseDataTable* table = GetDataTable(Base::Type::Of<T>(), name);
        return table != nullptr ? table->Typed<T>() : nullptr;
    }

    /// An empty table; fill it with ReadData. Throws if there is one already.
    virtual BaseDataTable* CreateDataTable(Base::Type rowType, std::string_view name = {}) = 0;
    template <class T>
    IDataTable<T>* CreateDataTable(std::string_view name = {}) {
        Base::TypeRegistry::Register<T>();
        return CreateDataTable(Base::Type::Of<T>(), name)->template Typed<T>();
    }

    /// False when there was none.
    virtual bool DestroyDataTable(Base::Type rowType, std::string_view name = {}) = 0;
    bool DestroyDataTable(const BaseDataTable& table) { return DestroyDataTable(table.Type(), table.Name()); }
    template <class T>
    bool DestroyDataTable(const IDataTable<T>& table) {
        return DestroyDataTable(table.Table());
    }
    template <class T>
    bool DestroyDataTable(std::string_view name = {}) {
        return DestroyDataTable(Base::Type::Of<T>(), name);
    }

    [[nodiscard]] static int CachedBytesSize() { return DataProvider::CachedBytesSize(); }
    static void EnsureCachedBytesSize(int size) { DataProvider::EnsureCachedBytesSize(size); }
    static void FreeCachedBytes() { DataProvider::FreeCachedBytes(); }
};

/// Marks the helper that serves the tables.
class IDataTableHelper {
public:
    virtual ~IDataTableHelper() = default;
};

class IDataTableManager : public IDataTables {
public:
    /// Every new table gets these two.
    virtual void SetResourceManager(IResourceManager* resourceManager) = 0;
    virtual void SetDataProviderHelper(IDataProviderHelper* helper) = 0;

    virtual void SetDataTableHelper(IDataTableHelper* helper) = 0;
};

} // namespace ZellFramework
