#pragma once
// The hooks a game supplies when it initialises a package: how bundle files are opened
// (decryption), which files ship inside the application (host mode), and where the remote
// server keeps a file (host mode).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/BundleReadStream.h"

namespace engine::assets {

struct BundleFileInfo {
  std::string packageName;
  std::string fileName;           // the bundle's file name in the manifest
  std::filesystem::path loadPath;  // where the file is read from (built-in folder or cache)
  std::uint32_t contentCrc = 0;   // CRC-32 of the plain bytes, checked after the read
};

class DecryptionServices {
 public:
  virtual ~DecryptionServices() = default;
  // Opens the bundle's stream; the package owns it from then on. May run on a worker thread.
  virtual std::unique_ptr<BundleReadStream> OpenBundle(const BundleFileInfo& info) = 0;
  // Size of the buffer the package reads the stream through, in bytes.
  virtual std::size_t ReadBufferSize() const { return 1024; }
};

// Built-in file query: whether a bundle file ships in the read-only data folder.
class BuiltinQueryServices {
 public:
  virtual ~BuiltinQueryServices() = default;
  virtual bool Query(const std::string& packageName, const std::string& fileName, const std::string& fileCrc) = 0;
};

// Remote address service: the main and fallback address of a file on the server.
class RemoteAddressServices {
 public:
  virtual ~RemoteAddressServices() = default;
  virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
  virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;
};

// Ready-made services for engine tests and tools.
class XorDecryption : public DecryptionServices {
 public:
  explicit XorDecryption(std::uint8_t key) : key_(key) {}
  std::unique_ptr<BundleReadStream> OpenBundle(const BundleFileInfo& info) override {
    return std::make_unique<XorFileReadStream>(info.loadPath, key_);
  }

 private:
  std::uint8_t key_;
};

class PlainDecryption : public DecryptionServices {
 public:
  std::unique_ptr<BundleReadStream> OpenBundle(const BundleFileInfo& info) override {
    return std::make_unique<FileReadStream>(info.loadPath);
  }
};

// Main and fallback address: base + "/" + file name.
class BaseUrlRemoteServices : public RemoteAddressServices {
 public:
  BaseUrlRemoteServices(std::string mainBase, std::string fallbackBase)
      : main_(std::move(mainBase)), fallback_(std::move(fallbackBase)) {}
  std::string GetRemoteMainURL(const std::string& fileName) override { return main_ + "/" + fileName; }
  std::string GetRemoteFallbackURL(const std::string& fileName) override { return fallback_ + "/" + fileName; }

 private:
  std::string main_;
  std::string fallback_;
};

}  // namespace engine::assets
