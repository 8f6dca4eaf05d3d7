// Table files: layout, golden bytes, truncation at every field, duplicate ids, odd counts,
// the three tables read together, lookups, type ids and text forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/assets/config/ConfigByteWriter.h"
#include "game/assets/config/ConfigError.h"
#include "game/assets/config/ConfigTableFile.h"
#include "game/assets/config/Tables.h"
#include "tests/game/config/TableTestUtil.h"

namespace {

using namespace cfg;
using tabletest::Bytes;
using tabletest::Concat;

// Writes values like ConfigByteWriter and remembers where each field starts, so a test can
// say which field a cut falls in. Describes the file layout independently of the records.
class LayoutWriter {
 public:
  // One entry per written value. A string's length prefix and its text share a span, and a vector
  // takes three.
  struct Span {
    // Offset of the field's first byte, which is the offset a read error must report even when the
    // cut lies deeper inside the field.
    std::size_t start;
    std::string field;
    // Zero-based row index, or -1 for the row count, which belongs to no row.
    int record;
  };

  // Sets the row index stamped on the fields marked from here on, so it has to run before that row
  // is described.
  void Record(int index) { record_ = index; }
  // Mark must come before the write in each of these methods: it takes the current size as the
  // field's start, which would be the field's end if the two were swapped.
  void Int(const std::string& field, std::int32_t v) { Mark(field); w_.WriteInt(v); }
  void Float(const std::string& field, float v) { Mark(field); w_.WriteFloat(v); }
  void String(const std::string& field, const std::string& v) { Mark(field); w_.WriteString(v); }
  void Bool(const std::string& field, bool v) { Mark(field); w_.WriteBool(v); }
  void Byte(const std::string& field, std::uint8_t v) { Mark(field); w_.WriteByte(v); }
  // The axis suffixes are part of the contract with the reader, since CheckEveryCut compares them
  // with the field name carried by the error.
  void Vec(const std::string& owner, const engine::Vec3& v) {
    Float(owner + ".X", v.x);
    Float(owner + ".Y", v.y);
    Float(owner + ".Z", v.z);
  }

  // The reference points into this object's writer, so the LayoutWriter has to outlive its use.
  const std::vector<std::uint8_t>& Bytes() const { return w_.Bytes(); }
  // The field in which byte `at` lies.
  const Span& SpanAt(std::size_t at) const {
    // Needs at least one marked field. Layout ensures this by writing the count first, even for an
    // empty row list.
    const Span* found = &spans_.front();
    for (const Span& s : spans_) {
      // Starts only grow, so the last match is the field that holds the byte. With the count at 0,
      // a two-byte Id at 1 and a name at 3, byte 2 matches the first two spans and yields the Id.
      if (s.start <= at) found = &s;
    }
    return *found;
  }

