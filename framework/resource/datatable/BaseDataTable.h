#pragma once

#include "base/OrderedMap.h"
#include "base/Type.h"
#include "framework/resource/datatable/DataProvider.h"
#include "framework/resource/datatable/IDataRow.h"

#include <algorithm>
#include <concepts>

namespace ZellFramework {

template <class T>
class IDataTable;

/// Rows of one class by id, in the order in which they were added. A row stays where it is until it is removed.
class BaseDataTable final : public DataProvider {
public:
    BaseDataTable(Base::Type rowType, std::string_view name) : m_Type(rowType), m_Name(name) {}

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] std::string FullName() const;
    /// The class of its rows.
    [[nodiscard]] Base::Type Type() const { return m_Type; }
    [[nodiscard]] int Count() const { return static_cast<int>(m_DataSet.Count()); }

    [[nodiscard]] bool HasDataRow(int id) const { return m_DataSet.Contains(id); }
    /// These three give null when there is none.
    [[nodiscard]] const IDataRow* GetDataRow(int id) const;
    [[nodiscard]] const IDataRow* MinIdDataRow() const { return m_MinIdDataRow; }
    [[nodiscard]] const IDataRow* MaxIdDataRow() const { return m_MaxIdDataRow; }

    /// False if the row's parser refuses it. Throws what the parser throws, and for an id that is taken.
    bool AddDataRow(std::string_view dataRowString, const Base::UserData& userData = {});
    bool AddDataRow(Base::ByteView dataRowBytes, const Base::UserData& userData = {});
    bool RemoveDataRow(int id);
    void RemoveAllDataRows();

    /// The same table with rows of their own class; null if that is not T.
    template <class T>
    [[nodiscard]] IDataTable<T>* Typed() {
        if (!m_Typed && m_Type == Base::Type::Of<T>()) {
            m_Typed = std::make_unique<IDataTable<T>>(*this);
        }
        return dynamic_cast<IDataTable<T>*>(m_Typed.get());
    }

private:
    template <class T>
    friend class IDataTable;

    template <class Source>
    bool Add(Source source, const Base::UserData& userData);
    void TrackExtremes(const IDataRow& row);

    Base::Type m_Type;
    std::string m_Name;
    Base::OrderedMap<int, std::unique_ptr<IDataRow>> m_DataSet;
    const IDataRow* m_MinIdDataRow = nullptr;
    const IDataRow* m_MaxIdDataRow = nullptr;
    std::unique_ptr<Base::Object> m_Typed;
};

/// Reads a table whose rows are of class T. Queries go in the table's order; one that finds nothing gives null.
///
///     const DRScene* row = tables->GetDataTable<DRScene>()->GetDataRow(1003);
///     const DRFont* font = fonts->GetDataRow([](const DRFont& each) { return each.FontTag == "Font0"; });
template <class T>
class IDataTable final : public Base::Object {
public:
    explicit IDataTable(BaseDataTable& table) : m_Table(table) {}

    /// For its events, and to read its asset.
    [[nodiscard]] BaseDataTable& Table() const { return m_Table; }
    [[nodiscard]] const std::string& Name() const { return m_Table.Name(); }
    [[nodiscard]] std::string FullName() const { return m_Table.FullName(); }
    [[nodiscard]] Base::Type Type() const { return m_Table.Type(); }

    [[nodiscard]] int Count() const { return m_Table.Count(); }
    [[nodiscard]] const T* MinIdDataRow() const { return static_cast<const T*>(m_Table.MinIdDataRow()); }
    [[nodiscard]] const T* MaxIdDataRow() const { return static_cast<const T*>(m_Table.MaxIdDataRow()); }

    [[nodiscard]] bool HasDataRow(const auto& idOrCondition) const { return GetDataRow(idOrCondition) != nullptr; }

    [[nodiscard]] const T* operator[](int id) const { return GetDataRow(id); }
    [[nodiscard]] const T* GetDataRow(int id) const { return static_cast<const T*>(m_Table.GetDataRow(id)); }
    [[nodiscard]] const T* GetDataRow(const std::predicate<const T&> auto& condition) const {
        const std::vector<const T*> rows = GetDataRows(condition);
        return rows.empty() ? nullptr : rows.front();
    }

    [[nodiscard]] std::vector<const T*> GetAllDataRows() const { return GetDataRows(Any); }

    [[nodiscard]] std::vector<const T*> GetDataRows(const std::predicate<const T&> auto& condition) const {
        std::vector<const T*> rows;
        for (const auto& [id, stored] : m_Table.m_DataSet) {
            if (const auto& row = static_cast<const T&>(*stored); condition(row)) {
                rows.push_back(&row);
            }
        }
        return rows;
    }
    /// Sorted; `isBefore` takes two rows.
    [[nodiscard]] std::vector<const T*> GetDataRows(const auto& condition, const auto& isBefore) const {
        std::vector<const T*> rows = GetDataRows(condition);
        std::ranges::sort(rows, [&](const T* a, const T* b) { return isBefore(*a, *b); });
        return rows;
    }
    [[nodiscard]] std::vector<const T*> GetDataRows(const std::predicate<const T&, const T&> auto& isBefore) const {
        return GetDataRows(Any, isBefore);
    }

    /// From a line of text, or from bytes.
    bool AddDataRow(const auto& dataRow, const Base::UserData& userData = {}) {
        return m_Table.AddDataRow(dataRow, userData);
    }
    bool RemoveDataRow(int id) { return m_Table.RemoveDataRow(id); }
    void RemoveAllDataRows() { m_Table.RemoveAllDataRows(); }

private:
    static bool Any(const T& /*row*/) { return true; }

    BaseDataTable& m_Table;
};

} // namespace ZellFramework
