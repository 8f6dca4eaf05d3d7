// The table tools on the real build output: tabledump prints the rows the sources hold, its
// output written back by tablewriter gives the very same files, and both refuse bad input
// with a message naming the file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/assets/config/ConfigTableFile.h"
#include "game/assets/config/Tables.h"
#include "tests/game/config/TableTestUtil.h"

namespace {

namespace fs = std::filesystem;
using tabletest::ReadFileBytes;
using tabletest::ReadFileText;

// Parses numbers with a fraction straight to float, as the table writer does.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// The -1 matches none of the exit codes the tests expect, so a result that was never filled in
// cannot pass.
struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Makes one shell word of the string. Inside single quotes only the quote itself is special, so it
// closes the word, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (const char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

// Runs a command line through the shell, with the program as the first argument. Output goes to
// two fixed file names in the scratch folder, so a later run there overwrites them; the result
// holds copies of the text and stays valid.
RunResult RunTool(const std::vector<std::string>& args, const fs::path& scratch) {
  std::string command;
  for (const auto& a : args) command += Quote(a) + " ";
  const fs::path out = scratch / "stdout.txt";
  const fs::path err = scratch / "stderr.txt";
  command += ">" + Quote(out.string()) + " 2>" + Quote(err.string());
  const int status = std::system(command.c_str());
  RunResult r;
  // std::system returns a wait status, not the exit code, so it has to be unpacked; on Linux exit
  // code 1 arrives as 256. A status that is no normal exit becomes -1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFileText(out);
  r.err = ReadFileText(err);
  return r;
}

// getline drops the line ends and gives no empty line after a final one: "a\nb\n" yields two
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Pairs the kind word the tools take as an argument with the table's file name, which has no
// extension here because DataTable and SourceTable add their own.
const std::vector<std::pair<std::string, std::string>> kKinds = {
    {"caritem", "lb_caritem"}, {"wheelitem", "lb_wheelitem"}, {"navigationpassenger", "lb_navigationpassenger"}};

TEST(TableToolsTest, DumpShowsTheSourceRowsAndWritesBackToTheSameBytes) {
  const fs::path scratch = tabletest::ScratchDir("roundtrip");
  for (const auto& [kind, name] : kKinds) {
    SCOPED_TRACE(name);
    const fs::path built = tabletest::DataTable(name);
    const RunResult dump = RunTool({TABLEDUMP_EXE, kind, built.string()}, scratch);
    // A failed dump ends the test with the tool's own message, since there would be no rows to
    // compare.
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.err, "");

    // One JSON object per line, equal to the source rows field for field, in file order.
    const Json source = Json::parse(ReadFileText(tabletest::SourceTable(name)));
    const std::vector<std::string> lines = Lines(dump.out);
    // Must stop on a mismatch: the loop below indexes the source rows by the dump's line number.
    ASSERT_EQ(lines.size(), source.size());
    Json dumped = Json::array();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      dumped.push_back(Json::parse(lines[i]));
      // Both sides are parsed with the same float type, so a fraction is compared as the float the
      // table stores, and the spelling of the number does not matter. A failure shows the dumped
      // line.
      EXPECT_EQ(dumped.back(), source[i]) << lines[i];
    }

    // The dump is itself a valid source: written back it gives the built file exactly.
    const fs::path again = scratch / (name + ".json");
    // The writer takes one array, while the dump is one object per line, so the rows gathered in
    // the array above are what gets written. The lambda is called on the spot to turn the text
    // into bytes.
    tabletest::WriteFileBytes(again, [&] {
      const std::string text = dumped.dump();
      return std::vector<std::uint8_t>(text.begin(), text.end());
    }());
    const fs::path rewritten = scratch / (name + ".bytes");
    const RunResult write = RunTool({TABLEWRITER_EXE, kind, again.string(), rewritten.string()}, scratch);
    ASSERT_EQ(write.exitCode, 0) << write.err;
    // Comparing bytes, not rows, also catches a change in row order or in how a value is encoded.
    EXPECT_EQ(ReadFileBytes(rewritten), ReadFileBytes(built));
  }
}