 private:
  void Mark(const std::string& field) { spans_.push_back({w_.Size(), field, record_}); }
  ConfigByteWriter w_;
  std::vector<Span> spans_;
  // Stays -1 until the first Record call, which is how the count field gets its index.
  int record_ = -1;
};

// Layout picks the Describe overload by row type. The order of calls here is the file order; a
// field added to or moved in the record's own writer needs the same change here, or CheckEveryCut
// stops at its first assertion.
void Describe(LayoutWriter& out, const CarItem& c) {
  out.Int("CarItem.Id", c.Id);
  out.String("CarItem.CarName", c.CarName);
  out.String("CarItem.CarModelImgName", c.CarModelImgName);
  out.Float("CarItem.RigidbodyMass", c.RigidbodyMass);
  out.Byte("CarItem.ColorCarBody.R", c.ColorCarBody.R);
  out.Byte("CarItem.ColorCarBody.G", c.ColorCarBody.G);
  out.Byte("CarItem.ColorCarBody.B", c.ColorCarBody.B);
  out.Byte("CarItem.ColorCarBody.A", c.ColorCarBody.A);
  out.Float("CarItem.OriginWheelRadius", c.OriginWheelRadius);
  // The presence flag is marked with the bare field name and the coordinates with .X, .Y and .Z,
  // so a cut on the flag can be told from a cut in the value. The flag is written even when the
  // value is absent.
  out.Bool("CarItem.TailFinOriginLocalPos", c.TailFinOriginLocalPos.has_value());
  if (c.TailFinOriginLocalPos) out.Vec("CarItem.TailFinOriginLocalPos", *c.TailFinOriginLocalPos);
  out.Float("CarItem.TailFinMaxHeight", c.TailFinMaxHeight);
  out.Float("CarItem.MaxMotorTorque", c.MaxMotorTorque);
  out.Float("CarItem.MaxBrakeTorque", c.MaxBrakeTorque);
  out.Float("CarItem.Gear1CarDrag", c.Gear1CarDrag);
  out.Float("CarItem.Gear2CarDrag", c.Gear2CarDrag);
  out.Float("CarItem.Gear3CarDrag", c.Gear3CarDrag);
  out.Float("CarItem.Gear4CarDrag", c.Gear4CarDrag);
  out.Float("CarItem.Gear5CarDrag", c.Gear5CarDrag);
  out.Float("CarItem.GearRecerseCarDrag", c.GearRecerseCarDrag);
}

// Nearly all of these fields are floats of the same size, so a wrong order would not change the
// file length. It shows only because SampleWheel gives the fields different values.
void Describe(LayoutWriter& out, const WheelItem& w) {
  out.Int("WheelItem.Id", w.Id);
  out.String("WheelItem.ModelResName", w.ModelResName);
  out.Float("WheelItem.Mass", w.Mass);
  out.Float("WheelItem.Radius", w.Radius);
  out.Float("WheelItem.WheelDampingRateOnMove", w.WheelDampingRateOnMove);
  out.Float("WheelItem.WheelDampingRateOnIdle", w.WheelDampingRateOnIdle);
  out.Float("WheelItem.SuspensionDistance", w.SuspensionDistance);
  out.Float("WheelItem.ForceAppPointDistance", w.ForceAppPointDistance);
  out.Vec("WheelItem.Center", w.Center);
  out.Float("WheelItem.SuspensionSpringSpring", w.SuspensionSpringSpring);
  out.Float("WheelItem.SuspensionSpringDamper", w.SuspensionSpringDamper);
  out.Float("WheelItem.SuspensionSpringTargetPos", w.SuspensionSpringTargetPos);
  out.Float("WheelItem.ForwardFrictionExtremumSlip", w.ForwardFrictionExtremumSlip);
  out.Float("WheelItem.ForwardFrictionExtremumValue", w.ForwardFrictionExtremumValue);
  out.Float("WheelItem.ForwardFrictionAsymptoteSlip", w.ForwardFrictionAsymptoteSlip);
  out.Float("WheelItem.ForwardFrictionAsymptoteValue", w.ForwardFrictionAsymptoteValue);
  out.Float("WheelItem.ForwardFrictionStiffness", w.ForwardFrictionStiffness);
  out.Float("WheelItem.SidewaysFrictionExtremumSlip", w.SidewaysFrictionExtremumSlip);
  out.Float("WheelItem.SidewaysFrictionExtremumValue", w.SidewaysFrictionExtremumValue);
  out.Float("WheelItem.SidewaysFrictionAsymptoteSlip", w.SidewaysFrictionAsymptoteSlip);
  out.Float("WheelItem.SidewaysFrictionAsymptoteValue", w.SidewaysFrictionAsymptoteValue);
  out.Float("WheelItem.SidewaysFrictionStiffness", w.SidewaysFrictionStiffness);
}

void Describe(LayoutWriter& out, const NavigationPassenger& p) {
  out.Int("NavigationPassenger.Id", p.Id);
  out.String("NavigationPassenger.PassengerName", p.PassengerName);
  // The enum is stored as a compact int, not as a fixed-width value: Gold is the single byte 0x00
  // in the golden file.
  out.Int("NavigationPassenger.Reward.Currency.CurrencyType", static_cast<std::int32_t>(p.Reward.Currency.CurrencyType));
  out.Int("NavigationPassenger.Reward.Currency.Count", p.Reward.Currency.Count);
}

CarItem SampleCar(std::int32_t id, bool withFin) {
  CarItem c;
  c.Id = id;
  // The first character takes three bytes in UTF-8, so string lengths differ from character counts
  // and some cuts fall in the middle of a character.
  c.CarName = "车_" + std::to_string(id);
  c.CarModelImgName = "Car_" + std::to_string(id);
  c.RigidbodyMass = 1300.0f;
  c.ColorCarBody = Color32Cfg(10, 20, 30, 255);
  c.OriginWheelRadius = 0.32f;
  // Without the fin the optional stays empty, and the row is written with the flag but no
  // coordinates.
  if (withFin) c.TailFinOriginLocalPos = engine::Vec3(0.0f, 1.12f, -1.95f);
  c.TailFinMaxHeight = 0.15f;
  c.MaxMotorTorque = 320.0f;
  c.MaxBrakeTorque = 1500.0f;
  c.Gear1CarDrag = 0.158f;
  c.Gear2CarDrag = 0.101f;
  c.Gear3CarDrag = 0.074f;
  c.Gear4CarDrag = 0.058f;
  c.Gear5CarDrag = 0.044f;
  c.GearRecerseCarDrag = 0.38f;
  return c;
}

WheelItem SampleWheel(std::int32_t id) {
  WheelItem w;
  w.Id = id;
  w.ModelResName = "Wheel_" + std::to_string(id);
  float v = 1.0f;
  // The list order sets the values, 1 for Mass up to 19 for SidewaysFrictionStiffness. TextForms
  // relies on it, expecting Mass 1, Radius 2 and SuspensionSpringSpring 7, so new entries belong
  // at the end. Center is no float and is set separately below.
  for (float* f : {&w.Mass, &w.Radius, &w.WheelDampingRateOnMove, &w.WheelDampingRateOnIdle, &w.SuspensionDistance,
                   &w.ForceAppPointDistance, &w.SuspensionSpringSpring, &w.SuspensionSpringDamper,
                   &w.SuspensionSpringTargetPos, &w.ForwardFrictionExtremumSlip, &w.ForwardFrictionExtremumValue,
                   &w.ForwardFrictionAsymptoteSlip, &w.ForwardFrictionAsymptoteValue, &w.ForwardFrictionStiffness,
                   &w.SidewaysFrictionExtremumSlip, &w.SidewaysFrictionExtremumValue,
                   &w.SidewaysFrictionAsymptoteSlip, &w.SidewaysFrictionAsymptoteValue,
                   &w.SidewaysFrictionStiffness}) {
    *f = v;  // every field distinct, so a swapped pair shows
    v += 1.0f;
  }
  w.Center = engine::Vec3(0.5f, -0.25f, 2.0f);
  return w;
}

NavigationPassenger SamplePassenger(std::int32_t id, const std::string& name, std::int32_t count) {
  NavigationPassenger p;
  p.Id = id;
  p.PassengerName = name;
  p.Reward.Currency = Currency(CurrencyType::Gold, count);
  return p;
}

template <class TRecord>
LayoutWriter Layout(const std::vector<TRecord>& rows) {
  LayoutWriter out;
  // Written before any Record call, so the count keeps index -1.
  out.Int("count", static_cast<std::int32_t>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    out.Record(static_cast<int>(i));
    Describe(out, rows[i]);
  }
  return out;
}

template <class TTable>
TTable Read(std::vector<std::uint8_t> bytes, const std::string& file = "t.bytes") {
  // The buffer is gone once this returns, so callers work with a table that has outlived the bytes
  // it was read from.
  ConfigByteBuffer buf(std::move(bytes), file);
  return TTable(buf);
}

// Every cut short of the whole file fails with the field the cut falls in; the whole file
// reads and writes back to the same bytes.
template <class TTable, class TRecord>
void CheckEveryCut(const std::vector<TRecord>& rows, const std::string& tableName) {
  const LayoutWriter layout = Layout(rows);
  const std::vector<std::uint8_t>& whole = layout.Bytes();
  // Everything below takes its expected offsets and names from the layout, so a mismatch with the
  // real writer has to stop the test here instead of producing a misleading failure for each cut.
  ASSERT_EQ(ConfigTableFile::Write(rows), whole) << "writer and layout disagree";

  const TTable table = Read<TTable>(whole);
  ASSERT_EQ(table.DataList().size(), rows.size());
  EXPECT_EQ(ConfigTableFile::Write(table), whole);

  // The cut is the number of bytes kept, from 0 (an empty file) to one less than the whole, so the
  // byte at index cut is the first one missing and its field is the one that must fail.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const LayoutWriter::Span& span = layout.SpanAt(cut);
    // Layout does not know the table's name and marks the count plainly, while the reader reports
    // it as, for example, LB_CarItem.count.
    const std::string expectedField = span.field == "count" ? tableName + ".count" : span.field;
    try {
      Read<TTable>(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
      // Records the failure and goes on to the next cut. An exception of another type is not
      // caught here and ends the test as failed.
      ADD_FAILURE() << "a cut file read";
    } catch (const ConfigReadError& e) {
      EXPECT_EQ(e.Field(), expectedField);
      // The start of the field, not the place of the cut: losing only the second byte of a
      // two-byte Id still reports the Id's first byte.
      EXPECT_EQ(e.Offset(), span.start);
      EXPECT_EQ(e.RecordIndex(), span.record);
    }
  }
}

TEST(ConfigTableTest, TruncatedCarFileFailsAtEveryField) {
  // One row with the fin and one without, so the cuts pass through both shapes of the record, and
  // errors in the second row must carry index 1.
  CheckEveryCut<LB_CarItem>(std::vector<CarItem>{SampleCar(1001, true), SampleCar(-5, false)}, "LB_CarItem");
}

TEST(ConfigTableTest, TruncatedWheelFileFailsAtEveryField) {
  // 300000 does not fit the two-byte form that holds 1002, so the cuts also fall inside a longer
  // Id.
  CheckEveryCut<LB_WheelItem>(std::vector<WheelItem>{SampleWheel(1002), SampleWheel(300000)}, "LB_WheelItem");
}

TEST(ConfigTableTest, TruncatedPassengerFileFailsAtEveryField) {
  // The second row covers an empty name and negative ints, which take the five-byte form.
  CheckEveryCut<LB_NavigationPassenger>(
      std::vector<NavigationPassenger>{SamplePassenger(1, "乘客", 200), SamplePassenger(-1, "", -7)},
      "LB_NavigationPassenger");
}

TEST(ConfigTableTest, GoldenPassengerFile) {
  // Ints up to 0x7F take one byte. In the two-byte form the top bit is a marker: 0x83 0xE9 leaves
  // 0x03E9, which is 1001, and 200 needs this form because it exceeds 0x7F. The prefix 0xF0 is
  // followed by four full bytes, high byte first, so four 0xFF bytes give -1.
  const auto bytes = Bytes({
      0x02,                                            // two rows
      0x83, 0xE9,                                      // Id 1001
      0x07, 0xE4, 0xB9, 0x98, 0xE5, 0xAE, 0xA2, 0x41,  // "乘客A", 7 bytes
      0x00,                                            // Gold
      0x80, 0xC8,                                      // Count 200
      0xF0, 0xFF, 0xFF, 0xFF, 0xFF,                    // Id -1
      0x00,                                            // ""
      0x00,                                            // Gold
      0x05,                                            // Count 5
      0x99, 0x99,                                      // trailing bytes are ignored
  });
  const auto table = Read<LB_NavigationPassenger>(bytes);
  ASSERT_EQ(table.DataList().size(), 2u);
  const NavigationPassenger& a = *table.DataList()[0];
  EXPECT_EQ(a.Id, 1001);
  EXPECT_EQ(a.PassengerName, "乘客A");
  EXPECT_EQ(a.Reward.Currency.CurrencyType, CurrencyType::Gold);
  EXPECT_EQ(a.Reward.Currency.Count, 200);
  const NavigationPassenger& b = *table.DataList()[1];
  EXPECT_EQ(b.Id, -1);
  EXPECT_EQ(b.PassengerName, "");
  EXPECT_EQ(b.Reward.Currency.Count, 5);
  // Compares addresses, not values: the lookup by Id and the list must lead to the same row
  // object.
  EXPECT_EQ(&table.Get(-1), &b);

  // The writer gives the same bytes, less the trailing ones.
  EXPECT_EQ(ConfigTableFile::Write(table), std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 2));
}

