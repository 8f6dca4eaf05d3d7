#pragma once
// A bundle read into memory and indexed: the load side of the bundle format. Immutable once
// parsed, so it is shared between threads and between the assets cut out of it.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::assets {

class BundleContents {
 public:
  struct Entry {
    std::string type;
    std::size_t offset = 0;  // into the plain bytes
    std::size_t size = 0;
  };

  // Parses plain bundle bytes. Throws BundleError naming `bundleName` when the bytes are not a
  // bundle, are cut short, or carry trailing bytes; no count read from the bytes is trusted
  // for an allocation before it is checked against what remains.
  static std::shared_ptr<const BundleContents> Parse(std::vector<std::uint8_t> plainBytes,
                                                     const std::string& bundleName);

  const std::string& Name() const { return name_; }
  const Entry* Find(const std::string& address) const;
  std::span<const std::uint8_t> Bytes(const Entry& entry) const;
  const std::map<std::string, Entry>& Entries() const { return entries_; }

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine::assets