TEST(TableToolsTest, DumpPrintsShortestFloatsAndNullForAnAbsentOptional) {
  cfg::CarItem car;
  car.Id = 7;
  // A quote, a backslash and a line break must be escaped in the dump. A raw line break would also
  // split the row over two lines and break the one-object-per-line form.
  car.CarName = "a\"b\\c\n";
  car.RigidbodyMass = 0.1f;
  car.OriginWheelRadius = 1e-7f;
  // This is 2 to the power of 24, up to which a float holds every whole number exactly. The dump
  // has to print it without exponent or fraction.
  car.MaxMotorTorque = 16777216.0f;
  const fs::path scratch = tabletest::ScratchDir("floats");
  const fs::path file = scratch / "car.bytes";
  tabletest::WriteFileBytes(file, cfg::ConfigTableFile::Write(std::vector<cfg::CarItem>{car}));
  const RunResult dump = RunTool({TABLEDUMP_EXE, "caritem", file.string()}, scratch);
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  // 0.1f is really about 0.10000000149, and 0.1 is the shortest text that reads back as the same
  // float. The comma in the searched text matters: without it 0.10000000149 would match too.
  EXPECT_NE(dump.out.find(R"("RigidbodyMass":0.1,)"), std::string::npos) << dump.out;
  EXPECT_NE(dump.out.find(R"("OriginWheelRadius":1e-07,)"), std::string::npos) << dump.out;
  EXPECT_NE(dump.out.find(R"("MaxMotorTorque":16777216,)"), std::string::npos) << dump.out;
  // The optional position was not set on the car above, and the key must still appear, with null
  // as its value.
  EXPECT_NE(dump.out.find(R"("TailFinOriginLocalPos":null,)"), std::string::npos) << dump.out;
  // The table has a single row, so the whole output parses as one object.
  EXPECT_EQ(Json::parse(dump.out)["CarName"], "a\"b\\c\n");
}

TEST(TableToolsTest, DumpOfABadFileExitsOneWithTheReadError) {
  const fs::path scratch = tabletest::ScratchDir("bad-dump");
  const std::vector<std::uint8_t> good = ReadFileBytes(tabletest::DataTable("lb_caritem"));
  const fs::path cut = scratch / "cut.bytes";
  // Twenty bytes end inside the first row, which is why the error expected below speaks of record
  // 0. That text stops at "CarItem.", so the test does not fix which field ran out of bytes.
  tabletest::WriteFileBytes(cut, std::vector<std::uint8_t>(good.begin(), good.begin() + 20));
  RunResult r = RunTool({TABLEDUMP_EXE, "caritem", cut.string()}, scratch);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "") << "no rows of a file that fails";
  EXPECT_NE(r.err.find(cut.string() + ": record 0: cannot read CarItem."), std::string::npos) << r.err;

  const fs::path twice = scratch / "twice.bytes";
  tabletest::WriteFileBytes(twice, tabletest::Bytes({0x02, 0x05, 0x00, 0x00, 0x01, 0x05, 0x00, 0x00, 0x02}));
  r = RunTool({TABLEDUMP_EXE, "navigationpassenger", twice.string()}, scratch);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("duplicate Id 5"), std::string::npos) << r.err;

  r = RunTool({TABLEDUMP_EXE, "caritem", (scratch / "absent.bytes").string()}, scratch);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("absent.bytes"), std::string::npos) << r.err;

  const fs::path folder = scratch / "a-folder.bytes";
  fs::create_directories(folder);
  // A folder exists under the given path, unlike the absent file above, so a check for existence
  // alone would let it through. Only the path and the colon after it are expected, not the rest of
  // the message.
  r = RunTool({TABLEDUMP_EXE, "caritem", folder.string()}, scratch);
  EXPECT_EQ(r.exitCode, 1) << "a folder is a bad file, not a crash";
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(folder.string() + ": "), std::string::npos) << r.err;

  // An unknown kind gives 2, where a file that cannot be read gives 1. The file passed here is the
  // cut one, so the 2 also shows that the kind is refused ahead of the file's contents.
  r = RunTool({TABLEDUMP_EXE, "cars", cut.string()}, scratch);
  EXPECT_EQ(r.exitCode, 2);
}

