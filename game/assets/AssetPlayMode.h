#pragma once
// How the asset package starts.
enum class AssetPlayMode {
  EditorSimulation = 0,  // an unscrambled package build in a folder (setting "assets.simulationRoot")
  Offline = 1,           // the bundles built into the read-only data folder; the boot uses this
  Host = 2,              // as offline, then a newer version from the asset server
  Web = 3,               // no start-up path: refused
};
