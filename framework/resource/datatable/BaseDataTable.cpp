#include "framework/resource/datatable/BaseDataTable.h"

#include "framework/core/Require.h"
#include "framework/core/TypeNamePair.h"

namespace ZellFramework {

std::string BaseDataTable::FullName() const {
    return TypeNamePair(m_Type, m_Name).ToString();
}

const IDataRow* BaseDataTable::GetDataRow(int id) const {
    const auto* row = m_DataSet.Find(id);
    return row != nullptr ? row->get() : nullptr;
}

template <class Source>
bool BaseDataTable::Add(Source source, const Base::UserData& userData) {
    std::unique_ptr<IDataRow> row = m_Type.Create<IDataRow>();
    if (!row->ParseDataRow(source, userData)) {
        return false;
    }
    const int id = row->Id();
    if (HasDataRow(id)) {
        Fail(" 数据表 '{1}' 已经存在相同行数据，ID是 '{0}'", id, FullName());
    }
    TrackExtremes(*row);
    return m_DataSet.Add(id, std::move(row));
}

bool BaseDataTable::AddDataRow(std::string_view dataRowString, const Base::UserData& userData) {
    return Add(dataRowString, userData);
}

bool BaseDataTable::AddDataRow(Base::ByteView dataRowBytes, const Base::UserData& userData) {
    return Add(dataRowBytes, userData);
}

bool BaseDataTable::RemoveDataRow(int id) {
    const IDataRow* row = GetDataRow(id);
    const bool isExtreme = row == m_MinIdDataRow || row == m_MaxIdDataRow;
    if (!m_DataSet.Remove(id)) {
        return false;
    }
    if (isExtreme) {
        m_MinIdDataRow = m_MaxIdDataRow = nullptr;
        for (const auto& [otherId, other] : m_DataSet) {
            TrackExtremes(*other);
        }
    }
    return true;
}

void BaseDataTable::RemoveAllDataRows() {
    m_MinIdDataRow = m_MaxIdDataRow = nullptr;
    m_DataSet.Clear();
}

void BaseDataTable::TrackExtremes(const IDataRow& row) {
    if (m_MinIdDataRow == nullptr || m_MinIdDataRow->Id() > row.Id()) {
        m_MinIdDataRow = &row;
    }
    if (m_MaxIdDataRow == nullptr || m_MaxIdDataRow->Id() < row.Id()) {
        m_MaxIdDataRow = &row;
    }
}

} // namespace ZellFramework