TEST(TableToolsTest, WriterRefusesBadSourcesAndWritesNothing) {
  // A row with nothing wrong in it. The cases below repeat it, leave out the array around it or
  // change one field, so each refusal has a single cause.
  const std::string passenger = R"({"Id": 1, "PassengerName": "P", "Reward": {"Currency": {"CurrencyType": 0, "Count": 1}}})";
  struct Case {
    const char* name;
    std::string json;
    const char* message;
  };
  // Rows are counted from 0 in the messages, so the second of two equal rows is row 1. The id
  // 4294967296 is 2 to the power of 32: cut to 32 bits it would turn into 0 and pass unnoticed, so
  // the writer has to check the range before it narrows the number.
  const std::vector<Case> cases = {
      {"not JSON", "[{", "not valid JSON"},
      {"not an array", passenger, "must be an array"},
      {"duplicate id", "[" + passenger + "," + passenger + "]", "row 1.Id repeats the id 1"},
      {"unknown key", R"([{"Id": 1, "PassengerName": "P", "Tip": 2, "Reward": {"Currency": {"CurrencyType": 0, "Count": 1}}}])",
       "row 0.Tip is not a field"},
      {"missing nested field", R"([{"Id": 1, "PassengerName": "P", "Reward": {"Currency": {"CurrencyType": 0}}}])",
       "row 0.Reward.Currency.Count is missing"},
      {"id beyond 32 bits", R"([{"Id": 4294967296, "PassengerName": "P", "Reward": {"Currency": {"CurrencyType": 0, "Count": 1}}}])",
       "row 0.Id is outside"},
      {"fractional id", R"([{"Id": 1.5, "PassengerName": "P", "Reward": {"Currency": {"CurrencyType": 0, "Count": 1}}}])",
       "row 0.Id must be a whole number"},
      {"name not a string", R"([{"Id": 1, "PassengerName": 3, "Reward": {"Currency": {"CurrencyType": 0, "Count": 1}}}])",
       "row 0.PassengerName must be a string"},
      {"unknown currency", R"([{"Id": 1, "PassengerName": "P", "Reward": {"Currency": {"CurrencyType": 2, "Count": 1}}}])",
       "row 0.Reward.Currency.CurrencyType must be 0"},
  };
  const fs::path scratch = tabletest::ScratchDir("bad-source");
  const fs::path source = scratch / "source.json";
  const fs::path out = scratch / "out.bytes";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tabletest::WriteFileBytes(source, std::vector<std::uint8_t>(c.json.begin(), c.json.end()));
    const RunResult r = RunTool({TABLEWRITER_EXE, "navigationpassenger", source.string(), out.string()}, scratch);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(source.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // The cases share one output path and nothing removes the file between them, so a single case
    // that wrote it would make the later ones fail here as well.
    EXPECT_FALSE(fs::exists(out));
  }

  // Colour bytes and floats are checked too.
  const std::string car = ReadFileText(tabletest::SourceTable("lb_caritem"));
  // Each entry changes one spot in the real car source. 256 is one more than a byte holds, and
  // 1e39 lies above the largest float, about 3.4e38, so that number already fails while it is
  // parsed. The last entry gives the optional position two of its three coordinates.
  for (const auto& [from, to, message] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {R"("A": 255)", R"("A": 256)", "ColorCarBody.A must be 0 to 255"},
           {R"("RigidbodyMass": 1300)", R"("RigidbodyMass": 1e39)", "number overflow"},
           {R"("TailFinOriginLocalPos": null)", R"("TailFinOriginLocalPos": {"X": 0, "Y": 1})",
            "TailFinOriginLocalPos.Z is missing"}}) {
    SCOPED_TRACE(message);
    // Works on a fresh copy, so the change of one entry does not carry over into the next.
    std::string text = car;
    const auto at = text.find(from);
    // The search is for exact text, spaces included, and takes the first match. If the source is
    // laid out anew or the value is changed, the test stops here instead of feeding the writer an
    // unchanged, valid file.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    tabletest::WriteFileBytes(source, std::vector<std::uint8_t>(text.begin(), text.end()));
    const RunResult r = RunTool({TABLEWRITER_EXE, "caritem", source.string(), out.string()}, scratch);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(source.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
  }
}

}  // namespace
