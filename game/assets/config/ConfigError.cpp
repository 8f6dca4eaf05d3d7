/*
 * Builds the messages of the table errors and keeps the facts behind them in fields. Each derived
 * error composes its text first and hands it to ConfigError, which puts the file name in front.
 */
#include "game/assets/config/ConfigError.h"

#include <utility>

namespace cfg {

namespace {

// A negative index means the table's own count was being read, so no record number is given.
std::string RecordText(int recordIndex) {
  return recordIndex < 0 ? std::string("record count") : "record " + std::to_string(recordIndex);
}

std::string BytesText(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

}  // namespace

// The base is initialised before fileName_, so the message has already copied the name when it is
// moved.
ConfigError::ConfigError(std::string fileName, const std::string& message)
    : std::runtime_error(fileName + ": " + message), fileName_(std::move(fileName)) {}

// Gives, for example, "lb_caritem.bytes: record 2: cannot read CarItem.Id at offset 40: needs 4
// bytes, 1 left".
ConfigReadError::ConfigReadError(const std::string& fileName, int recordIndex, std::string field,
                                 std::size_t offset, std::size_t needed, std::size_t remaining)
    : ConfigError(fileName, RecordText(recordIndex) + ": cannot read " + field + " at offset " +
                                std::to_string(offset) + ": needs " + BytesText(needed) + ", " +
                                std::to_string(remaining) + " left"),
      recordIndex_(recordIndex),
      field_(std::move(field)),
      offset_(offset) {}

ConfigDuplicateIdError::ConfigDuplicateIdError(const std::string& fileName, int recordIndex, std::int32_t id)
    : ConfigError(fileName, RecordText(recordIndex) + ": duplicate Id " + std::to_string(id)),
      recordIndex_(recordIndex),
      id_(id) {}

ConfigKeyNotFoundError::ConfigKeyNotFoundError(const std::string& fileName, std::int32_t id)
    : ConfigError(fileName, "no row with Id " + std::to_string(id)), id_(id) {}

}  // namespace cfg
