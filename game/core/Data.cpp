#include "game/core/Data.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

json ColorToJson(const cfg::Color32Cfg& c) { return json{{"R", c.R}, {"G", c.G}, {"B", c.B}, {"A", c.A}}; }

std::uint8_t Byte(const json& j, const char* key) {
  const int v = j.at(key).get<int>();
  if (v < 0 || v > 255) throw std::runtime_error(std::string("colour component ") + key + " out of range");
  return static_cast<std::uint8_t>(v);
}

cfg::Color32Cfg ColorFromJson(const json& j) { return {Byte(j, "R"), Byte(j, "G"), Byte(j, "B"), Byte(j, "A")}; }

template <class T>
void Take(const json& j, const char* key, T& out) {
  if (j.contains(key)) out = j.at(key).get<T>();
}

}  // namespace

json DataToJson(const Data& d) {
  json colors = json::object();
  for (const auto& [id, color] : d.carData.carItemBodyColorDict) colors[std::to_string(id)] = ColorToJson(color);
  return json{
      {"beiJIngVolume", d.beiJIngVolume},
      {"yinXiaoVolume", d.yinXiaoVolume},
      {"dragScreenValue", d.dragScreenValue},
      {"outCameraPos", {{"x", d.outCameraPos.x}, {"y", d.outCameraPos.y}, {"z", d.outCameraPos.z}}},
      {"outCameraRotate", {{"x", d.outCameraRotate.x}, {"y", d.outCameraRotate.y}, {"z", d.outCameraRotate.z}, {"w", d.outCameraRotate.w}}},
      {"isHideMirro", d.isHideMirro},
      {"isFps", d.isFps},
      {"carData",
       {{"currentCarItemId", d.carData.currentCarItemId},
        {"currentCarWheelItemId", d.carData.currentCarWheelItemId},
        {"carItemBodyColorDict", colors},
        {"UnlockCarId", d.carData.UnlockCarId}}},
      {"phoneUIData", {{"position", {d.phoneUIData.position.x, d.phoneUIData.position.y}}, {"scale", d.phoneUIData.scale}}},
      {"Gold", d.Gold},
      {"RemoveAdShowCount", d.RemoveAdShowCount},
      {"isRemoveAD", d.isRemoveAD},
      {"StartRemevADTime", d.StartRemevADTime.ticks},
  };
}

Data DataFromJson(const json& j) {
  if (!j.is_object()) throw std::runtime_error("the record is not an object");
  Data d;
  try {
    Take(j, "beiJIngVolume", d.beiJIngVolume);
    Take(j, "yinXiaoVolume", d.yinXiaoVolume);
    Take(j, "dragScreenValue", d.dragScreenValue);
    if (j.contains("outCameraPos")) {
      const json& p = j.at("outCameraPos");
      Take(p, "x", d.outCameraPos.x);
      Take(p, "y", d.outCameraPos.y);
      Take(p, "z", d.outCameraPos.z);
    }
    if (j.contains("outCameraRotate")) {
      const json& r = j.at("outCameraRotate");
      Take(r, "x", d.outCameraRotate.x);
      Take(r, "y", d.outCameraRotate.y);
      Take(r, "z", d.outCameraRotate.z);
      Take(r, "w", d.outCameraRotate.w);
    }
    Take(j, "isHideMirro", d.isHideMirro);
    Take(j, "isFps", d.isFps);
    if (j.contains("carData")) {
      const json& c = j.at("carData");
      Take(c, "currentCarItemId", d.carData.currentCarItemId);
      Take(c, "currentCarWheelItemId", d.carData.currentCarWheelItemId);
      if (c.contains("carItemBodyColorDict")) {
        d.carData.carItemBodyColorDict.clear();
        for (auto it = c.at("carItemBodyColorDict").begin(); it != c.at("carItemBodyColorDict").end(); ++it) {
          std::size_t used = 0;
          const int id = std::stoi(it.key(), &used);
          if (used != it.key().size()) throw std::runtime_error("colour key '" + it.key() + "' is not a car id");
          d.carData.carItemBodyColorDict[id] = ColorFromJson(it.value());
        }
      }
      Take(c, "UnlockCarId", d.carData.UnlockCarId);
    }
    if (j.contains("phoneUIData")) {
      const json& p = j.at("phoneUIData");
      if (p.contains("position")) {
        const auto v = p.at("position").get<std::vector<float>>();
        if (v.size() != 2) throw std::runtime_error("phone position needs two numbers");
        d.phoneUIData.position = {v[0], v[1]};
      }
      Take(p, "scale", d.phoneUIData.scale);
    }
    Take(j, "Gold", d.Gold);
    Take(j, "RemoveAdShowCount", d.RemoveAdShowCount);
    Take(j, "isRemoveAD", d.isRemoveAD);
    Take(j, "StartRemevADTime", d.StartRemevADTime.ticks);
  } catch (const json::exception& e) {
    throw std::runtime_error(std::string("a field has the wrong kind: ") + e.what());
  } catch (const std::logic_error& e) {  // stoi
    throw std::runtime_error(std::string("a colour key is not a car id: ") + e.what());
  }
  return d;
}
