/*
 * Reads and writes a colour as four raw bytes in the order R, G, B, A. The constructor takes them
 * from the buffer's cursor and Write appends them in that same order, so a change to one must be
 * mirrored in the other.
 */
#include "game/core/Color32Cfg.h"

#include "game/assets/config/ConfigByteBuffer.h"
#include "game/assets/config/ConfigByteWriter.h"

namespace cfg {

// Members are initialised in the order the class declares them, not the order listed here, so the
// declaration has to stay R, G, B, A for the bytes to land correctly.
Color32Cfg::Color32Cfg(ConfigByteBuffer& buf, std::string_view owner)
    : R(buf.ReadByte(owner, "R")), G(buf.ReadByte(owner, "G")), B(buf.ReadByte(owner, "B")), A(buf.ReadByte(owner, "A")) {}

Color32Cfg Color32Cfg::DeserializeColor32Cfg(ConfigByteBuffer& buf, std::string_view owner) { return Color32Cfg(buf, owner); }

void Color32Cfg::Write(ConfigByteWriter& out) const {
  out.WriteByte(R);
  out.WriteByte(G);
  out.WriteByte(B);
  out.WriteByte(A);
}

std::string Color32Cfg::ToString() const {
  return "{ r:" + std::to_string(R) + ",g:" + std::to_string(G) + ",b:" + std::to_string(B) + ",a:" + std::to_string(A) +
         ",}";
}

}  // namespace cfg
