/*
 * Converts the player's record to JSON and back, so that a damaged save loses little more than its
 * damaged values. Writing builds the whole document from one Data and swaps floats that are not
 * finite for defaults. Reading starts from a default Data and lets a FieldReader overwrite each
 * field whose stored value passes its checks; a field that fails stays at its default and is noted
 * in the DataRepair. The key names and the layout are spelled out separately in each direction, so
 * a change to one must be made in the other as well.
 */
#include "game/core/Data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

using nlohmann::json;

namespace {

constexpr const char* kDropped = "the entry is dropped";

// The latest date and time the record can hold (9999-12-31 23:59:59.9999999).
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

json ColorToJson(const cfg::Color32Cfg& c) { return json{{"R", c.R}, {"G", c.G}, {"B", c.B}, {"A", c.A}}; }

// A float field as stored: a finite value, or the field's default with a warning.
float Finite(float value, float fallback, const char* field) {
  // JSON has no NaN or infinity: the library would write null, which the next read would refuse as
  // not a number.
  if (std::isfinite(value)) return value;
  engine::Log::Warning(std::string("存档字段 ") + field + " 不是有限数，保存默认值");
  return fallback;
}

std::string Shown(const json& value) {
  std::string text = value.dump();
  // At most 40 bytes are shown, 37 of the text and three dots, so a large stored object cannot
  // flood a warning.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Reads one record field by field, noting each one that had to take its default.
class FieldReader {
 public:
  explicit FieldReader(DataRepair& repair) : repair_(repair) {}

  // The member `key` of `parent`; none (and a warning) when it is missing.
  const json* Member(const json& parent, const std::string& path, const char* key) {
    auto it = parent.find(key);
    if (it == parent.end()) {
      Missing(Join(path, key));
      return nullptr;
    }
    return &*it;
  }

  // A nested record: its object, or none when it is missing or not an object.
  const json* Object(const json& parent, const std::string& path, const char* key) {
    const json* v = Member(parent, path, key);
    if (v && !v->is_object()) {
      Replaced(Join(path, key), *v, "is not an object");
      return nullptr;
    }
    return v;
  }

  // `out` comes in holding the default and is written only when the value is taken, which is how a
  // failed field keeps its default; Bool and Int work the same way.
  void Float(const json& parent, const std::string& path, const char* key, float& out) {
    if (const json* v = Member(parent, path, key)) TakeFloat(*v, Join(path, key), out);
  }
  // A float that must lie within [low, high].
  void FloatIn(const json& parent, const std::string& path, const char* key, float& out, float low, float high) {
    const json* v = Member(parent, path, key);
    if (!v) return;
    // Taken into a copy first, so that a number outside the range never reaches `out`: a volume of
    // 1.5 is a good float but leaves the default 0.5 in place.
    float value = out;
    if (!TakeFloat(*v, Join(path, key), value)) return;
    if (value < low || value > high) {
      Replaced(Join(path, key), *v, "is outside its range");
      return;
    }
    out = value;
  }
  void Bool(const json& parent, const std::string& path, const char* key, bool& out) {
    const json* v = Member(parent, path, key);
    if (!v) return;
    if (v->is_boolean()) {
      out = v->get<bool>();
    } else {
      Replaced(Join(path, key), *v, "is not true or false");
    }
  }
  template <class T>
  void Int(const json& parent, const std::string& path, const char* key, T& out, std::int64_t low = std::numeric_limits<T>::min(),
           std::int64_t high = std::numeric_limits<T>::max()) {
    if (const json* v = Member(parent, path, key)) TakeInt(*v, Join(path, key), out, low, high);
  }

  bool TakeFloat(const json& v, const std::string& field, float& out) {
    if (!v.is_number()) return Replaced(field, v, "is not a number");
    const double d = v.get<double>();
    // Checked while still a double, since narrowing a value beyond the float range is undefined:
    // 1e39 is a finite double but exceeds the largest float, about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      return Replaced(field, v, "is outside the range of a float");
    out = static_cast<float>(d);
    return true;
  }

  template <class T>
  bool TakeInt(const json& v, const std::string& field, T& out, std::int64_t low = std::numeric_limits<T>::min(),
               std::int64_t high = std::numeric_limits<T>::max(), const char* outcome = "the default is used") {
    std::int64_t value = 0;
    // The library parses 5 as unsigned, -5 as signed and 5.0 as a float, and its is_number_integer
    // is also true for unsigned values, so the unsigned test comes first.
    if (v.is_number_unsigned()) {
      const std::uint64_t u = v.get<std::uint64_t>();
      // Compared as unsigned, because a value above the int64 maximum would turn negative in the
      // cast below.
      if (u > static_cast<std::uint64_t>(high)) return Replaced(field, v, "is outside its range", outcome);
      value = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
      value = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
      const double d = v.get<double>();
      if (!std::isfinite(d) || d != std::trunc(d)) return Replaced(field, v, "is not a whole number", outcome);
      // Compared as doubles before any conversion, so no value is converted out of range.
      if (d < static_cast<double>(low) || d >= static_cast<double>(high) + 1.0)
        return Replaced(field, v, "is outside its range", outcome);
      value = static_cast<std::int64_t>(d);
    } else {
      return Replaced(field, v, "is not a number", outcome);
    }
    // The exact check for all three kinds: it is the first one a signed value meets, and it
    // settles floats near limits beyond 2^53, such as tick counts, where the comparison as doubles
    // rounds.
    if (value < low || value > high) return Replaced(field, v, "is outside its range", outcome);
    out = static_cast<T>(value);
    return true;
  }

  // Always false, so a failed take can return it.
  bool Replaced(const std::string& field, const json& value, const char* why, const char* outcome = "the default is used") {
    std::string warning = field + " = " + Shown(value) + " " + why + ": " + outcome;
    repair_.warnings.push_back(warning);
    repair_.thrownAway.push_back(std::move(warning));
    // DataManager reads this flag to decide whether to keep a copy of the file and write the
    // mended record.
    repair_.replaced = true;
    return false;
  }
  // Leaves `replaced` alone: no stored value is lost, so a record that merely lacks fields is
  // neither copied nor rewritten on load.
  void Missing(const std::string& field) { repair_.warnings.push_back(field + " is missing: the default is used"); }

  static std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

 private:
  DataRepair& repair_;
};

// Each entry stands or falls alone: a bad key or colour is reported and dropped, and the rest of
// the dictionary is still read.
void ReadColors(FieldReader& r, const json& c, std::map<std::int32_t, cfg::Color32Cfg>& out) {
  const std::string path = "carData.carItemBodyColorDict";
  const json* dict = r.Object(c, "carData", "carItemBodyColorDict");
  if (!dict) return;
  for (auto it = dict->begin(); it != dict->end(); ++it) {
    const std::string field = path + "." + it.key();
    // The key is a car id written in decimal, nothing more.
    std::int32_t id = 0;
    std::size_t used = 0;
    bool keyOk = !it.key().empty();
    try {
      const long long parsed = std::stoll(it.key(), &used);
      // The whole key must be used up and fit 32 bits: "1001x" stops after 4 of 5 characters, and
      // "3000000000" parses as a long long but is too large for an id.
      keyOk = keyOk && used == it.key().size() && parsed >= std::numeric_limits<std::int32_t>::min() &&
              parsed <= std::numeric_limits<std::int32_t>::max();
      id = static_cast<std::int32_t>(parsed);
    } catch (const std::logic_error&) {
      keyOk = false;
    }
    if (!keyOk) {
      r.Replaced(field, it.value(), "is not under a car id", kDropped);
      continue;
    }
    if (!it.value().is_object()) {
      r.Replaced(field, it.value(), "is not a colour", kDropped);
      continue;
    }
    cfg::Color32Cfg color;
    bool ok = true;
    for (auto [key, byte] : {std::pair{"R", &color.R}, {"G", &color.G}, {"B", &color.B}, {"A", &color.A}}) {
      auto v = it.value().find(key);
      ok = v != it.value().end() ? r.TakeInt(*v, field + "." + key, *byte, 0, 255, kDropped)
                                 : r.Replaced(field, it.value(), (std::string("has no ") + key).c_str(), kDropped);
      // The first bad component ends the entry, so a colour yields one warning at most and is
      // never stored half read.
      if (!ok) break;
    }
    if (ok) out[id] = color;
  }
}

void ReadUnlocks(FieldReader& r, const json& c, std::vector<std::int32_t>& out) {
  const json* list = r.Member(c, "carData", "UnlockCarId");
  if (!list) return;
  if (!list->is_array()) {
    r.Replaced("carData.UnlockCarId", *list, "is not a list");
    return;
  }
  // A stored list replaces the default one whole instead of adding to it: [1001, "x", 1003] gives
  // 1001 and 1003, and an empty list stays empty.
  std::vector<std::int32_t> ids;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::int32_t id = 0;
    if (r.TakeInt((*list)[i], "carData.UnlockCarId[" + std::to_string(i) + "]", id, std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::max(), kDropped))
      ids.push_back(id);
  }
  out = std::move(ids);
}

}  // namespace

