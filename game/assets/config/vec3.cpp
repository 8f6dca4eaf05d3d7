#include "game/assets/config/vec3.h"

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigByteWriter.h"
#include "game/assets/config/ConfigText.h"

namespace cfg {

// Members are read in declaration order, which is the file order X, Y, Z.
vec3::vec3(ConfigByteBuffer& buf, std::string_view owner)
    : X(buf.ReadFloat(owner, "X")), Y(buf.ReadFloat(owner, "Y")), Z(buf.ReadFloat(owner, "Z")) {}

void vec3::Write(ConfigByteWriter& out) const {
  out.WriteFloat(X);
  out.WriteFloat(Y);
  out.WriteFloat(Z);
}

std::string vec3::ToString() const {
  return "{ x:" + FormatFloat(X) + ",y:" + FormatFloat(Y) + ",z:" + FormatFloat(Z) + ",}";
}

}  // namespace cfg
