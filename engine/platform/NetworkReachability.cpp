/*
 * Answers from the first source that has a say: an installed probe, then the "network" setting,
 * then a scan of the machine's interfaces.
 */
#include "engine/platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/store/Settings.h"

namespace engine {
namespace {
std::function<Reachability()> gProbe;

Reachability ProbeInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return Reachability::NotReachable;
  Reachability result = Reachability::NotReachable;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // An interface may be listed without an address, so the null test must precede the read of
    // sa_family.
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    const int family = a->ifa_addr->sa_family;
    if (family == AF_INET || family == AF_INET6) {
      result = Reachability::ViaLocalAreaNetwork;
      break;
    }
  }
  // The break above leaves only the loop, so the list is freed on both outcomes.
  freeifaddrs(list);
  return result;
}
}  // namespace

Reachability NetworkReachability::Current() {
  if (gProbe) return gProbe();
  // Any other value of the setting falls through to the scan.
  if (auto forced = Settings::Get("network")) {
    if (*forced == "off" || *forced == "0" || *forced == "false") return Reachability::NotReachable;
    if (*forced == "on" || *forced == "1" || *forced == "true") return Reachability::ViaLocalAreaNetwork;
  }
  return ProbeInterfaces();
}

void NetworkReachability::SetProbe(std::function<Reachability()> probe) { gProbe = std::move(probe); }

}  // namespace engine
