#pragma once

#include "base/Bytes.h"
#include "base/UserData.h"

namespace ZellFramework {

/// One record of a data table. A row class is registered with the type registry and made without arguments.
class IDataRow {
public:
    virtual ~IDataRow() = default;

    [[nodiscard]] virtual int Id() const = 0;

    /// Returning false, or throwing, ends the parse of the whole table.
    virtual bool ParseDataRow(std::string_view dataRowString, const Base::UserData& userData) = 0;
    virtual bool ParseDataRow(Base::ByteView dataRowBytes, const Base::UserData& userData) = 0;
};

/// A row that refuses, with a warning, whichever format it does not override.
class BaseDataRow : public Base::Object, public IDataRow {
public:
    bool ParseDataRow(std::string_view dataRowString, const Base::UserData& userData) override;
    bool ParseDataRow(Base::ByteView dataRowBytes, const Base::UserData& userData) override;
};

} // namespace ZellFramework
