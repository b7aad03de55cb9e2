#pragma once

#include "framework/resource/datatable/IDataRow.h"

#include <string>

namespace GM {

/// Gives a row its columns in order, from either format. A missing or malformed one throws.
class ColumnReader {
public:
    virtual ~ColumnReader() = default;

    void operator()(auto&... columns) { (Read(columns), ...); }

private:
    virtual void Read(int& column) = 0;
    virtual void Read(float& column) = 0;
    virtual void Read(bool& column) = 0;
    virtual void Read(std::string& column) = 0;
};

/// A row of one of the app's tables, which lists its columns once for both formats.
///
/// As text: tab-separated; an unused column, the id, a remark, then the row's own, each with any outer quotes trimmed.
/// As bytes: the id, then the row's own; integers and the lengths of texts in 7-bit groups.
class DataRow : public ZellFramework::BaseDataRow {
public:
    [[nodiscard]] int Id() const final { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, const Base::UserData& userData) final;
    bool ParseDataRow(Base::ByteView dataRowBytes, const Base::UserData& userData) final;

private:
    virtual void ReadColumns(ColumnReader& read) = 0;

    int m_Id = 0;
};

} // namespace GM