TEST(ConfigTableTest, OptionalTailFinTakesTwelveBytesOnlyWhenPresent) {
  const auto with = ConfigTableFile::Write(std::vector<CarItem>{SampleCar(1001, true)});
  const auto without = ConfigTableFile::Write(std::vector<CarItem>{SampleCar(1001, false)});
  // Three four-byte floats. The flag byte is present in both files and cancels out.
  EXPECT_EQ(with.size(), without.size() + 12);

  const auto a = Read<LB_CarItem>(with);
  ASSERT_TRUE(a.Get(1001).TailFinOriginLocalPos.has_value());
  EXPECT_EQ(*a.Get(1001).TailFinOriginLocalPos, engine::Vec3(0.0f, 1.12f, -1.95f));
  // This field follows the optional one, so a right value here and in the file without the fin
  // shows that the reader consumed exactly the coordinates that were there.
  EXPECT_EQ(a.Get(1001).TailFinMaxHeight, 0.15f);
  const auto b = Read<LB_CarItem>(without);
  EXPECT_FALSE(b.Get(1001).TailFinOriginLocalPos.has_value());
  EXPECT_EQ(b.Get(1001).TailFinMaxHeight, 0.15f);

  // Any non-zero flag byte means present.
  LayoutWriter layout = Layout(std::vector<CarItem>{SampleCar(1001, true)});
  std::vector<std::uint8_t> flagged = layout.Bytes();
  // The first byte whose span has the bare name is the flag itself, since the coordinates carry
  // suffixes. Only that byte changes, so the coordinates after it stay readable.
  for (std::size_t i = 0; i < flagged.size(); ++i) {
    if (layout.SpanAt(i).field == "CarItem.TailFinOriginLocalPos") {
      flagged[i] = 0x7E;
      break;
    }
  }
  EXPECT_TRUE(Read<LB_CarItem>(flagged).Get(1001).TailFinOriginLocalPos.has_value());
}

