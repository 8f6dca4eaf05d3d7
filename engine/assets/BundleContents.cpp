/*
 * Indexes a bundle in one forward pass, mapping each address to a range of the buffer instead of
 * copying the asset out. Parse first moves the buffer into the new object, then reads it through a
 * bounds-checked cursor that throws at the first inconsistency. The spans handed out later point
 * into that buffer, so they are valid only while the BundleContents lives.
 */
#include "engine/assets/BundleContents.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/BundleFormat.h"

namespace engine::assets {
namespace {
// Keeps references to the buffer and the name, so both must outlive it. Each read is checked
// before pos_ moves, so pos_ never passes the end and Remaining() cannot wrap.
class Cursor {
 public:
  Cursor(const std::vector<std::uint8_t>& bytes, const std::string& name) : bytes_(bytes), name_(name) {}

  // Low byte first: the bytes 05 01 read with width 2 give 261.
  std::uint64_t Int(int width, const char* what) {
    Need(static_cast<std::size_t>(width), what);
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<std::size_t>(width);
    return value;
  }
  std::string Text(std::size_t length, const char* what) {
    Need(length, what);
    std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + length));
    pos_ += length;
    return text;
  }
  // Compares the length with what is left instead of adding it to pos_, where a huge value could
  // wrap. Returns where the skipped range starts.
  std::size_t Skip(std::uint64_t length, const char* what) {
    if (length > Remaining()) Fail(std::string(what) + " runs past the end of the bundle");
    const std::size_t start = pos_;
    pos_ += static_cast<std::size_t>(length);
    return start;
  }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  [[noreturn]] void Fail(const std::string& what) const {
    throw BundleError("bundle '" + name_ + "' is damaged: " + what + " (at byte " + std::to_string(pos_) + ")");
  }

 private:
  void Need(std::size_t n, const char* what) {
    if (n > Remaining()) Fail(std::string(what) + " runs past the end of the bundle");
  }
  const std::vector<std::uint8_t>& bytes_;
  const std::string& name_;
  std::size_t pos_ = 0;
};
}  // namespace

std::shared_ptr<const BundleContents> BundleContents::Parse(std::vector<std::uint8_t> plainBytes,
                                                            const std::string& bundleName) {
  auto contents = std::make_shared<BundleContents>();
  contents->name_ = bundleName;
  contents->bytes_ = std::move(plainBytes);
  Cursor in(contents->bytes_, bundleName);
  if (in.Remaining() < kBundleMagic.size() ||
      !std::equal(kBundleMagic.begin(), kBundleMagic.end(), contents->bytes_.begin())) {
    throw BundleError("bundle '" + bundleName + "' is not a bundle file (wrong key or damaged header)");
  }
  in.Skip(kBundleMagic.size(), "header");
  const std::uint64_t count = in.Int(4, "asset count");
  // The count reserves nothing; one that is too large simply fails at the first read past the end.
  // A count of zero is valid, which makes 12 bytes the smallest bundle.
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto addressLength = static_cast<std::size_t>(in.Int(2, "address length"));
    std::string address = in.Text(addressLength, "address");
    const auto typeLength = static_cast<std::size_t>(in.Int(1, "type length"));
    Entry entry;
    entry.type = in.Text(typeLength, "type");
    entry.size = static_cast<std::size_t>(in.Int(8, "asset size"));
    // For a first asset with a 3-byte address and a 4-byte type, the offset is 12 + 2 + 3 + 1 + 4
    // + 8 = 30.
    entry.offset = in.Skip(entry.size, ("bytes of '" + address + "'").c_str());
    if (address.empty() || entry.type.empty()) in.Fail("an asset without address or type");
    if (!contents->entries_.emplace(std::move(address), std::move(entry)).second) in.Fail("an address listed twice");
  }
  if (in.Remaining() != 0) in.Fail(std::to_string(in.Remaining()) + " bytes after the last asset");
  return contents;
}

// The pointer stays valid as long as this object, since the map does not change after parsing.
const BundleContents::Entry* BundleContents::Find(const std::string& address) const {
  auto it = entries_.find(address);
  return it == entries_.end() ? nullptr : &it->second;
}

// No range check here: the entry must come from this same object, whose parse has already checked
// it.
std::span<const std::uint8_t> BundleContents::Bytes(const Entry& entry) const {
  return {bytes_.data() + entry.offset, entry.size};
}

}  // namespace engine::assets
