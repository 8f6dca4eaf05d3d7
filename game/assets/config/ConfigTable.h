#pragma once
// One table file's records: in file order and by Id. Read-only once built.
//
// File layout: the record count (compact int), then that many records back to back. A count
// of 0 or less is an empty table; bytes after the last record are ignored. Records are
// appended only after they have been read in full, so no allocation follows the count.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigError.h"

namespace cfg {

class Tables;

template <class TRecord>
class ConfigTable {
 public:
  using Record = TRecord;
  using RecordPtr = std::shared_ptr<const TRecord>;

  const std::vector<RecordPtr>& DataList() const { return dataList_; }
  const std::unordered_map<std::int32_t, RecordPtr>& DataMap() const { return dataMap_; }

  // Throws ConfigKeyNotFoundError for an absent id.
  const TRecord& Get(std::int32_t id) const {
    const auto it = dataMap_.find(id);
    if (it == dataMap_.end()) throw ConfigKeyNotFoundError(fileName_, id);
    return *it->second;
  }
  const TRecord& operator[](std::int32_t id) const { return Get(id); }
  // The record, or null for an absent id.
  RecordPtr GetOrDefault(std::int32_t id) const {
    const auto it = dataMap_.find(id);
    return it == dataMap_.end() ? nullptr : it->second;
  }

  // The file the table was read from ("lb_caritem.bytes"), for messages.
  const std::string& FileName() const { return fileName_; }

  // No record refers to another table yet, so this visits every record and changes nothing.
  void ResolveRef(const Tables& tables) const {
    for (const RecordPtr& record : dataList_) record->ResolveRef(tables);
  }

 protected:
  ConfigTable() = default;

  // `tableName` names the table's own fields in errors ("LB_CarItem").
  ConfigTable(ConfigByteBuffer& buf, std::string_view tableName) : fileName_(buf.FileName()) {
    buf.SetRecordIndex(-1);
    const std::int32_t count = buf.ReadCount(tableName, "count");
    for (std::int32_t i = 0; i < count; ++i) {
      buf.SetRecordIndex(static_cast<int>(i));
      auto record = std::make_shared<const TRecord>(buf);
      if (!dataMap_.emplace(record->Id, record).second) {
        throw ConfigDuplicateIdError(fileName_, static_cast<int>(i), record->Id);
      }
      dataList_.push_back(std::move(record));
    }
    buf.SetRecordIndex(-1);
  }

 private:
  std::string fileName_;
  std::vector<RecordPtr> dataList_;
  std::unordered_map<std::int32_t, RecordPtr> dataMap_;
};

}  // namespace cfg
