#pragma once
// Typed failures of the asset layer. Every message names the file (or bundle, or address)
// and what is wrong with it, so a failed start-up can show it as it is.
#include <stdexcept>
#include <string>

namespace engine::assets {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A bundle file that cannot be read, is damaged, or was unscrambled with the wrong key.
class BundleError : public AssetError {
 public:
  using AssetError::AssetError;
};

// A package manifest, version file or built-in file list that is missing or malformed.
class ManifestError : public AssetError {
 public:
  using AssetError::AssetError;
};

// A package used in a way its state or play mode does not allow.
class PackageError : public AssetError {
 public:
  using AssetError::AssetError;
};

}  // namespace engine::assets
