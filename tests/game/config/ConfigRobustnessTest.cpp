// Damaged table files: thousands of seeded mutations of the real generated files never crash,
// never allocate from a count or length the bytes cannot back, and either read or fail with
// a table error. A table that reads writes back to bytes that read to the same table.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigError.h"
#include "game/assets/config/ConfigTableFile.h"
#include "game/assets/config/Tables.h"
#include "tests/game/config/TableTestUtil.h"

// ---- A global allocator that remembers the largest block asked for while a guard is up. ----

namespace {

std::atomic<bool> gGuard{false};
std::atomic<std::size_t> gLargest{0};

[[maybe_unused]] void* Allocate(std::size_t n) {
  if (gGuard.load(std::memory_order_relaxed)) {
    std::size_t seen = gLargest.load(std::memory_order_relaxed);
    while (n > seen && !gLargest.compare_exchange_weak(seen, n)) {
    }
  }
  return std::malloc(n == 0 ? 1 : n);
}

// Largest single allocation made while `f` runs.
template <class F>
std::size_t LargestAllocationDuring(F&& f) {
  gLargest = 0;
  gGuard = true;
  try {
    f();
  } catch (...) {
    gGuard = false;
    throw;
  }
  gGuard = false;
  return gLargest;
}

}  // namespace

// Under the address sanitizer the sanitizer owns the allocator: the size guard is left out
// there and the reads are still checked for crashes and errors.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

namespace {

using namespace cfg;
using tabletest::Bytes;

// No legitimate read of a file this small needs a block anywhere near this size.
constexpr std::size_t kAllocationLimit = 64 * 1024;

enum class Outcome { Read, Failed };

// Reads `bytes` as a table of TTable; checks the write-back property on success.
template <class TTable>
Outcome ReadAs(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> rewritten;
  bool read = false;
  const std::size_t largest = LargestAllocationDuring([&] {
    try {
      ConfigByteBuffer buf(bytes, "fuzz.bytes");
      const TTable table(buf);
      rewritten = ConfigTableFile::Write(table);
      read = true;
    } catch (const ConfigError&) {
      // A corrupt file is refused with a table error: the one acceptable failure.
    }
  });
  EXPECT_LE(largest, kAllocationLimit) << "allocation of " << largest << " bytes from a " << bytes.size()
                                       << "-byte file";
  if (!read) return Outcome::Failed;
  // Rewriting normalises non-minimal ints and drops trailing bytes; after that it is stable.
  ConfigByteBuffer again(rewritten, "rewritten.bytes");
  const TTable table(again);
  EXPECT_EQ(ConfigTableFile::Write(table), rewritten);
  return Outcome::Read;
}

std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes, std::mt19937& rng) {
  static const std::uint8_t kInteresting[] = {0x00, 0x01, 0x7F, 0x80, 0xBF, 0xC0, 0xDF, 0xE0, 0xEF, 0xF0, 0xFF};
  auto below = [&rng](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(rng() % n); };
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = below(bytes.size());
    switch (rng() % 7) {
      case 0:  // flip one bit
        if (!bytes.empty()) bytes[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:  // random byte
        if (!bytes.empty()) bytes[at] = static_cast<std::uint8_t>(rng());
        break;
      case 2:  // a byte that starts or ends a compact form
        if (!bytes.empty()) bytes[at] = kInteresting[rng() % sizeof kInteresting];
        break;
      case 3:  // truncate
        bytes.resize(below(bytes.size() + 1));
        break;
      case 4: {  // insert a few random bytes
        const std::size_t n = 1 + rng() % 6;
        std::vector<std::uint8_t> extra(n);
        for (auto& b : extra) b = static_cast<std::uint8_t>(rng());
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
        break;
      }
      case 5: {  // delete a range
        const std::size_t n = std::min(bytes.size() - at, 1 + below(16));
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        break;
      }
      default: {  // repeat a range elsewhere (duplicates ids and whole rows)
        if (bytes.empty()) break;
        const std::size_t n = std::min(bytes.size() - at, 1 + below(48));
        const std::vector<std::uint8_t> piece(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                              bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        const std::size_t to = below(bytes.size() + 1);
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(to), piece.begin(), piece.end());
        break;
      }
    }
  }
  return bytes;
}

TEST(ConfigRobustnessTest, HugeCountsAndLengthsAllocateNothingFromTheCount) {
  const std::vector<std::vector<std::uint8_t>> cases = {
      Bytes({0xF0, 0x7F, 0xFF, 0xFF, 0xFF}),                                  // int-max rows, none there
      Bytes({0xF0, 0x7F, 0xFF, 0xFF, 0xFF, 0x01, 0xF0, 0x7F, 0xFF, 0xFF, 0xFF}),  // then an int-max name
      Bytes({0xEF, 0xFF, 0xFF, 0xFF, 0x01, 0xEF, 0xFF, 0xFF, 0xFF, 'x'}),     // four-byte forms
  };
  for (const auto& bytes : cases) {
    EXPECT_EQ(ReadAs<LB_NavigationPassenger>(bytes), Outcome::Failed);
    EXPECT_EQ(ReadAs<LB_CarItem>(bytes), Outcome::Failed);
    EXPECT_EQ(ReadAs<LB_WheelItem>(bytes), Outcome::Failed);
  }
}

TEST(ConfigRobustnessTest, TheGuardSeesALargeAllocation) {
  // The guard itself works, so the limit above means something.
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the allocation guard is off under the address sanitizer";
#endif
  const std::size_t largest = LargestAllocationDuring([] { std::vector<std::uint8_t> big(1 << 20); });
  EXPECT_GE(largest, std::size_t{1} << 20);
}

TEST(ConfigRobustnessTest, MutatedGeneratedFilesReadOrFailCleanly) {
  const std::vector<std::string> names(Tables::kFileNames.begin(), Tables::kFileNames.end());
  std::mt19937 rng(0x7AB1E5u);
  int read = 0;
  int failed = 0;
  for (const std::string& name : names) {
    const std::vector<std::uint8_t> original = tabletest::ReadFileBytes(tabletest::DataTable(name));
    ASSERT_FALSE(original.empty()) << name;
    for (int i = 0; i < 2000; ++i) {
      const std::vector<std::uint8_t> bytes = Mutate(original, rng);
      // Each file also goes through the other tables' readers: foreign layouts are damage too.
      for (const Outcome o : {ReadAs<LB_CarItem>(bytes), ReadAs<LB_WheelItem>(bytes),
                              ReadAs<LB_NavigationPassenger>(bytes)}) {
        (o == Outcome::Read ? read : failed)++;
      }
      if (HasFailure()) {
        ADD_FAILURE() << name << " mutation " << i << " of " << bytes.size() << " bytes";
        return;
      }
    }
  }
  // Both outcomes occur, so the mutations neither always break nor never touch the files.
  EXPECT_GT(read, 100);
  EXPECT_GT(failed, 100);
}

}  // namespace