TEST(ConfigTableTest, DuplicateIdRejectsTheTable) {
  const auto bytes = ConfigTableFile::Write(std::vector<NavigationPassenger>{
      SamplePassenger(7, "a", 1), SamplePassenger(8, "b", 1), SamplePassenger(7, "c", 1)});
  try {
    Read<LB_NavigationPassenger>(bytes, "lb_navigationpassenger.bytes");
    FAIL() << "no error";
  } catch (const ConfigDuplicateIdError& e) {
    // The error points at the repeated row, index 2, and not at row 0 where Id 7 was first seen.
    EXPECT_EQ(e.Id(), 7);
    EXPECT_EQ(e.RecordIndex(), 2);
    EXPECT_EQ(e.FileName(), "lb_navigationpassenger.bytes");
    EXPECT_NE(std::string(e.what()).find("duplicate Id 7"), std::string::npos);
  }
}

TEST(ConfigTableTest, CountsOfZeroOrLessGiveAnEmptyTable) {
  const auto row = ConfigTableFile::Write(std::vector<NavigationPassenger>{SamplePassenger(1, "a", 1)});
  // Dropping one byte is enough because a count of 1 is encoded in a single byte.
  const std::vector<std::uint8_t> rowBytes(row.begin() + 1, row.end());  // without its count
  // In order: zero, zero in the longer two-byte form, -1, and the smallest 32-bit int. The row
  // that follows is left unread as trailing bytes.
  for (const auto& count : {Bytes({0x00}), Bytes({0x80, 0x00}), Bytes({0xF0, 0xFF, 0xFF, 0xFF, 0xFF}),
                            Bytes({0xF0, 0x80, 0x00, 0x00, 0x00})}) {
    const auto table = Read<LB_NavigationPassenger>(Concat(count, rowBytes));
    EXPECT_TRUE(table.DataList().empty());
    EXPECT_TRUE(table.DataMap().empty());
  }
}

