/*
 * Converts one car record to and from a plain run of values. Write puts out no field names, so
 * position alone tells the fields apart, and the constructor and Write have to keep exactly the
 * same order. ToString is a separate text form.
 */
#include "game/assets/config/CarItem.h"

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigByteWriter.h"
#include "game/assets/config/ConfigText.h"
#include "game/assets/config/ExternalTypeUtil.h"

namespace cfg {

namespace {
constexpr std::string_view kOwner = "CarItem";
}

// The reads are statements in the body, so their order here is the stream order. Leaving out one
// float would make each later field take its predecessor's value.
CarItem::CarItem(ConfigByteBuffer& buf) {
  Id = buf.ReadInt(kOwner, "Id");
  CarName = buf.ReadString(kOwner, "CarName");
  CarModelImgName = buf.ReadString(kOwner, "CarModelImgName");
  RigidbodyMass = buf.ReadFloat(kOwner, "RigidbodyMass");
  ColorCarBody = Color32Cfg(buf, "CarItem.ColorCarBody");
  OriginWheelRadius = buf.ReadFloat(kOwner, "OriginWheelRadius");
  // A bool precedes the optional position. When true, a vec3 follows; when false, the next value
  // is already TailFinMaxHeight, so reading the vector regardless would eat into the later fields.
  if (buf.ReadBool(kOwner, "TailFinOriginLocalPos")) {
    TailFinOriginLocalPos = ExternalTypeUtil::NewVector3(vec3(buf, "CarItem.TailFinOriginLocalPos"));
  }
  TailFinMaxHeight = buf.ReadFloat(kOwner, "TailFinMaxHeight");
  MaxMotorTorque = buf.ReadFloat(kOwner, "MaxMotorTorque");
  MaxBrakeTorque = buf.ReadFloat(kOwner, "MaxBrakeTorque");
  Gear1CarDrag = buf.ReadFloat(kOwner, "Gear1CarDrag");
  Gear2CarDrag = buf.ReadFloat(kOwner, "Gear2CarDrag");
  Gear3CarDrag = buf.ReadFloat(kOwner, "Gear3CarDrag");
  Gear4CarDrag = buf.ReadFloat(kOwner, "Gear4CarDrag");
  Gear5CarDrag = buf.ReadFloat(kOwner, "Gear5CarDrag");
  GearRecerseCarDrag = buf.ReadFloat(kOwner, "GearRecerseCarDrag");
}

void CarItem::Write(ConfigByteWriter& out) const {
  out.WriteInt(Id);
  out.WriteString(CarName);
  out.WriteString(CarModelImgName);
  out.WriteFloat(RigidbodyMass);
  ColorCarBody.Write(out);
  out.WriteFloat(OriginWheelRadius);
  // The flag is written in both cases, since the constructor always reads it. The vector itself
  // goes through cfg's vec3, the mirror of NewVector3 on reading.
  out.WriteBool(TailFinOriginLocalPos.has_value());
  if (TailFinOriginLocalPos) vec3(*TailFinOriginLocalPos).Write(out);
  out.WriteFloat(TailFinMaxHeight);
  out.WriteFloat(MaxMotorTorque);
  out.WriteFloat(MaxBrakeTorque);
  out.WriteFloat(Gear1CarDrag);
  out.WriteFloat(Gear2CarDrag);
  out.WriteFloat(Gear3CarDrag);
  out.WriteFloat(Gear4CarDrag);
  out.WriteFloat(Gear5CarDrag);
  out.WriteFloat(GearRecerseCarDrag);
}

std::string CarItem::ToString() const {
  // The labels do not all match the member names: RigidbodyMass prints as rigidbodyMass, while
  // MaxMotorTorque keeps its capital. A car with Id 1001 starts "{ id:1001,CarName:", an absent
  // position prints as null, and a comma stands before the closing brace.
  return "{ id:" + std::to_string(Id) + ",CarName:" + CarName + ",CarModelImgName:" + CarModelImgName +
         ",rigidbodyMass:" + FormatFloat(RigidbodyMass) + ",colorCarBody:" + ColorCarBody.ToString() +
         ",originWheelRadius:" + FormatFloat(OriginWheelRadius) + ",tailFinOriginLocalPos:" +
         (TailFinOriginLocalPos ? vec3(*TailFinOriginLocalPos).ToString() : std::string("null")) +
         ",tailFinMaxHeight:" + FormatFloat(TailFinMaxHeight) + ",MaxMotorTorque:" + FormatFloat(MaxMotorTorque) +
         ",MaxBrakeTorque:" + FormatFloat(MaxBrakeTorque) + ",Gear1CarDrag:" + FormatFloat(Gear1CarDrag) +
         ",Gear2CarDrag:" + FormatFloat(Gear2CarDrag) + ",Gear3CarDrag:" + FormatFloat(Gear3CarDrag) +
         ",Gear4CarDrag:" + FormatFloat(Gear4CarDrag) + ",Gear5CarDrag:" + FormatFloat(Gear5CarDrag) +
         ",GearRecerseCarDrag:" + FormatFloat(GearRecerseCarDrag) + ",}";
}

}  // namespace cfg
