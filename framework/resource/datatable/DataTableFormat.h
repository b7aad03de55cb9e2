#pragma once

#include "base/Bytes.h"
#include "base/UserData.h"

namespace ZellFramework {

class BaseDataTable;

/// Cuts a table's file into rows. At a bad row each logs a warning and returns false; the rows before it stay.
namespace DataTableFormat {

/// A row a line. Empty lines, and lines that begin with "#", are skipped.
bool ParseText(BaseDataTable& table, std::string_view text, const Base::UserData& userData = {});

/// Rows one after another, each its length in 7-bit groups and then that many bytes.
bool ParseBinary(BaseDataTable& table, Base::ByteView bytes, const Base::UserData& userData = {});

} // namespace DataTableFormat
} // namespace ZellFramework
