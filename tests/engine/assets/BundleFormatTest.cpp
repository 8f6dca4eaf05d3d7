// The bundle file format, the scrambling stream and the manifest's checks, without a package.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/AtlasAsset.h"
#include "engine/assets/BundleContents.h"
#include "engine/assets/BundleReadStream.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/FileUtil.h"
#include "engine/assets/PackageManifest.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace roadtest_test {
namespace {
using ::testing::HasSubstr;

TEST(BundleFormat, RoundTripKeepsEveryAssetByteForByte) {
  BundleWriter writer;
  std::vector<std::uint8_t> binary(300);
  // 300 bytes cover every byte value, zero included, and then wrap (index 256 stores 0 again), so
  // a format that treated some byte as a terminator would fail here.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<std::uint8_t>(i);
  writer.Add("CarBase", "document", Bytes("{}"));
  writer.Add("背景音乐", "clip", binary);
  writer.Add("Empty", "bytes", {});
  auto bundle = BundleContents::Parse(writer.Serialize(), "b.bundle");
  ASSERT_EQ(bundle->Entries().size(), 3u);
  const auto* clip = bundle->Find("背景音乐");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->type, "clip");
  auto bytes = bundle->Bytes(*clip);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), binary);
  EXPECT_EQ(bundle->Bytes(*bundle->Find("Empty")).size(), 0u);
  EXPECT_EQ(bundle->Find("Missing"), nullptr);
  // A second asset under a taken address is refused even though its bytes differ, since Find could
  // return only one of them.
  EXPECT_THROW(writer.Add("CarBase", "document", {}), AssetError);
}

