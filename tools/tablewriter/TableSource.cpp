/*
 * Turns the JSON text of a table into typed rows, refusing the whole source at the first problem.
 * The shared row loop parses the text, wraps each array element in a reader, and lets a per-record
 * function pull the fields out by name. The reader notes each key it hands out, so a check after
 * the last read can spot keys nobody asked for. Nested objects get readers of their own, whose
 * longer paths make an error point at the exact field. Failures found here surface as
 * TableSourceError.
 */
#include "tools/tablewriter/TableSource.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/serial/JsonText.h"

namespace tablewriter {

namespace {

// Numbers with a fraction parse straight to float, so "0.158" becomes exactly the float
// nearest to 0.158 (going through double could round twice).
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// One JSON object being turned into a record: hands out its fields by name and remembers
// which were taken, so unknown keys can be reported.
class ObjectReader {
 public:
  // The path is stored before the check because Fail builds its message from it. A null, an array
  // or a plain value is refused here, so the lookups can rely on having an object.
  ObjectReader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) Fail("", "must be an object");
  }

  // The parser keeps non-negative whole numbers as unsigned and negative ones as signed, so each
  // kind is compared in its own type before narrowing. 2147483647 passes, 2147483648 is out of
  // range, and 5.0 counts as a fraction type and gets the whole-number error.
  std::int32_t Int(const char* key) {
    const Json& v = Take(key);
    if (v.is_number_integer()) {
      if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<std::int32_t>(u);
      } else {
        const auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
          return static_cast<std::int32_t>(i);
        }
      }
      Fail(key, "is outside the 32-bit int range");
    }
    Fail(key, "must be a whole number");
  }

  // Int has already refused fractions and huge values, so only the byte range is left to test: 255
  // passes, while 256 and -1 fail instead of wrapping to 0 and 255.
  std::uint8_t Byte(const char* key) {
    const std::int32_t v = Int(key);
    if (v < 0 || v > 255) Fail(key, "must be 0 to 255");
    return static_cast<std::uint8_t>(v);
  }

  // Whole numbers are accepted too, so a source may say 3 for 3.0. Above 16777216 they round to
  // the nearest float: 16777217 becomes 16777216.
  float Float(const char* key) {
    const Json& v = Take(key);
    if (!v.is_number()) Fail(key, "must be a number");
    float f = 0.0f;
    if (v.is_number_float()) {
      f = v.get<float>();
    } else if (v.is_number_unsigned()) {
      f = static_cast<float>(v.get<std::uint64_t>());
    } else {
      f = static_cast<float>(v.get<std::int64_t>());
    }
    if (!std::isfinite(f)) Fail(key, "must be a finite float");
    return f;
  }

  std::string String(const char* key) {
    const Json& v = Take(key);
    if (!v.is_string()) Fail(key, "must be a string");
    return v.get<std::string>();
  }

  // Null for an absent optional value.
  const Json& Value(const char* key) { return Take(key); }

  // Label for a nested reader: "cars.json: row 2" with "Center" gives "cars.json: row 2.Center".
  std::string PathOf(const char* key) const { return path_ + "." + key; }

  // Every key of the object must have been taken.
  void Finish() const {
    // Looks at this object's own keys only; a nested object is covered when its own reader is
    // finished. Call it after the last read, or fields not yet read are reported as unknown.
    for (const auto& [key, value] : object_.items()) {
      if (!taken_.count(key)) Fail(key, "is not a field of this record");
    }
  }

  // Never returns, which lets the getters end in a call to it without a return value. An empty key
  // blames the object itself, leaving out the dot.
  [[noreturn]] void Fail(std::string_view key, std::string_view what) const {
    std::string where = path_;
    if (!key.empty()) where.append(".").append(key);
    throw TableSourceError(where + " " + std::string(what));
  }

 private:
  // A key holding null counts as present, so it passes here and is left to the caller's type
  // check. The returned reference points into the parsed document.
  const Json& Take(const char* key) {
    const auto it = object_.find(key);
    if (it == object_.end()) Fail(key, "is missing");
    taken_.insert(key);
    return *it;
  }

  // Not owned: the parsed document must outlive the reader and stay unchanged meanwhile.
  const Json& object_;
  std::string path_;
  std::set<std::string> taken_;
};

cfg::Color32Cfg ColorFrom(const Json& v, const std::string& path) {
  ObjectReader r(v, path);
  cfg::Color32Cfg c;
  c.R = r.Byte("R");
  c.G = r.Byte("G");
  c.B = r.Byte("B");
  c.A = r.Byte("A");
  r.Finish();
  return c;
}

// The three reads may run in any order, which can only affect which bad component is reported
// first.
engine::Vec3 VectorFrom(const Json& v, const std::string& path) {
  ObjectReader r(v, path);
  engine::Vec3 out(r.Float("X"), r.Float("Y"), r.Float("Z"));
  r.Finish();
  return out;
}

cfg::CarItem CarItemFrom(ObjectReader& r) {
  cfg::CarItem c;
  c.Id = r.Int("Id");
  c.CarName = r.String("CarName");
  c.CarModelImgName = r.String("CarModelImgName");
  c.RigidbodyMass = r.Float("RigidbodyMass");
  c.ColorCarBody = ColorFrom(r.Value("ColorCarBody"), r.PathOf("ColorCarBody"));
  c.OriginWheelRadius = r.Float("OriginWheelRadius");
  // The key is required even when there is no value: null leaves the field as the new record made
  // it, while a missing key is an error.
  const Json& fin = r.Value("TailFinOriginLocalPos");
  if (!fin.is_null()) c.TailFinOriginLocalPos = VectorFrom(fin, r.PathOf("TailFinOriginLocalPos"));
  c.TailFinMaxHeight = r.Float("TailFinMaxHeight");
  c.MaxMotorTorque = r.Float("MaxMotorTorque");
  c.MaxBrakeTorque = r.Float("MaxBrakeTorque");
  c.Gear1CarDrag = r.Float("Gear1CarDrag");
  c.Gear2CarDrag = r.Float("Gear2CarDrag");
  c.Gear3CarDrag = r.Float("Gear3CarDrag");
  c.Gear4CarDrag = r.Float("Gear4CarDrag");
  c.Gear5CarDrag = r.Float("Gear5CarDrag");
  c.GearRecerseCarDrag = r.Float("GearRecerseCarDrag");
  return c;
}