TEST(ConfigTableTest, CountBeyondTheRowsFailsAtTheFirstMissingRow) {
  const auto row = ConfigTableFile::Write(std::vector<NavigationPassenger>{SamplePassenger(1, "a", 1)});
  const std::vector<std::uint8_t> rowBytes(row.begin() + 1, row.end());
  // The counts are 2 and the largest 32-bit int, with one row present. Both must fail on the
  // second row, so the reader may not act on the claimed size beforehand.
  for (const auto& count : {Bytes({0x02}), Bytes({0xF0, 0x7F, 0xFF, 0xFF, 0xFF})}) {
    try {
      Read<LB_NavigationPassenger>(Concat(count, rowBytes));
      FAIL() << "no error";
    } catch (const ConfigReadError& e) {
      EXPECT_EQ(e.RecordIndex(), 1);
      EXPECT_EQ(e.Field(), "NavigationPassenger.Id");
      // The end of the data, where the missing Id would start. The row is five bytes long, so this
      // is 6 with the one-byte count and 10 with the five-byte count.
      EXPECT_EQ(e.Offset(), count.size() + rowBytes.size());
    }
  }
}

// A loader over a map of files that records the order it was asked in.
struct FakeFiles {
  // Keyed by the bare name the loader is asked for; the .bytes ending appears only in the file
  // names that tables and errors report.
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::vector<std::string> asked;
  Tables::Loader Loader() {
    // The lambda holds a pointer to this object, so the FakeFiles must stay alive and in place
    // while the loader is in use.
    return [this](const std::string& name) {
      // Noted before the lookup, so a name with no file behind it is recorded too.
      asked.push_back(name);
      const auto it = files.find(name);
      return it == files.end() ? std::vector<std::uint8_t>{} : it->second;
    };
  }
};

