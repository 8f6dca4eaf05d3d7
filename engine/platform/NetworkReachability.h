#pragma once
// Whether the machine can reach a network: a non-loopback interface that is up and has an
// address. The setting "network" ("on"/"off") forces the answer (tests, offline play).
#include <functional>

namespace engine {

enum class Reachability { NotReachable, ViaCarrierNetwork, ViaLocalAreaNetwork };

class NetworkReachability {
 public:
  static Reachability Current();
  // Tests replace the probe; nullptr restores the real one.
  static void SetProbe(std::function<Reachability()> probe);
};

}  // namespace engine
