#pragma once
// Errors of the configuration tables. Every message starts with the table file's name.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace cfg {

// Base of every table failure, so a caller can catch "the tables are bad" in one place.
class ConfigError : public std::runtime_error {
 public:
  ConfigError(std::string fileName, const std::string& message);
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// A value that does not fit in the bytes left in the file (a truncated or corrupt file).
class ConfigReadError : public ConfigError {
 public:
  // `recordIndex` is -1 for the table's own record count. `field` is a dotted path such as
  // "CarItem.Center.X".
  ConfigReadError(const std::string& fileName, int recordIndex, std::string field, std::size_t offset,
                  std::size_t needed, std::size_t remaining);

  int RecordIndex() const { return recordIndex_; }
  const std::string& Field() const { return field_; }
  std::size_t Offset() const { return offset_; }  // where the value starts, in bytes

 private:
  int recordIndex_;
  std::string field_;
  std::size_t offset_;
};

// Two rows of one table with the same Id: the table is rejected as a whole.
class ConfigDuplicateIdError : public ConfigError {
 public:
  ConfigDuplicateIdError(const std::string& fileName, int recordIndex, std::int32_t id);
  int RecordIndex() const { return recordIndex_; }
  std::int32_t Id() const { return id_; }

 private:
  int recordIndex_;
  std::int32_t id_;
};

// A lookup by an Id the table does not hold.
class ConfigKeyNotFoundError : public ConfigError {
 public:
  ConfigKeyNotFoundError(const std::string& fileName, std::int32_t id);
  std::int32_t Id() const { return id_; }

 private:
  std::int32_t id_;
};

}  // namespace cfg
