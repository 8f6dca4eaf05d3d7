#pragma once
// The player's saved record, stored whole under the save-store key "Data".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "game/core/Color32Cfg.h"
#include "game/core/DateTime.h"

// Local position of the outside camera.
struct outCameraPos {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  outCameraPos() = default;
  explicit outCameraPos(const engine::Vec3& v) { setPos(v); }
  void setPos(const engine::Vec3& v) { x = v.x, y = v.y, z = v.z; }
  engine::Vec3 getPos() const { return {x, y, z}; }
  friend bool operator==(const outCameraPos&, const outCameraPos&) = default;
};

// Local rotation of the outside camera, as quaternion components.
struct outCameraRotate {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
  outCameraRotate() = default;
  explicit outCameraRotate(const engine::Quat& q) { setRotate(q); }
  void setRotate(const engine::Quat& q) { x = q.x, y = q.y, z = q.z, w = q.w; }
  engine::Quat getRotate() const { return engine::Quat(w, x, y, z); }
  friend bool operator==(const outCameraRotate&, const outCameraRotate&) = default;
};

struct CarData {
  std::int32_t currentCarItemId = 1001;
  std::int32_t currentCarWheelItemId = 1002;
  std::map<std::int32_t, cfg::Color32Cfg> carItemBodyColorDict;
  std::vector<std::int32_t> UnlockCarId{1001};
  friend bool operator==(const CarData&, const CarData&) = default;
};

struct PhoneUIData {
  // The sizes the phone can be resized to; a stored scale outside them is not used.
  static constexpr float minScale = 0.4f;
  static constexpr float maxScale = 2.6f;

  engine::Vec2 position{0.0f, 0.0f};
  float scale = 1.79f;
  friend bool operator==(const PhoneUIData&, const PhoneUIData&) = default;
};

struct Data {
  // The rewarded videos that start the ad-free period: the count never goes past it.
  static constexpr std::int32_t removeAdShowCountMax = 5;
  // How far past the local clock a stored start of the ad-free period may lie: the local clock
  // goes back by an hour when daylight saving ends.
  static constexpr double adFreeStartToleranceSeconds = 3600.0;

  float beiJIngVolume = 0.5f;
  float yinXiaoVolume = 0.5f;
  float dragScreenValue = 2.0f;
  ::outCameraPos outCameraPos{engine::Vec3(0.0f, 4.03f, -4.67f)};
  // 32.8 degrees about the x axis.
  ::outCameraRotate outCameraRotate{engine::EulerToQuat({32.8f, 0.0f, 0.0f})};
  bool isHideMirro = false;
  bool isFps = true;
  CarData carData;
  PhoneUIData phoneUIData;
  std::int32_t Gold = 0;
  std::int32_t RemoveAdShowCount = 0;
  bool isRemoveAD = false;
  DateTime StartRemevADTime = DateTime::MinValue();
  friend bool operator==(const Data&, const Data&) = default;
};

// What reading a stored record had to put right, one line per field.
struct DataRepair {
  std::vector<std::string> warnings;  // every field that took its default, and why
  std::vector<std::string> thrownAway;  // the warnings of the stored values that were not used
  bool replaced = false;              // a stored value was thrown away (not merely missing)
};

// The stored form. Writing never stores a number that is not finite (the field's default
// goes instead). Reading goes field by field: a field that is missing, of the wrong kind or
// outside its range takes its default and is reported in `repair`; every other field is kept,
// and unknown fields are ignored. Only a document that is not an object throws. The ranges:
// volumes 0 to 1, the phone's scale within its limits, counts from 0 to what play can reach,
// and a start of the ad-free period no later than `now` (the local clock) plus the tolerance.
nlohmann::json DataToJson(const Data& data);
Data DataFromJson(const nlohmann::json& json, DataRepair* repair = nullptr, DateTime now = DateTime::Now());