json DataToJson(const Data& d) {
  const Data fallback;
  // Made an object explicitly: with no colours a default json would be stored as null, and the
  // reader would report it as not an object.
  json colors = json::object();
  for (const auto& [id, color] : d.carData.carItemBodyColorDict) colors[std::to_string(id)] = ColorToJson(color);
  const auto& pos = d.outCameraPos;
  const auto& defPos = fallback.outCameraPos;
  const auto& rot = d.outCameraRotate;
  const auto& defRot = fallback.outCameraRotate;
  const auto& phone = d.phoneUIData;
  const auto& defPhone = fallback.phoneUIData;
  // The phone's position becomes a list of two numbers while the camera's vectors become objects,
  // because the library turns a braced list into an object only when each element is a pair led by
  // a string.
  return json{
      {"beiJIngVolume", Finite(d.beiJIngVolume, fallback.beiJIngVolume, "beiJIngVolume")},
      {"yinXiaoVolume", Finite(d.yinXiaoVolume, fallback.yinXiaoVolume, "yinXiaoVolume")},
      {"dragScreenValue", Finite(d.dragScreenValue, fallback.dragScreenValue, "dragScreenValue")},
      {"outCameraPos",
       {{"x", Finite(pos.x, defPos.x, "outCameraPos.x")},
        {"y", Finite(pos.y, defPos.y, "outCameraPos.y")},
        {"z", Finite(pos.z, defPos.z, "outCameraPos.z")}}},
      {"outCameraRotate",
       {{"x", Finite(rot.x, defRot.x, "outCameraRotate.x")},
        {"y", Finite(rot.y, defRot.y, "outCameraRotate.y")},
        {"z", Finite(rot.z, defRot.z, "outCameraRotate.z")},
        {"w", Finite(rot.w, defRot.w, "outCameraRotate.w")}}},
      {"isHideMirro", d.isHideMirro},
      {"isFps", d.isFps},
      {"carData",
       {{"currentCarItemId", d.carData.currentCarItemId},
        {"currentCarWheelItemId", d.carData.currentCarWheelItemId},
        {"carItemBodyColorDict", colors},
        {"UnlockCarId", d.carData.UnlockCarId}}},
      {"phoneUIData",
       {{"position",
         {Finite(phone.position.x, defPhone.position.x, "phoneUIData.position.x"),
          Finite(phone.position.y, defPhone.position.y, "phoneUIData.position.y")}},
        {"scale", Finite(phone.scale, defPhone.scale, "phoneUIData.scale")}}},
      {"Gold", d.Gold},
      {"RemoveAdShowCount", d.RemoveAdShowCount},
      {"isRemoveAD", d.isRemoveAD},
      {"StartRemevADTime", d.StartRemevADTime.ticks},
  };
}