// Cars and wheels share no Id, which lets a test ask the wheel table for 1001, an Id that only the
// car table has.
FakeFiles GoodFiles() {
  FakeFiles f;
  f.files["lb_caritem"] = ConfigTableFile::Write(std::vector<CarItem>{SampleCar(1001, false), SampleCar(1003, true)});
  f.files["lb_wheelitem"] = ConfigTableFile::Write(std::vector<WheelItem>{SampleWheel(1002)});
  f.files["lb_navigationpassenger"] = ConfigTableFile::Write(
      std::vector<NavigationPassenger>{SamplePassenger(1, "P_1", 10), SamplePassenger(2, "P_2", 20)});
  return f;
}

TEST(ConfigTableTest, TablesReadTheThreeFilesInOrderAndAnswerById) {
  FakeFiles f = GoodFiles();
  const Tables tables(f.Loader());
  EXPECT_EQ(f.asked, (std::vector<std::string>{"lb_caritem", "lb_wheelitem", "lb_navigationpassenger"}));

  const LB_CarItem& cars = tables.LBCarItem();
  ASSERT_EQ(cars.DataList().size(), 2u);
  EXPECT_EQ(cars.DataList()[0]->Id, 1001);  // file order
  EXPECT_EQ(cars.DataList()[1]->Id, 1003);
  EXPECT_EQ(cars.Get(1003).CarName, "车_1003");
  EXPECT_EQ(&cars[1003], &cars.Get(1003));
  // A known Id gives a pointer to the same row that Get returns, and an unknown one gives null,
  // whereas Get throws ConfigKeyNotFoundError.
  EXPECT_EQ(cars.GetOrDefault(1003).get(), &cars.Get(1003));
  EXPECT_EQ(cars.GetOrDefault(4242), nullptr);
  EXPECT_EQ(tables.LBWheelItem().Get(1002).Center, engine::Vec3(0.5f, -0.25f, 2.0f));
  EXPECT_EQ(tables.LBNavigationPassenger().DataList().size(), 2u);
  EXPECT_EQ(cars.FileName(), "lb_caritem.bytes");

  try {
    tables.LBWheelItem().Get(1001);
    FAIL() << "no error";
  } catch (const ConfigKeyNotFoundError& e) {
    EXPECT_EQ(e.Id(), 1001);
    EXPECT_STREQ(e.what(), "lb_wheelitem.bytes: no row with Id 1001");
  }
}

