#pragma once
// Base of the table records and the type ids they carry.
#include <cstdint>
#include <string>
#include <string_view>

namespace cfg {

class Tables;

// The 32-bit signed hash of a record class's short name: h = h * 31 + character, wrapping.
constexpr std::int32_t ConfigTypeId(std::string_view shortName) {
  std::uint32_t h = 0;
  for (const char c : shortName) h = h * 31u + static_cast<std::uint8_t>(c);
  return static_cast<std::int32_t>(h);
}

class ConfigRecord {
 public:
  virtual ~ConfigRecord() = default;
  // "{ key:value,key:value,}"; a debugging aid, nothing in the game prints it.
  virtual std::string ToString() const = 0;
  virtual std::int32_t GetTypeId() const = 0;

 protected:
  ConfigRecord() = default;
  ConfigRecord(const ConfigRecord&) = default;
  ConfigRecord& operator=(const ConfigRecord&) = default;
};

}  // namespace cfg