cfg::WheelItem WheelItemFrom(ObjectReader& r) {
  cfg::WheelItem w;
  w.Id = r.Int("Id");
  w.ModelResName = r.String("ModelResName");
  w.Mass = r.Float("Mass");
  w.Radius = r.Float("Radius");
  w.WheelDampingRateOnMove = r.Float("WheelDampingRateOnMove");
  w.WheelDampingRateOnIdle = r.Float("WheelDampingRateOnIdle");
  w.SuspensionDistance = r.Float("SuspensionDistance");
  w.ForceAppPointDistance = r.Float("ForceAppPointDistance");
  // Unlike the car's tail fin position, null is refused here, because the nested reader insists on
  // an object.
  w.Center = VectorFrom(r.Value("Center"), r.PathOf("Center"));
  w.SuspensionSpringSpring = r.Float("SuspensionSpringSpring");
  w.SuspensionSpringDamper = r.Float("SuspensionSpringDamper");
  w.SuspensionSpringTargetPos = r.Float("SuspensionSpringTargetPos");
  w.ForwardFrictionExtremumSlip = r.Float("ForwardFrictionExtremumSlip");
  w.ForwardFrictionExtremumValue = r.Float("ForwardFrictionExtremumValue");
  w.ForwardFrictionAsymptoteSlip = r.Float("ForwardFrictionAsymptoteSlip");
  w.ForwardFrictionAsymptoteValue = r.Float("ForwardFrictionAsymptoteValue");
  w.ForwardFrictionStiffness = r.Float("ForwardFrictionStiffness");
  w.SidewaysFrictionExtremumSlip = r.Float("SidewaysFrictionExtremumSlip");
  w.SidewaysFrictionExtremumValue = r.Float("SidewaysFrictionExtremumValue");
  w.SidewaysFrictionAsymptoteSlip = r.Float("SidewaysFrictionAsymptoteSlip");
  w.SidewaysFrictionAsymptoteValue = r.Float("SidewaysFrictionAsymptoteValue");
  w.SidewaysFrictionStiffness = r.Float("SidewaysFrictionStiffness");
  return w;
}

cfg::NavigationPassenger NavigationPassengerFrom(ObjectReader& r) {
  cfg::NavigationPassenger p;
  p.Id = r.Int("Id");
  p.PassengerName = r.String("PassengerName");
  // Two levels of nesting, each with its own reader and its own Finish; the row's Finish sees only
  // that "Reward" was taken.
  ObjectReader reward(r.Value("Reward"), r.PathOf("Reward"));
  ObjectReader currency(reward.Value("Currency"), reward.PathOf("Currency"));
  p.Reward.Currency.CurrencyType = static_cast<cfg::CurrencyType>(currency.Int("CurrencyType"));
  if (p.Reward.Currency.CurrencyType != cfg::CurrencyType::Gold) currency.Fail("CurrencyType", "must be 0 (Gold)");
  p.Reward.Currency.Count = currency.Int("Count");
  currency.Finish();
  reward.Finish();
  return p;
}

// `from` reads one record's fields and leaves the closing Finish on the row to this loop. An empty
// array gives an empty vector.
template <class TRecord, class TFrom>
std::vector<TRecord> RowsFrom(const std::string& jsonText, const std::string& sourceName, TFrom from) {
  Json doc;
  try {
    doc = engine::ParseJsonTextAs<Json>(jsonText);
  } catch (const engine::JsonTextError& e) {  // syntax errors, numbers beyond a float's range, too deep
    throw TableSourceError(sourceName + ": not valid JSON: " + e.what());
  }
  if (!doc.is_array()) throw TableSourceError(sourceName + ": must be an array of rows");
  std::vector<TRecord> rows;
  std::unordered_set<std::int32_t> ids;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    // Rows are counted from 0 in messages, so the third element is "row 2".
    ObjectReader r(doc[i], sourceName + ": row " + std::to_string(i));
    TRecord row = from(r);
    r.Finish();
    // Checked once the row is complete, so a bad field is reported ahead of a repeated id. With id
    // 7 in rows 0 and 2, row 2 is the one blamed.
    if (!ids.insert(row.Id).second) r.Fail("Id", "repeats the id " + std::to_string(row.Id) + " of an earlier row");
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

std::vector<cfg::CarItem> CarItemsFromJson(const std::string& jsonText, const std::string& sourceName) {
  return RowsFrom<cfg::CarItem>(jsonText, sourceName, CarItemFrom);
}

std::vector<cfg::WheelItem> WheelItemsFromJson(const std::string& jsonText, const std::string& sourceName) {
  return RowsFrom<cfg::WheelItem>(jsonText, sourceName, WheelItemFrom);
}

std::vector<cfg::NavigationPassenger> NavigationPassengersFromJson(const std::string& jsonText,
                                                                   const std::string& sourceName) {
  return RowsFrom<cfg::NavigationPassenger>(jsonText, sourceName, NavigationPassengerFrom);
}

}  // namespace tablewriter