Data DataFromJson(const json& j, DataRepair* repair, DateTime now) {
  if (!j.is_object()) throw std::runtime_error("the record is not an object");
  DataRepair ignored;
  // The reader needs a place to report to, so a caller that passes no `repair` gets a local one
  // that is discarded on return.
  FieldReader r(repair ? *repair : ignored);
  Data d;
  r.FloatIn(j, "", "beiJIngVolume", d.beiJIngVolume, 0.0f, 1.0f);
  r.FloatIn(j, "", "yinXiaoVolume", d.yinXiaoVolume, 0.0f, 1.0f);
  r.Float(j, "", "dragScreenValue", d.dragScreenValue);
  if (const json* p = r.Object(j, "", "outCameraPos")) {
    r.Float(*p, "outCameraPos", "x", d.outCameraPos.x);
    r.Float(*p, "outCameraPos", "y", d.outCameraPos.y);
    r.Float(*p, "outCameraPos", "z", d.outCameraPos.z);
  }
  if (const json* q = r.Object(j, "", "outCameraRotate")) {
    r.Float(*q, "outCameraRotate", "x", d.outCameraRotate.x);
    r.Float(*q, "outCameraRotate", "y", d.outCameraRotate.y);
    r.Float(*q, "outCameraRotate", "z", d.outCameraRotate.z);
    r.Float(*q, "outCameraRotate", "w", d.outCameraRotate.w);
  }
  r.Bool(j, "", "isHideMirro", d.isHideMirro);
  r.Bool(j, "", "isFps", d.isFps);
  if (const json* c = r.Object(j, "", "carData")) {
    r.Int(*c, "carData", "currentCarItemId", d.carData.currentCarItemId);
    r.Int(*c, "carData", "currentCarWheelItemId", d.carData.currentCarWheelItemId);
    ReadColors(r, *c, d.carData.carItemBodyColorDict);
    ReadUnlocks(r, *c, d.carData.UnlockCarId);
  }
  if (const json* p = r.Object(j, "", "phoneUIData")) {
    if (const json* v = r.Member(*p, "phoneUIData", "position")) {
      // Both coordinates are taken or neither: with [10, "a"] the 10 goes only into this copy, and
      // the phone keeps its default position.
      engine::Vec2 position = d.phoneUIData.position;
      if (!v->is_array() || v->size() != 2) {
        r.Replaced("phoneUIData.position", *v, "is not a list of two numbers");
      } else if (r.TakeFloat((*v)[0], "phoneUIData.position[0]", position.x) &&
                 r.TakeFloat((*v)[1], "phoneUIData.position[1]", position.y)) {
        d.phoneUIData.position = position;
      }
    }
    r.FloatIn(*p, "phoneUIData", "scale", d.phoneUIData.scale, PhoneUIData::minScale, PhoneUIData::maxScale);
  }
  // Gold is only ever added to, or spent down to 0.
  r.Int(j, "", "Gold", d.Gold, 0);
  r.Int(j, "", "RemoveAdShowCount", d.RemoveAdShowCount, 0, Data::removeAdShowCountMax);
  r.Bool(j, "", "isRemoveAD", d.isRemoveAD);
  // A start later than now would stretch the ad-free period by as much.
  const std::int64_t latestStart =
      std::min(kMaxTicks, now.AddSeconds(Data::adFreeStartToleranceSeconds).ticks);
  // With the clock at 12:00 a start up to 13:00 the same day is kept, and a later or negative one
  // falls back to MinValue.
  r.Int(j, "", "StartRemevADTime", d.StartRemevADTime.ticks, 0, latestStart);
  return d;
}
