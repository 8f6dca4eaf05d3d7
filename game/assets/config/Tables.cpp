/*
 * Loads the car, wheel and passenger tables in that order, either through a loader or from ready
 * buffers, and then runs ResolveRef over them. An exception from any step leaves the constructor,
 * and the tables already built are destroyed.
 */
#include "game/assets/config/Tables.h"

#include <utility>

namespace cfg {

namespace {

// The loader gets the bare name, while the buffer gets the label with ".bytes" for its errors.
ConfigByteBuffer Fetch(const Tables::Loader& loader, std::string_view fileName) {
  return ConfigByteBuffer(loader(std::string(fileName)), Tables::FileLabel(fileName));
}

// Takes the buffer by value, so the file's bytes are freed once its table is built. The table
// constructor needs an lvalue to move the cursor, which the parameter provides.
template <class TTable>
TTable ReadTable(ConfigByteBuffer buf) {
  return TTable(buf);
}

}  // namespace

std::string Tables::FileLabel(std::string_view fileName) { return std::string(fileName) + ".bytes"; }

// Each file is fetched only after the one before it has been read, as the boot reads them.
Tables::Tables(const Loader& loader)
    : lbCarItem_(ReadTable<LB_CarItem>(Fetch(loader, LB_CarItem::kFileName))),
      lbWheelItem_(ReadTable<LB_WheelItem>(Fetch(loader, LB_WheelItem::kFileName))),
      lbNavigationPassenger_(ReadTable<LB_NavigationPassenger>(Fetch(loader, LB_NavigationPassenger::kFileName))) {
  // Runs in the body, when all three members are complete, because it passes *this to their
  // records.
  ResolveRef();
}

Tables::Tables(ConfigByteBuffer carItems, ConfigByteBuffer wheelItems, ConfigByteBuffer navigationPassengers)
    : lbCarItem_(ReadTable<LB_CarItem>(std::move(carItems))),
      lbWheelItem_(ReadTable<LB_WheelItem>(std::move(wheelItems))),
      lbNavigationPassenger_(ReadTable<LB_NavigationPassenger>(std::move(navigationPassengers))) {
  ResolveRef();
}

void Tables::ResolveRef() const {
  lbCarItem_.ResolveRef(*this);
  lbWheelItem_.ResolveRef(*this);
  lbNavigationPassenger_.ResolveRef(*this);
}

}  // namespace cfg
