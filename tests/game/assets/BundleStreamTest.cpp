// The scrambled bundle stream, the two build-side schemes, and the built-in file query.
#include <fstream>

#include "engine/assets/AssetError.h"
#include "engine/assets/BuiltinFileList.h"
#include "game/assets/BundleEncryption.h"
#include "game/assets/StreamingAssetsDefine.h"
#include "tests/game/assets/GameAssetsFixture.h"

namespace assettest {
namespace {
using ::testing::HasSubstr;

// Proves that bundles stored by the two build schemes read back as their plain bytes, and that the
// built-in file query answers from its manifest. The stream tests encrypt known bytes, write them
// to the scratch folder and read them through the matching decryption class. The query tests write
// BuildinFileManifest.json into the data folder and ask through GameQueryServices or
// StreamingAssetsHelper. The helper keeps its lookup in static state, so the manifest has to be in
// place before the first question, and a test that needs another lookup resets the helper.
std::vector<std::uint8_t> Sequence(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Stops at the first read of 0 bytes, so `chunk` must be above zero. The buffer is reused and only
// its first n bytes are taken, since a short last read leaves older bytes behind them: 3000 bytes
// in full chunks of 1024 come as 1024, 1024, 952 and then 0.
std::vector<std::uint8_t> ReadAll(engine::assets::BundleReadStream& stream, std::size_t chunk) {
  std::vector<std::uint8_t> out, buffer(chunk);
  for (std::size_t n; (n = stream.Read(buffer.data(), 0, chunk)) > 0;) out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  return out;
}

class BundleStreams : public GameAssetsTest {};

TEST_F(BundleStreams, TheStreamUnscramblesExactlyTheBytesItDelivers) {
  const auto plain = Sequence(10);
  const fs::path scrambled = root / "x.bundle";
  auto encrypted = plain;
  // XOR with the same key undoes itself, so this loop makes the scrambled form that the stream
  // must turn back into `plain`.
  for (auto& b : encrypted) b ^= BundleStream::KEY;
  Write(scrambled, encrypted);

  BundleStream stream(scrambled, BundleStream::FileMode::Open, BundleStream::FileAccess::Read,
                      BundleStream::FileShare::Read);
  // Ask for more than is left: the 10 bytes land at offset 4, the rest of the buffer stays.
  std::vector<std::uint8_t> buffer(20, 0xEE);
  EXPECT_EQ(stream.Read(buffer.data(), 4, 16), 10u);
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), buffer.begin() + 4));
  // The 10 bytes fill places 4 to 13. A stream that unscrambled all 16 requested places would also
  // change 14 to 19.
  for (std::size_t i : {0u, 1u, 2u, 3u, 14u, 15u, 19u}) EXPECT_EQ(buffer[i], 0xEE) << "byte " << i << " untouched";
  EXPECT_EQ(stream.Read(buffer.data(), 0, 16), 0u) << "at the end";

  const fs::path empty = root / "empty.bundle";
  Write(empty, {});
  BundleStream emptyStream(empty, BundleStream::FileMode::Open);
  EXPECT_EQ(emptyStream.Read(buffer.data(), 0, 8), 0u);
  EXPECT_TRUE(FileStreamEncryption::Encrypt("empty", empty).EncryptedData.empty()) << "zero bytes scramble to zero";

  EXPECT_THROW(BundleStream(root / "missing.bundle", BundleStream::FileMode::Open), engine::assets::AssetError);
}

TEST_F(BundleStreams, EachBuildSchemeReadsBackThroughItsLoadSide) {
  const auto plain = Sequence(3000);  // several 1024-byte reads
  const fs::path source = root / "plain.bundle";
  Write(source, plain);
  // Both schemes are stored at this one load path in turn, so each Write below replaces what the
  // previous step read.
  const engine::assets::BundleFileInfo info{"DefaultPackage", "x.bundle", root / "stored.bundle", 0};

  const auto stream = FileStreamEncryption::Encrypt("x", source);
  EXPECT_TRUE(stream.Encrypted);
  ASSERT_EQ(stream.EncryptedData.size(), plain.size());
  // Without this, a scheme that changed nothing on either side would still pass the round trip.
  EXPECT_NE(stream.EncryptedData, plain);
  Write(info.loadPath, stream.EncryptedData);
  InitializePackage::FileStreamDecryption streamLoad;
  EXPECT_EQ(streamLoad.ReadBufferSize(), 1024u);
  EXPECT_EQ(ReadAll(*streamLoad.OpenBundle(info), streamLoad.ReadBufferSize()), plain);

  const auto offset = FileOffsetEncryption::Encrypt("x", source);
  // The offset scheme puts 32 zero bytes in front, so 3000 bytes become 3032 and the load side has
  // to skip the first 32 to get `plain` back.
  ASSERT_EQ(offset.EncryptedData.size(), plain.size() + 32);
  EXPECT_TRUE(std::all_of(offset.EncryptedData.begin(), offset.EncryptedData.begin() + 32, [](auto b) { return b == 0; }));
  Write(info.loadPath, offset.EncryptedData);
  InitializePackage::FileOffsetDecryption offsetLoad;
  EXPECT_EQ(ReadAll(*offsetLoad.OpenBundle(info), 1024), plain);

  // 5 bytes are fewer than the 32 to be skipped, so opening must fail before anything is read.
  Write(info.loadPath, Sequence(5));
  EXPECT_THROW(offsetLoad.OpenBundle(info), engine::assets::BundleError) << "shorter than its offset";
}

