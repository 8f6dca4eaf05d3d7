/*
 * Turns configuration rows into single-line JSON objects with a fixed key order. Each RowJson
 * chains ObjectText calls, one per field; nested objects are rendered to text first and inserted
 * as they are. Keys and strings pass through JsonString, which escapes them and replaces broken
 * UTF-8, so odd bytes in a row cannot break the output.
 */
#include "tools/tabledump/RowJson.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "game/assets/config/ConfigText.h"

namespace tabledump {

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  // Where plain char is signed, bytes from 0x80 up would be negative and fail the range tests
  // below.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n = 0;
  std::uint32_t min = 0;
  std::uint32_t cp = 0;
  if (c < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, and F5 upwards would exceed the Unicode range, so
  // none of them is accepted as a lead byte.
  if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1Fu; min = 0x80; }
  else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0Fu; min = 0x800; }
  else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07u; min = 0x10000; }
  else return 0;
  if (s.size() - i < n) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0u) != 0x80u) return 0;
    // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D and returns 3.
    cp = (cp << 6) | (b(i + k) & 0x3Fu);
  }
  // `min` rejects overlong forms, such as E0 80 80, which decodes to 0. Surrogates and values past
  // 10FFFF are not valid UTF-8 either.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Builds one JSON object, key by key, in the order the fields are added.
class ObjectText {
 public:
  // Inserts `json` unchecked, so it must already be a complete JSON value. The first field opens
  // the brace and later ones add a comma; a repeated key would simply appear twice.
  ObjectText& Raw(const char* key, const std::string& json) {
    text_.append(first_ ? "{" : ",").append(JsonString(key)).append(":").append(json);
    first_ = false;
    return *this;
  }
  ObjectText& Int(const char* key, std::int64_t v) { return Raw(key, std::to_string(v)); }
  ObjectText& Float(const char* key, float v) {
    // JSON has no number for NaN or infinity, so those are written as quoted strings and the
    // document stays parseable.
    return Raw(key, std::isfinite(v) ? cfg::FormatFloat(v) : JsonString(cfg::FormatFloat(v)));
  }
  ObjectText& String(const char* key, std::string_view v) { return Raw(key, JsonString(v)); }
  // The closing brace goes only into the returned copy. With no fields the opening brace was never
  // written, hence the separate case.
  std::string Done() { return first_ ? "{}" : text_ + "}"; }

 private:
  std::string text_;
  bool first_ = true;
};

std::string VectorJson(const engine::Vec3& v) {
  // The temporary lives until the end of the full expression, so chaining by reference works, and
  // Done returns a string of its own.
  return ObjectText().Float("X", v.x).Float("Y", v.y).Float("Z", v.z).Done();
}

std::string ColorJson(const cfg::Color32Cfg& c) {
  return ObjectText().Int("R", c.R).Int("G", c.G).Int("B", c.B).Int("A", c.A).Done();
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
      ++i;
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out.append(escape);
      ++i;
    } else if (const std::size_t n = Utf8Length(text, i); n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // Writes U+FFFD for one bad byte and moves on by just that byte, so a valid character right
      // after it is still kept.
      out.append("\xEF\xBF\xBD");
      ++i;
    }
  }
  out.push_back('"');
  return out;
}

// Keys repeat the field names exactly as spelled in the row. An unset TailFinOriginLocalPos is
// written as null, so the key is present in every row.
std::string RowJson(const cfg::CarItem& row) {
  return ObjectText()
      .Int("Id", row.Id)
      .String("CarName", row.CarName)
      .String("CarModelImgName", row.CarModelImgName)
      .Float("RigidbodyMass", row.RigidbodyMass)
      .Raw("ColorCarBody", ColorJson(row.ColorCarBody))
      .Float("OriginWheelRadius", row.OriginWheelRadius)
      .Raw("TailFinOriginLocalPos", row.TailFinOriginLocalPos ? VectorJson(*row.TailFinOriginLocalPos) : "null")
      .Float("TailFinMaxHeight", row.TailFinMaxHeight)
      .Float("MaxMotorTorque", row.MaxMotorTorque)
      .Float("MaxBrakeTorque", row.MaxBrakeTorque)
      .Float("Gear1CarDrag", row.Gear1CarDrag)
      .Float("Gear2CarDrag", row.Gear2CarDrag)
      .Float("Gear3CarDrag", row.Gear3CarDrag)
      .Float("Gear4CarDrag", row.Gear4CarDrag)
      .Float("Gear5CarDrag", row.Gear5CarDrag)
      .Float("GearRecerseCarDrag", row.GearRecerseCarDrag)
      .Done();
}

// Center is dereferenced nowhere and has no null case, so it comes out as an object with X, Y and
// Z every time.
std::string RowJson(const cfg::WheelItem& row) {
  return ObjectText()
      .Int("Id", row.Id)
      .String("ModelResName", row.ModelResName)
      .Float("Mass", row.Mass)
      .Float("Radius", row.Radius)
      .Float("WheelDampingRateOnMove", row.WheelDampingRateOnMove)
      .Float("WheelDampingRateOnIdle", row.WheelDampingRateOnIdle)
      .Float("SuspensionDistance", row.SuspensionDistance)
      .Float("ForceAppPointDistance", row.ForceAppPointDistance)
      .Raw("Center", VectorJson(row.Center))
      .Float("SuspensionSpringSpring", row.SuspensionSpringSpring)
      .Float("SuspensionSpringDamper", row.SuspensionSpringDamper)
      .Float("SuspensionSpringTargetPos", row.SuspensionSpringTargetPos)
      .Float("ForwardFrictionExtremumSlip", row.ForwardFrictionExtremumSlip)
      .Float("ForwardFrictionExtremumValue", row.ForwardFrictionExtremumValue)
      .Float("ForwardFrictionAsymptoteSlip", row.ForwardFrictionAsymptoteSlip)
      .Float("ForwardFrictionAsymptoteValue", row.ForwardFrictionAsymptoteValue)
      .Float("ForwardFrictionStiffness", row.ForwardFrictionStiffness)
      .Float("SidewaysFrictionExtremumSlip", row.SidewaysFrictionExtremumSlip)
      .Float("SidewaysFrictionExtremumValue", row.SidewaysFrictionExtremumValue)
      .Float("SidewaysFrictionAsymptoteSlip", row.SidewaysFrictionAsymptoteSlip)
      .Float("SidewaysFrictionAsymptoteValue", row.SidewaysFrictionAsymptoteValue)
      .Float("SidewaysFrictionStiffness", row.SidewaysFrictionStiffness)
      .Done();
}

std::string RowJson(const cfg::NavigationPassenger& row) {
  // The reward is built from the inside out, giving
  // "Reward":{"Currency":{"CurrencyType":1,"Count":5}} for a type of 1 and a count of 5. The type
  // is written as its number, not as a name.
  const cfg::Currency& currency = row.Reward.Currency;
  const std::string currencyJson =
      ObjectText().Int("CurrencyType", static_cast<std::int32_t>(currency.CurrencyType)).Int("Count", currency.Count).Done();
  return ObjectText()
      .Int("Id", row.Id)
      .String("PassengerName", row.PassengerName)
      .Raw("Reward", ObjectText().Raw("Currency", currencyJson).Done())
      .Done();
}

}  // namespace tabledump
