/*
 * Reads, writes and prints one wheel record: an Id, a model name, then floats with the Center
 * vector among them. The constructor and Write must list the fields in the same order, because the
 * file holds no field names or tags. Center is held as an engine vector and goes through the table
 * type vec3 whenever it is read, written or printed.
 */
#include "game/assets/config/WheelItem.h"

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigByteWriter.h"
#include "game/assets/config/ConfigText.h"
#include "game/assets/config/ExternalTypeUtil.h"

namespace cfg {

namespace {
constexpr std::string_view kOwner = "WheelItem";
}

// Fields are assigned in the body, so the statements, not the declaration order in the class, set
// the read order. If a read throws, no record results and the table being built is abandoned.
// Swapping two float reads would raise no error, as every float takes four bytes; the values would
// just land in the wrong fields.
WheelItem::WheelItem(ConfigByteBuffer& buf) {
  Id = buf.ReadInt(kOwner, "Id");
  ModelResName = buf.ReadString(kOwner, "ModelResName");
  Mass = buf.ReadFloat(kOwner, "Mass");
  Radius = buf.ReadFloat(kOwner, "Radius");
  WheelDampingRateOnMove = buf.ReadFloat(kOwner, "WheelDampingRateOnMove");
  WheelDampingRateOnIdle = buf.ReadFloat(kOwner, "WheelDampingRateOnIdle");
  SuspensionDistance = buf.ReadFloat(kOwner, "SuspensionDistance");
  ForceAppPointDistance = buf.ReadFloat(kOwner, "ForceAppPointDistance");
  // The owner path is spelled out in full so that an error inside the vector names it as part of
  // WheelItem. The vector sits between ForceAppPointDistance and the suspension spring values, and
  // the reads after it rely on the cursor it leaves.
  Center = ExternalTypeUtil::NewVector3(vec3(buf, "WheelItem.Center"));
  SuspensionSpringSpring = buf.ReadFloat(kOwner, "SuspensionSpringSpring");
  SuspensionSpringDamper = buf.ReadFloat(kOwner, "SuspensionSpringDamper");
  SuspensionSpringTargetPos = buf.ReadFloat(kOwner, "SuspensionSpringTargetPos");
  ForwardFrictionExtremumSlip = buf.ReadFloat(kOwner, "ForwardFrictionExtremumSlip");
  ForwardFrictionExtremumValue = buf.ReadFloat(kOwner, "ForwardFrictionExtremumValue");
  ForwardFrictionAsymptoteSlip = buf.ReadFloat(kOwner, "ForwardFrictionAsymptoteSlip");
  ForwardFrictionAsymptoteValue = buf.ReadFloat(kOwner, "ForwardFrictionAsymptoteValue");
  ForwardFrictionStiffness = buf.ReadFloat(kOwner, "ForwardFrictionStiffness");
  SidewaysFrictionExtremumSlip = buf.ReadFloat(kOwner, "SidewaysFrictionExtremumSlip");
  SidewaysFrictionExtremumValue = buf.ReadFloat(kOwner, "SidewaysFrictionExtremumValue");
  SidewaysFrictionAsymptoteSlip = buf.ReadFloat(kOwner, "SidewaysFrictionAsymptoteSlip");
  SidewaysFrictionAsymptoteValue = buf.ReadFloat(kOwner, "SidewaysFrictionAsymptoteValue");
  SidewaysFrictionStiffness = buf.ReadFloat(kOwner, "SidewaysFrictionStiffness");
}

void WheelItem::Write(ConfigByteWriter& out) const {
  out.WriteInt(Id);
  out.WriteString(ModelResName);
  // The braced list copies the floats and is walked from left to right, so its order is the file
  // order. A new field has to go at the same place here and in the constructor.
  for (const float v : {Mass, Radius, WheelDampingRateOnMove, WheelDampingRateOnIdle, SuspensionDistance,
                        ForceAppPointDistance}) {
    out.WriteFloat(v);
  }
  // Splits the float run in two, because the constructor reads Center at this point.
  vec3(Center).Write(out);
  // Carries on with the spring values, then forward friction, then sideways friction, each
  // friction group as extremum slip and value, asymptote slip and value, and stiffness.
  for (const float v : {SuspensionSpringSpring, SuspensionSpringDamper, SuspensionSpringTargetPos,
                        ForwardFrictionExtremumSlip, ForwardFrictionExtremumValue, ForwardFrictionAsymptoteSlip,
                        ForwardFrictionAsymptoteValue, ForwardFrictionStiffness, SidewaysFrictionExtremumSlip,
                        SidewaysFrictionExtremumValue, SidewaysFrictionAsymptoteSlip, SidewaysFrictionAsymptoteValue,
                        SidewaysFrictionStiffness}) {
    out.WriteFloat(v);
  }
}

// Lists the fields in file order, so the text can be compared with the stored record; a wheel of
// mass 20 starts like "{ id:1,ModelResName:name,Mass:20".
std::string WheelItem::ToString() const {
  std::string s = "{ id:" + std::to_string(Id) + ",ModelResName:" + ModelResName;
  // Puts the comma before each entry, which is why the Id and name above are written without a
  // trailing one. FormatFloat keeps the text short yet exact, where std::to_string would print a
  // fixed six decimals.
  auto add = [&s](const char* key, float v) { s.append(",").append(key).append(":").append(FormatFloat(v)); };
  add("Mass", Mass);
  add("Radius", Radius);
  add("WheelDampingRateOnMove", WheelDampingRateOnMove);
  add("WheelDampingRateOnIdle", WheelDampingRateOnIdle);
  add("SuspensionDistance", SuspensionDistance);
  add("ForceAppPointDistance", ForceAppPointDistance);
  // Added by hand, since the helper accepts only floats.
  s.append(",Center:").append(vec3(Center).ToString());
  add("SuspensionSpringSpring", SuspensionSpringSpring);
  add("SuspensionSpringDamper", SuspensionSpringDamper);
  add("SuspensionSpringTargetPos", SuspensionSpringTargetPos);
  add("ForwardFrictionExtremumSlip", ForwardFrictionExtremumSlip);
  add("ForwardFrictionExtremumValue", ForwardFrictionExtremumValue);
  add("ForwardFrictionAsymptoteSlip", ForwardFrictionAsymptoteSlip);
  add("ForwardFrictionAsymptoteValue", ForwardFrictionAsymptoteValue);
  add("ForwardFrictionStiffness", ForwardFrictionStiffness);
  add("SidewaysFrictionExtremumSlip", SidewaysFrictionExtremumSlip);
  add("SidewaysFrictionExtremumValue", SidewaysFrictionExtremumValue);
  add("SidewaysFrictionAsymptoteSlip", SidewaysFrictionAsymptoteSlip);
  add("SidewaysFrictionAsymptoteValue", SidewaysFrictionAsymptoteValue);
  add("SidewaysFrictionStiffness", SidewaysFrictionStiffness);
  // The comma before the brace is part of the records' text form.
  s.append(",}");
  return s;
}

}  // namespace cfg
