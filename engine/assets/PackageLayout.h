#pragma once
// Where a package's files live and how they are named, on the build side, in the read-only
// data folder, in the sandbox cache and on the remote server.
//
//   <data>/<root>/<package>/<package>.version           the built-in version text
//   <data>/<root>/<package>/<package>_<version>.json    the built-in manifest
//   <data>/<root>/<package>/<bundle file>                scrambled bundles
//   <persistent>/<root>/<package>/<package>.version     the saved (downloaded) version
//   <persistent>/<root>/<package>/Manifests/...         downloaded manifests
//   <persistent>/<root>/<package>/CacheFiles/...        downloaded bundles
//   <persistent>/<root>/<package>/Temp/...              downloads in progress
//   remote: <base>/<package>.version, <base>/<package>_<version>.json, <base>/<bundle file>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::assets {

inline constexpr std::string_view kDefaultRootFolderName = "Packages";

std::string VersionFileName(std::string_view packageName);
std::string ManifestFileName(std::string_view packageName, std::string_view version);

// A name that may be used as one file name inside a package folder: not empty, no path
// separators, no "..", no control characters, at most 200 bytes.
bool IsSafeFileName(std::string_view name);
// Throws ManifestError "<where>: unsafe file name '<name>'" when the name is not safe.
void CheckSafeFileName(std::string_view name, std::string_view where);

}  // namespace engine::assets
