#pragma once
// Writes a table file: the record count, then each record's fields. The inverse of the
// table constructors; used by the table writer and by tests.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "game/assets/config/ConfigByteWriter.h"
#include "game/assets/config/ConfigTable.h"

namespace cfg {

struct ConfigTableFile {
  template <class TRecord>
  static std::vector<std::uint8_t> Write(const std::vector<TRecord>& rows) {
    ConfigByteWriter out;
    WriteCountOf(out, rows.size());
    for (const TRecord& row : rows) row.Write(out);
    return out.Take();
  }

  template <class TRecord>
  static std::vector<std::uint8_t> Write(const ConfigTable<TRecord>& table) {
    ConfigByteWriter out;
    WriteCountOf(out, table.DataList().size());
    for (const auto& row : table.DataList()) row->Write(out);
    return out.Take();
  }

 private:
  static void WriteCountOf(ConfigByteWriter& out, std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      throw std::length_error("too many rows for one table file");
    }
    out.WriteCount(static_cast<std::int32_t>(size));
  }
};

}  // namespace cfg