TEST(BundleFormat, DamagedBytesFailNamingTheBundle) {
  BundleWriter writer;
  writer.Add("A", "bytes", Bytes("hello"));
  const auto good = writer.Serialize();
  struct Case {
    const char* name;
    std::function<std::vector<std::uint8_t>()> make;
    const char* message;
  };
  // Each case derives its bytes from good or from nothing. Cutting two bytes leaves "hel" where
  // five bytes were declared. The "huge size" offset adds up to 21, so bytes 21 to 28 become 0xff;
  // the 1 and the 5 in that sum are the lengths of "A" and "bytes", so renaming the asset or its
  // type means changing the offset too.
  const std::vector<Case> cases = {
      {"empty", [] { return std::vector<std::uint8_t>{}; }, "not a bundle file"},
      {"scrambled", [&] { auto b = good; XorBytes(b, 0x11); return b; }, "not a bundle file"},
      {"cut in an asset", [&] { return std::vector<std::uint8_t>(good.begin(), good.end() - 2); }, "runs past the end"},
      {"trailing bytes", [&] { auto b = good; b.push_back(0); return b; }, "after the last asset"},
      // A count far beyond the bytes must fail on the bytes, not allocate for the count.
      {"huge count", [&] { auto b = std::vector<std::uint8_t>(good.begin(), good.begin() + 8);
                           for (int i = 0; i < 4; ++i) b.push_back(0xff);
                           return b; }, "runs past the end"},
      {"huge size", [&] { auto b = good; for (int i = 0; i < 8; ++i) b[8 + 4 + 2 + 1 + 1 + 5 + i] = 0xff; return b; },
       "runs past the end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT_THROW would check only the type. Catching the error by hand lets the test read its
    // message, and ADD_FAILURE covers the path where nothing is thrown.
    try {
      BundleContents::Parse(c.make(), "defaultpackage_x.bundle");
      ADD_FAILURE() << "parsed";
    } catch (const BundleError& e) {
      EXPECT_THAT(e.what(), HasSubstr("defaultpackage_x.bundle"));
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
}

TEST(BundleFormat, XorStreamUnscramblesExactlyTheBytesDelivered) {
  const fs::path folder = ScratchFolder();
  std::vector<std::uint8_t> plain = Bytes("abcde");
  auto scrambled = plain;
  XorBytes(scrambled, 0x5A);
  WriteFileAtomic(folder / "five.bundle", std::span<const std::uint8_t>(scrambled));
  WriteFileAtomic(folder / "zero.bundle", std::string());

  XorFileReadStream stream(folder / "five.bundle", 0x5A);
  // The 0xEE filler shows which bytes Read touched. Reading at offset 2 must leave the first two
  // alone, and because five bytes arrive for the six asked, the last must stay 0xEE; unscrambling
  // the full requested count would turn it into 0xB4.
  std::vector<std::uint8_t> buffer(8, 0xEE);
  ASSERT_EQ(stream.Read(buffer.data(), 2, 6), 5u);  // asks for more than the file holds
  EXPECT_EQ(buffer, (std::vector<std::uint8_t>{0xEE, 0xEE, 'a', 'b', 'c', 'd', 'e', 0xEE}));
  // At the end of the file Read answers 0 and does not throw, which is how a caller knows to stop.
  // The empty file below gives the same answer on its first read.
  EXPECT_EQ(stream.Read(buffer.data(), 0, 8), 0u);

  XorFileReadStream empty(folder / "zero.bundle", 0x5A);
  EXPECT_EQ(empty.Read(buffer.data(), 0, 8), 0u);
  EXPECT_THROW(XorFileReadStream(folder / "missing.bundle", 0x5A), AssetError);
}

TEST(BundleFormat, ManifestRefusesUnsafeNamesAndDuplicates) {
  // The names are pasted into the JSON text without escaping, so a backslash has to arrive already
  // escaped for JSON: the literal "a\\\\b" becomes a\\b in the text and a\b once parsed.
  auto manifestWith = [](const std::string& fileName, const std::string& version = "v1") {
    return R"({"packageName":"DefaultPackage","packageVersion":")" + version +
           R"(","bundles":[{"fileName":")" + fileName +
           R"(","fileSize":1,"fileCrc":"00000000","contentCrc":"00000000","assets":[]}]})";
  };
  EXPECT_NO_THROW(PackageManifest::Parse(manifestWith("ok.bundle"), "m.json"));
  for (const std::string name : {"../x", "a/b", "a\\\\b", "..", "", "c:x"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(PackageManifest::Parse(manifestWith(name), "m.json"), ManifestError);
  }
  // The version is held to the same rule as file names, since it becomes part of one, as in
  // DefaultPackage_v2.json.
  EXPECT_THROW(PackageManifest::Parse(manifestWith("ok.bundle", "../v2"), "m.json"), ManifestError);
  // The two bundles have different file names and share only the address X, so the refusal can
  // come only from the address check, which has to span the whole manifest and not one bundle at a
  // time.
  const std::string twice = R"({"packageName":"P","packageVersion":"v","bundles":[
      {"fileName":"a","fileSize":1,"fileCrc":"00000000","contentCrc":"00000000","assets":[{"address":"X","type":"t"}]},
      {"fileName":"b","fileSize":1,"fileCrc":"00000000","contentCrc":"00000000","assets":[{"address":"X","type":"t"}]}]})";
  try {
    PackageManifest::Parse(twice, "twice.json");
    ADD_FAILURE() << "parsed";
  } catch (const ManifestError& e) {
    EXPECT_THAT(e.what(), HasSubstr("twice.json"));
    EXPECT_THAT(e.what(), HasSubstr("'X' is listed twice"));
  }
  EXPECT_THROW(PackageManifest::Parse("{not json", "bad.json"), ManifestError);
  // A bundle entry that lacks its size, checksums and assets must be reported as a ManifestError,
  // not as an exception of the JSON parser.
  EXPECT_THROW(PackageManifest::Parse(R"({"packageName":"P","packageVersion":"v","bundles":[{"fileName":"a"}]})", "m"),
               ManifestError);
}

TEST(BundleFormat, AtlasAssetKeepsSheetAndRectangles) {
  AtlasAsset atlas{R"({"sprites":[]})", {0x89, 'P', 'N', 'G'}};
  auto back = AtlasAsset::Unpack(atlas.Pack(), "GameUI");
  EXPECT_EQ(back.rectsJson, atlas.rectsJson);
  EXPECT_EQ(back.png, atlas.png);
  // Five bytes that do not make up a whole atlas must throw; returning a partly filled atlas would
  // hide the damage until the sheet is used.
  std::vector<std::uint8_t> cut = {200, 0, 0, 0, 'x'};
  EXPECT_THROW(AtlasAsset::Unpack(cut, "GameUI"), AssetError);
}

}  // namespace
}  // namespace roadtest_test