class BuiltinQuery : public GameAssetsTest {
 protected:
  // Replaces the whole manifest. It has an effect only while the helper has not yet built its
  // lookup.
  void List(const std::vector<engine::assets::BuiltinFileElement>& elements) {
    engine::assets::BuiltinFileList list;
    list.BuildinFiles = elements;
    std::ofstream(dataFolder / "BuildinFileManifest.json") << list.ToJson();
  }
};

TEST_F(BuiltinQuery, AnswersFromTheManifestWithOrWithoutTheCrc) {
  List({{"DefaultPackage", "a.bundle", "0a0b0c0d"}, {"DefaultPackage", "b.bundle", "11111111"},
        {"Other", "c.bundle", "22222222"}});
  GameQueryServices query;
  struct Case {
    const char* package;
    const char* file;
    const char* crc;
    bool byName;  // CompareFileCRC off
    bool byCrc;   // CompareFileCRC on
  };
  // A file is found only under its own package: c.bundle belongs to Other and is unknown to
  // DefaultPackage. The CRC is compared as text, so 0A0B0C0D does not match the listed 0a0b0c0d
  // although the number is the same.
  for (const Case c : {Case{"DefaultPackage", "a.bundle", "0a0b0c0d", true, true},
                       Case{"DefaultPackage", "a.bundle", "ffffffff", true, false},
                       Case{"DefaultPackage", "a.bundle", "0A0B0C0D", true, false},
                       Case{"DefaultPackage", "c.bundle", "22222222", false, false},
                       Case{"Other", "c.bundle", "22222222", true, true},
                       Case{"Nobody", "a.bundle", "0a0b0c0d", false, false},
                       Case{"DefaultPackage", "z.bundle", "", false, false}}) {
    SCOPED_TRACE(std::string(c.package) + "/" + c.file + " " + c.crc);
    GameQueryServices::CompareFileCRC = false;
    EXPECT_EQ(query.Query(c.package, c.file, c.crc), c.byName);
    GameQueryServices::CompareFileCRC = true;
    EXPECT_EQ(query.Query(c.package, c.file, c.crc), c.byCrc);
  }

  // The lookup is built once: a manifest written afterwards changes nothing.
  List({});
  // The loop leaves the comparison switched on; it goes off so that the answer rests on the names
  // alone.
  GameQueryServices::CompareFileCRC = false;
  EXPECT_TRUE(StreamingAssetsHelper::FileExists("DefaultPackage", "a.bundle", ""));
}

TEST_F(BuiltinQuery, NoManifestAnswersFalseAndADuplicateEntryIsRefusedWhole) {
  EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", "a.bundle", ""));
  EXPECT_TRUE(StreamingAssetsHelper::IsInit()) << "a missing manifest is an empty lookup for good";

  // The empty lookup from the missing manifest would be kept, and the list written next would
  // never be read.
  StreamingAssetsHelper::ResetForTests();
  List({{"DefaultPackage", "a.bundle", "0a0b0c0d"}, {"DefaultPackage", "a.bundle", "0a0b0c0d"}});
  // The second attempt shows that the first failure left nothing behind: it has to read the
  // manifest again and throw again, not answer false.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      StreamingAssetsHelper::FileExists("DefaultPackage", "a.bundle", "");
      ADD_FAILURE() << "a file listed twice must not be answered";
    } catch (const engine::assets::ManifestError& e) {
      EXPECT_THAT(e.what(), HasSubstr("BuildinFileManifest.json"));
      EXPECT_THAT(e.what(), HasSubstr("'a.bundle'"));
    }
    EXPECT_FALSE(StreamingAssetsHelper::IsInit()) << "no half-built lookup is kept";
  }
}

TEST_F(BuiltinQuery, TheBuildListsEveryBundleOfTheBuiltPackage) {
  const auto manifest = BuildinFileManifest::Load(testsupport::BuiltDataFolder());
  ASSERT_TRUE(manifest.has_value());
  // The query finds its manifest through DataFolder, so this must come before the first Query
  // builds the lookup.
  engine::DataFolder::SetReadOnly(testsupport::BuiltDataFolder());
  for (const auto& element : manifest->BuildinFiles) {
    EXPECT_EQ(element.PackageName, "DefaultPackage");
    EXPECT_TRUE(fs::exists(testsupport::BuiltDataFolder() / StreamingAssetsDefine::RootFolderName /
                           element.PackageName / element.FileName))
        << element.FileName;
    GameQueryServices::CompareFileCRC = true;
    EXPECT_TRUE(GameQueryServices().Query(element.PackageName, element.FileName, element.FileCRC32));
  }
}

}  // namespace
}  // namespace assettest
