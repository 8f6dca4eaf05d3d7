// tabledump KIND FILE
// Prints each row of a configuration table file as one JSON object per line. KIND is
// caritem, wheelitem or navigationpassenger. A file the game could not read prints the read
// error to standard error and exits 1, with nothing on standard output.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "game/assets/config/ConfigError.h"
#include "game/assets/config/LB_CarItem.h"
#include "game/assets/config/LB_NavigationPassenger.h"
#include "game/assets/config/LB_WheelItem.h"
#include "tools/tabledump/RowJson.h"

namespace {

template <class TTable>
std::string Dump(cfg::ConfigByteBuffer& buf) {
  const TTable table(buf);
  std::string out;
  for (const auto& row : table.DataList()) out.append(tabledump::RowJson(*row)).append("\n");
  return out;
}

int Usage() {
  std::cerr << "usage: tabledump caritem|wheelitem|navigationpassenger FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string kind = argv[1];
  const std::string path = argv[2];
  if (kind != "caritem" && kind != "wheelitem" && kind != "navigationpassenger") return Usage();

  // Only a regular file is a table: a folder or a pipe is refused before anything is read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    std::cerr << path << ": " << (std::filesystem::exists(path, ec) ? "not a regular file" : "cannot open") << "\n";
    return 1;
  }
  std::vector<std::uint8_t> bytes;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << path << ": cannot open\n";
      return 1;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
      std::cerr << path << ": cannot read\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << path << ": cannot read: " << e.what() << "\n";
    return 1;
  }

  try {
    cfg::ConfigByteBuffer buf(std::move(bytes), path);
    std::string out;
    if (kind == "caritem") {
      out = Dump<cfg::LB_CarItem>(buf);
    } else if (kind == "wheelitem") {
      out = Dump<cfg::LB_WheelItem>(buf);
    } else {
      out = Dump<cfg::LB_NavigationPassenger>(buf);
    }
    std::cout << out << std::flush;
  } catch (const cfg::ConfigError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << path << ": " << e.what() << "\n";
    return 1;
  }
  return std::cout ? 0 : 1;
}