TEST(ConfigTableTest, ABadOrMissingFileGivesNoTables) {
  {
    FakeFiles f = GoodFiles();
    f.files.erase("lb_wheelitem");  // a failed fetch answers no bytes
    try {
      Tables tables(f.Loader());
      FAIL() << "no error";
    } catch (const ConfigReadError& e) {
      EXPECT_EQ(e.FileName(), "lb_wheelitem.bytes");
      EXPECT_EQ(e.Field(), "LB_WheelItem.count");
      // An empty file fails on its first field, the count, before any row has begun.
      EXPECT_EQ(e.RecordIndex(), -1);
    }
    EXPECT_EQ(f.asked, (std::vector<std::string>{"lb_caritem", "lb_wheelitem"}));  // stops at the first failure
  }
  {
    FakeFiles f = GoodFiles();
    // Removes the one-byte Count of the last passenger, so the failure comes at the very end of
    // the third file, after the other two have read well. The constructor must still throw.
    f.files["lb_navigationpassenger"].pop_back();
    EXPECT_THROW(Tables tables(f.Loader()), ConfigReadError);
  }
  {
    FakeFiles f = GoodFiles();
    f.files["lb_caritem"] =
        ConfigTableFile::Write(std::vector<CarItem>{SampleCar(1001, false), SampleCar(1001, true)});
    EXPECT_THROW(Tables tables(f.Loader()), ConfigDuplicateIdError);
  }
}

TEST(ConfigTableTest, TypeIdsAreTheHashOfTheShortName) {
  // Checked at compile time, so a changed id breaks the build of this test and not just its run.
  // The constants and ConfigTypeId therefore have to stay usable in constant expressions.
  static_assert(CarItem::kTypeId == -2077164313);
  static_assert(WheelItem::kTypeId == 671065326);
  static_assert(NavigationPassenger::kTypeId == -1783150394);
  static_assert(Reward::kTypeId == -1850459313);
  static_assert(Currency::kTypeId == 640046129);
  static_assert(ConfigTypeId("Wheel") == 83544891);
  EXPECT_EQ(SampleCar(1, false).GetTypeId(), CarItem::kTypeId);
  EXPECT_EQ(SamplePassenger(1, "", 0).Reward.GetTypeId(), Reward::kTypeId);
}

TEST(ConfigTableTest, TextForms) {
  CarItem car = SampleCar(1001, true);
  // Replaces the non-ASCII sample name so the expected text below is plain ASCII.
  car.CarName = "Car_1001";
  // The labels do not always match the C++ member names in case (id, rigidbodyMass, but CarName).
  // Floats print in short form, 1300 and 0.32, and a comma follows each value, even the last
  // before a closing brace.
  EXPECT_EQ(car.ToString(),
            "{ id:1001,CarName:Car_1001,CarModelImgName:Car_1001,rigidbodyMass:1300,"
            "colorCarBody:{ r:10,g:20,b:30,a:255,},originWheelRadius:0.32,"
            "tailFinOriginLocalPos:{ x:0,y:1.12,z:-1.95,},tailFinMaxHeight:0.15,MaxMotorTorque:320,"
            "MaxBrakeTorque:1500,Gear1CarDrag:0.158,Gear2CarDrag:0.101,Gear3CarDrag:0.074,Gear4CarDrag:0.058,"
            "Gear5CarDrag:0.044,GearRecerseCarDrag:0.38,}");
  // The enum prints as its number, so Gold appears as 0.
  EXPECT_EQ(SamplePassenger(3001, "Passenger_3001", 10).ToString(),
            "{ id:3001,PassengerName:Passenger_3001,reward:{ currency:{ currencyType:0,count:10,},},}");
  const std::string wheel = SampleWheel(1002).ToString();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(wheel.rfind("{ id:1002,ModelResName:Wheel_1002,Mass:1,Radius:2,", 0), 0u) << wheel;
  EXPECT_NE(wheel.find(",Center:{ x:0.5,y:-0.25,z:2,},SuspensionSpringSpring:7,"), std::string::npos) << wheel;
}

}  // namespace
