// tablewriter KIND SOURCE.json OUT.bytes
// Writes one configuration table file from its JSON source. KIND is caritem, wheelitem or
// navigationpassenger. The written bytes are read back with the game's own reader before the
// file is put in place, so a table the game cannot read is never published.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "game/assets/config/ConfigError.h"
#include "game/assets/config/ConfigTableFile.h"
#include "game/assets/config/LB_CarItem.h"
#include "game/assets/config/LB_NavigationPassenger.h"
#include "game/assets/config/LB_WheelItem.h"
#include "tools/tablewriter/TableSource.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot open");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Encodes the rows and checks that the game's reader gives back the very same bytes.
template <class TTable, class TRecord>
std::vector<std::uint8_t> Encode(const std::vector<TRecord>& rows, const fs::path& out) {
  std::vector<std::uint8_t> bytes = cfg::ConfigTableFile::Write(rows);
  cfg::ConfigByteBuffer buf(bytes, out.filename().string());
  const TTable table(buf);
  if (cfg::ConfigTableFile::Write(table) != bytes) {
    throw std::runtime_error(out.string() + ": rows do not read back as written");
  }
  return bytes;
}

// Temporary file, then rename, so a reader never sees half a table.
void WriteFileAtomically(const fs::path& out, const std::vector<std::uint8_t>& bytes) {
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  fs::path temp = out;
  temp += ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error(temp.string() + ": cannot write");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    if (!file) throw std::runtime_error(temp.string() + ": write failed");
  }
  fs::rename(temp, out);
}

int Usage() {
  std::cerr << "usage: tablewriter caritem|wheelitem|navigationpassenger SOURCE.json OUT.bytes\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string kind = argv[1];
  const fs::path source = argv[2];
  const fs::path out = argv[3];
  try {
    const std::string text = ReadText(source);
    const std::string name = source.string();
    std::vector<std::uint8_t> bytes;
    if (kind == "caritem") {
      bytes = Encode<cfg::LB_CarItem>(tablewriter::CarItemsFromJson(text, name), out);
    } else if (kind == "wheelitem") {
      bytes = Encode<cfg::LB_WheelItem>(tablewriter::WheelItemsFromJson(text, name), out);
    } else if (kind == "navigationpassenger") {
      bytes = Encode<cfg::LB_NavigationPassenger>(tablewriter::NavigationPassengersFromJson(text, name), out);
    } else {
      return Usage();
    }
    WriteFileAtomically(out, bytes);
  } catch (const std::exception& e) {
    std::cerr << "tablewriter: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
