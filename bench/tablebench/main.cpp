// tablebench [DATA_DIR] [ITERATIONS]
// Times reading the three configuration tables from bytes already in memory, as the boot does
// once the files are fetched, and prints the mean time per read of all three in microseconds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/assets/config/Tables.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot open (build the content target first)");
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dataDir = argc > 1 ? argv[1] : ROADTEST_DATA_DIR;
  const long iterations = argc > 2 ? std::atol(argv[2]) : 20000;
  if (iterations <= 0) {
    std::fprintf(stderr, "usage: tablebench [DATA_DIR] [ITERATIONS > 0]\n");
    return 2;
  }
  try {
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::size_t totalBytes = 0;
    for (const std::string_view name : cfg::Tables::kFileNames) {
      auto& bytes = files[std::string(name)];
      bytes = ReadFile(dataDir / "Config" / "bytes" / cfg::Tables::FileLabel(name));
      totalBytes += bytes.size();
    }
    // Each read gets its own copy of the bytes, as a fetched response would be.
    const cfg::Tables::Loader loader = [&files](const std::string& name) { return files.at(name); };

    std::size_t rows = 0;
    {
      const cfg::Tables warm(loader);
      rows = warm.LBCarItem().DataList().size() + warm.LBWheelItem().DataList().size() +
             warm.LBNavigationPassenger().DataList().size();
    }
    std::size_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < iterations; ++i) {
      const cfg::Tables tables(loader);
      sink += tables.LBCarItem().DataList().size();
    }
    const auto end = std::chrono::steady_clock::now();
    const double totalUs = std::chrono::duration<double, std::micro>(end - start).count();
    std::printf("tablebench: read 3 tables (%zu rows, %zu bytes): mean %.3f us over %ld iterations\n", rows,
                totalBytes, totalUs / static_cast<double>(iterations), iterations);
    return sink == 0 ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tablebench: %s\n", e.what());
    return 1;
  }
}
