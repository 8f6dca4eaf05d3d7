/*
 * Turns an address into a decoded asset: the manifest names the bundle, the play mode decides
 * which folder it comes from, and the bundle is read, checked, parsed and decoded. InitializeAsync
 * has to succeed first, because the other operations fail while there is no manifest. Slow work
 * runs on workers with copies of what it needs, and its result is posted back to the main thread,
 * where the manifest and the caches are changed. Both caches hold weak references, so loaded data
 * lives as long as something outside them holds it.
 */
#include "engine/assets/AssetPackage.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Crc32.h"
#include "engine/assets/FileUtil.h"
#include "engine/assets/HttpClient.h"
#include "engine/assets/PackageLayout.h"
#include "engine/core/Log.h"

namespace engine::assets {
namespace fs = std::filesystem;

namespace {
// Passed by the two start-up jobs, reading the manifest and checking the bundles; LoadAssetAsync
// passes its caller's priority instead.
constexpr int kInitPriority = 1000;

// Cuts blanks, tabs and line ends off both ends, so a version file holding "1.2\r\n" gives "1.2".
// Text made of blanks alone becomes empty.
std::string Trim(std::string text) {
  const auto isSpace = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && isSpace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

std::string Quote(const std::string& text) { return "'" + text + "'"; }

// Reads a bundle through its decryption stream to the end, handing each piece of plain
// bytes to `take`, and checks the content CRC. Runs on workers.
template <class Take>
void ReadPlain(const std::shared_ptr<DecryptionServices>& decryption, const BundleFileInfo& info, std::size_t bufferSize,
               Take&& take) {
  // Put in front of each error below, so a message from deep inside a stream still tells which
  // bundle and package it concerns.
  const std::string what = "bundle " + Quote(info.fileName) + " of package " + Quote(info.packageName);
  std::unique_ptr<BundleReadStream> stream;
  try {
    // Without a decryption service the file is read as it lies on disk.
    stream = decryption ? decryption->OpenBundle(info) : std::make_unique<FileReadStream>(info.loadPath);
  } catch (const std::exception& e) {
    throw BundleError(what + " cannot be opened: " + e.what());
  }
  if (!stream) throw BundleError(what + " cannot be opened: the decryption service gave no stream");
  // A read of zero bytes would look like the end of the stream, so a buffer size of 0 is raised to
  // 1.
  bufferSize = std::max<std::size_t>(1, bufferSize);
  std::vector<std::uint8_t> buffer(bufferSize);
  std::uint32_t crc = 0;
  try {
    for (;;) {
      const std::size_t n = stream->Read(buffer.data(), 0, bufferSize);
      if (n == 0) break;
      // A count above the buffer size would make the span below reach past the buffer. The error
      // is thrown inside the try, so it leaves as a BundleError like other read failures.
      if (n > bufferSize) throw AssetError("the stream delivered more bytes than asked");
      const std::span<const std::uint8_t> piece(buffer.data(), n);
      // The running CRC is carried from piece to piece, so the check needs one buffer and not the
      // whole content in memory.
      crc = Crc32Update(crc, piece);
      take(piece);
    }
  } catch (const std::exception& e) {
    throw BundleError(what + " cannot be read: " + e.what());
  }
  // The sum is known only after the last piece, when `take` has already seen all the bytes.
  // Whatever it collected must be dropped when this throws; ReadPlainBytes does so because its
  // vector is local.
  if (crc != info.contentCrc) {
    throw BundleError(what + " failed its content check (CRC " + CrcText(crc) + ", expected " + CrcText(info.contentCrc) +
                      "): wrong key or damaged file " + info.loadPath.string());
  }
}

// A load reads through the service's own buffer size and keeps the bytes.
std::vector<std::uint8_t> ReadPlainBytes(const std::shared_ptr<DecryptionServices>& decryption, const BundleFileInfo& info) {
  std::vector<std::uint8_t> bytes;
  // With no service to name a size, pieces are at most 65536 bytes.
  ReadPlain(decryption, info, decryption ? decryption->ReadBufferSize() : 64 * 1024,
            [&](std::span<const std::uint8_t> piece) { bytes.insert(bytes.end(), piece.begin(), piece.end()); });
  return bytes;
}

// The start's check keeps nothing, so it reads in large pieces.
void CheckContent(const std::shared_ptr<DecryptionServices>& decryption, const BundleFileInfo& info) {
  ReadPlain(decryption, info, 256 * 1024, [](std::span<const std::uint8_t>) {});
}

// Parsing starts after the content CRC has matched, because ReadPlainBytes throws before it
// returns anything on a mismatch.
std::shared_ptr<const BundleContents> ReadBundle(const std::shared_ptr<DecryptionServices>& decryption,
                                                 const BundleFileInfo& info) {
  return BundleContents::Parse(ReadPlainBytes(decryption, info), info.fileName);
}

// Why the bundle file at info.loadPath does not match its manifest entry; empty when it
// does. Runs on workers.
std::string CheckBundleFile(const std::shared_ptr<DecryptionServices>& decryption, const BundleFileInfo& info,
                            const ManifestBundle& bundle) {
  const std::string what = "bundle " + Quote(info.fileName) + " of package " + Quote(info.packageName);
  const std::string file = info.loadPath.string();
  std::error_code ec;
  // The checks run from cheap to costly: presence, size, CRC of the stored bytes, then decryption
  // and the content CRC. A truncated file is therefore reported without being read.
  if (!fs::is_regular_file(info.loadPath, ec)) return what + " is missing: " + file;
  const std::uintmax_t size = fs::file_size(info.loadPath, ec);
  if (ec) return what + " cannot be read: " + file + ": " + ec.message();
  if (size != bundle.fileSize) {
    return what + " failed its size check (" + std::to_string(size) + " bytes, expected " + std::to_string(bundle.fileSize) +
           "): damaged file " + file;
  }
  try {
    // This sum covers the file as stored, before decryption. An intact file with the wrong key
    // passes here and fails in CheckContent.
    const std::uint32_t crc = FileCrc32(info.loadPath);
    if (crc != bundle.fileCrc) {
      return what + " failed its file check (CRC " + CrcText(crc) + ", expected " + CrcText(bundle.fileCrc) +
             "): damaged file " + file;
    }
    CheckContent(decryption, info);
  } catch (const std::exception& e) {
    // ReadPlain's errors already name the bundle, so the text is passed on unchanged.
    return e.what();
  }
  return {};
}

// The manifest named by the version file in `folder` (or by `manifestFolder` when given).
std::shared_ptr<const PackageManifest> ReadLocalManifest(const fs::path& versionFile, const fs::path& manifestFolder,
                                                         const std::string& packageName) {
  // The version file and the manifest have separate paths because a saved version lies in the
  // sandbox root while its manifest lies in the manifest cache folder. For the built-in package
  // both are in one folder.
  std::string version;
  try {
    version = Trim(ReadFileText(versionFile));
  } catch (const AssetError& e) {
    throw ManifestError(std::string("no package version: ") + e.what());
  }
  // The version becomes part of a file name on the next line, so it is checked before the path is
  // built.
  CheckSafeFileName(version, versionFile.string() + ": version");
  const fs::path path = manifestFolder / ManifestFileName(packageName, version);
  std::string text;
  try {
    text = ReadFileText(path);
  } catch (const AssetError& e) {
    throw ManifestError(std::string("no package manifest: ") + e.what());
  }
  auto manifest = std::make_shared<PackageManifest>(PackageManifest::Parse(text, path.string()));
  // The file name alone proves nothing about the content: a manifest stored under version "1.2"
  // that says "1.1" inside is refused.
  if (manifest->packageName != packageName || manifest->packageVersion != version) {
    throw ManifestError(path.string() + ": holds package " + Quote(manifest->packageName) + " version " +
                        Quote(manifest->packageVersion) + ", expected " + Quote(packageName) + " version " + Quote(version));
  }
  return manifest;
}

// The outcome of FetchText: `text` is filled when `ok` is true, otherwise `error` holds the
// reasons of the failed attempts.
struct Fetched {
  bool ok = false;
  std::string text;
  std::string error;
};

// GET from the main address, then from the fallback when it differs.
Fetched FetchText(const std::string& mainUrl, const std::string& fallbackUrl, double timeoutSeconds,
                  const std::atomic<bool>* stop) {
  Fetched result;
  for (const std::string* url : {&mainUrl, &fallbackUrl}) {
    // The second round is skipped when there is no fallback or it would repeat the same request.
    if (url == &fallbackUrl && (fallbackUrl.empty() || fallbackUrl == mainUrl)) break;
    HttpRequest request;
    request.url = *url;
    request.timeoutSeconds = timeoutSeconds;
    // Lets a running request see the runner's stop flag. The pointer has to stay valid until
    // HttpGet returns.
    request.cancelled = [stop] { return stop->load(); };
    HttpResponse response = HttpGet(request);
    if (response.Ok()) {
      result.ok = true;
      result.text.assign(response.body.begin(), response.body.end());
      // Drops the main address's error once the fallback has answered. RequestPackageVersionAsync
      // takes an empty error as success, so a leftover text would fail a good reply.
      result.error.clear();
      return result;
    }
    // If both attempts fail, both reasons are kept, as in "timed out; fallback: refused".
    result.error += (result.error.empty() ? "" : "; fallback: ") + response.error;
  }
  return result;
}

// Adds the current time in milliseconds as a query value, so repeated requests differ and a cache
// on the way is less likely to answer with an old copy. At 5 ms, "v.txt" becomes "v.txt?t=5" and
// "v.txt?a=1" becomes "v.txt?a=1&t=5".
std::string WithTicks(std::string url) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  url += (url.find('?') == std::string::npos ? "?t=" : "&t=") + std::to_string(ms);
  return url;
}

// Identifies a bundle by name and content. When a new manifest keeps the file name but changes the
// content CRC, the key changes too, so the old cached contents are not used for the new version.
std::string BundleKey(const ManifestBundle& bundle) { return bundle.fileName + ":" + CrcText(bundle.contentCrc); }
}  // namespace

AssetPackage::AssetPackage(AssetSystem& system, std::string name) : system_(system), name_(std::move(name)) {}

fs::path AssetPackage::BuiltinRootFolder() const {
  return system_.Settings().readOnlyDataFolder / system_.Settings().rootFolderName / name_;
}

// The root for files written at run time; SaveVersion puts the version file here, and a later
// start in host mode looks for it here.
fs::path AssetPackage::SandboxRootFolder() const {
  return system_.Settings().persistentDataFolder / system_.Settings().rootFolderName / name_;
}

std::string AssetPackage::PackageVersion() const { return manifest_ ? manifest_->packageVersion : std::string(); }

// Builds messages such as "package 'main' is not initialised: cannot download"; `what` therefore
// has to start with a verb.
std::string AssetPackage::NotReady(const char* what) const {
  return "package " + Quote(name_) + " is not initialised: cannot " + what;
}

// Checks the parameters, then has a worker read the manifest and adopts it on the main thread. A
// refusal is reported through the returned operation, not by an exception.
std::shared_ptr<AsyncOperation> AssetPackage::InitializeAsync(InitializeParameters params) {
  auto op = std::make_shared<AsyncOperation>();
  op->SetProcessing();
  const std::string what = "package " + Quote(name_);
  // `initializing_` covers the time between this call and the posted result, when `manifest_` is
  // still null; without it a second call would replace the parameters of the first.
  if (manifest_ || initializing_) {
    op->Fail(what + " is already initialised");
    return op;
  }
  // Parameters are judged before any member is touched, so a refused call leaves the package as it
  // was and it can be initialised again.
  switch (params.mode) {
    case PlayMode::Web:
      op->Fail(what + ": the web play mode is not supported; start it offline or in host mode");
      return op;
    case PlayMode::Host:
      if (!params.remote) {
        op->Fail(what + ": host mode needs a remote address service");
        return op;
      }
      break;
    case PlayMode::EditorSimulation:
      if (params.simulationRoot.empty()) {
        op->Fail(what + ": editor simulation needs the folder of a package build");
        return op;
      }
      break;
    case PlayMode::Offline: break;
    // Reached by a number cast to PlayMode that matches no enumerator.
    default:
      op->Fail(what + ": unknown play mode " + std::to_string(static_cast<int>(params.mode)));
      return op;
  }
  params_ = std::move(params);
  initializing_ = true;
  const PlayMode mode = params_.mode;
  // Simulation reads the version file and manifest from the given build folder in place of the
  // built-in one; the steps afterwards are the same.
  const fs::path builtin = mode == PlayMode::EditorSimulation ? params_.simulationRoot : BuiltinRootFolder();
  const fs::path sandbox = SandboxRootFolder();
  const fs::path manifests = ManifestCacheFolder();
  const std::string name = name_;
  system_.Runner().RunOnWorker(
      [this, op, mode, builtin, sandbox, manifests, name] {
        std::shared_ptr<const PackageManifest> manifest;
        std::string error;
        // Host mode prefers the version saved by an earlier update. If its version file or
        // manifest cannot be used, a warning is logged and `manifest` stays null, which leads to
        // the built-in one below.
        if (mode == PlayMode::Host && fs::exists(sandbox / VersionFileName(name))) {
          try {
            manifest = ReadLocalManifest(sandbox / VersionFileName(name), manifests, name);
          } catch (const AssetError& e) {
            engine::Log::Warning(std::string("saved package version is unusable, using the built-in one: ") + e.what());
          }
        }
        if (!manifest) {
          try {
            manifest = ReadLocalManifest(builtin / VersionFileName(name), builtin, name);
          } catch (const AssetError& e) {
            error = "package " + Quote(name) + ": " + e.what();
          }
        }
        system_.Runner().PostToMain([this, op, manifest, error] {
          initializing_ = false;
          if (manifest) {
            // Set before Succeed, so code that reacts to the success already finds the manifest.
            manifest_ = manifest;
            op->Succeed();
          } else {
            // Forgets the parameters of the failed start. With `initializing_` cleared and no
            // manifest, InitializeAsync can be called again with others.
            params_ = InitializeParameters{};
            op->Fail(error);
          }
        });
      },
      kInitPriority);
  return op;
}

// Checks the bundles that have a path now and gathers their faults into one error. Damaged
// downloads are removed and logged and do not fail the operation; a fault in a bundle from any
// other place does.
std::shared_ptr<AsyncOperation> AssetPackage::VerifyBundlesAsync() {
  auto op = std::make_shared<AsyncOperation>();
  op->SetProcessing();
  if (!manifest_) {
    op->Fail(NotReady("check its bundles"));
    return op;
  }
  // Where each bundle is read from is decided here, on the main thread; the reading is done
  // by a worker.
  struct Item {
    const ManifestBundle* bundle;
    fs::path path;
    bool cached;  // a downloaded copy, which may simply be fetched again
  };
  std::vector<Item> items;
  for (const auto& bundle : manifest_->bundles) {
    // Offline every bundle has its place in the data folder, there or not; in host mode a
    // bundle that is neither cached nor built in is left for the downloader.
    if (auto path = ResolveBundlePath(bundle))
      items.push_back(Item{&bundle, *path, params_.mode == PlayMode::Host && path->parent_path() == CacheFolder()});
  }
  auto manifest = manifest_;  // keeps the entries alive while the worker reads
  auto decryption = params_.decryption;
  const std::string name = name_;
  auto& runner = system_.Runner();
  // The job captures the manifest, the service and the paths, not the package, so an update that
  // replaces `manifest_` meanwhile does not disturb it.
  runner.RunOnWorker(
      [&runner, op, manifest, decryption, name, items = std::move(items)] {
        std::string errors;
        std::vector<std::string> removed;
        for (const Item& item : items) {
          const BundleFileInfo info{name, item.bundle->fileName, item.path, item.bundle->contentCrc};
          std::string error = CheckBundleFile(decryption, info, *item.bundle);
          // The loop goes on after a fault, so one run reports every bad bundle in the list,
          // joined by "; ".
          if (error.empty()) continue;
          if (item.cached) {
            std::error_code ec;
            // With the file gone, ResolveBundlePath no longer finds a cached copy, and
            // CreateResourceDownloader lists the bundle again unless it is also built in.
            fs::remove(item.path, ec);
            removed.push_back(error + "; the cached copy is removed and will be downloaded again");
            continue;
          }
          errors += (errors.empty() ? "" : "; ") + error;
        }
        runner.PostToMain([op, errors, removed] {
          for (const auto& line : removed) engine::Log::Warning(line);
          if (errors.empty()) {
            op->Succeed();
          } else {
            op->Fail(errors);
          }
        });
      },
      kInitPriority);
  return op;
}

// Decides where a bundle is read from. Simulation and offline mode give a path without looking at
// the disk, so a missing file shows up when it is read; in host mode an empty result means that
// the bundle has to be downloaded.
std::optional<fs::path> AssetPackage::ResolveBundlePath(const ManifestBundle& bundle) const {
  switch (params_.mode) {
    case PlayMode::EditorSimulation: return params_.simulationRoot / bundle.fileName;
    case PlayMode::Offline: return BuiltinRootFolder() / bundle.fileName;
    case PlayMode::Host: {
      std::error_code ec;
      const fs::path cached = CacheFolder() / bundle.fileName;
      // The size decides here: a cached file of 500 bytes for a bundle of 1000 counts as not
      // downloaded. The content CRC is checked when the bundle is read.
      if (fs::is_regular_file(cached, ec) && fs::file_size(cached, ec) == bundle.fileSize) return cached;
      // The query gets the file CRC as well as the name, so it can tell a built-in bundle of the
      // same name but another version apart. Without a query nothing counts as built in.
      if (params_.builtinQuery && params_.builtinQuery->Query(name_, bundle.fileName, CrcText(bundle.fileCrc))) {
        return BuiltinRootFolder() / bundle.fileName;
      }
      return std::nullopt;
    }
    case PlayMode::Web: break;
  }
  return std::nullopt;
}

namespace {
// Cache keys are "<address>@<bundle key>".
bool IsKeyOf(const std::string& key, const std::string& address) {
  // The '@' must follow the address directly, so "ui/icon" does not match a key that starts with
  // "ui/icon2@".
  return key.size() > address.size() && key.compare(0, address.size(), address) == 0 && key[address.size()] == '@';
}
}  // namespace

// Drops the expired cache entries of an address and returns false if one is still in use. It frees
// no live data; that goes when its last holder lets go. An address that was never loaded gives
// true.
bool AssetPackage::TryUnloadUnusedAsset(const std::string& address) {
  bool unloaded = true;
  for (auto it = assetCache_.begin(); it != assetCache_.end();) {
    if (!IsKeyOf(it->first, address)) {
      ++it;
    } else if (!it->second.expired()) {
      // The search goes on, because after a manifest update one address can have entries under
      // several bundle keys.
      unloaded = false;
      ++it;
    } else {
      // erase returns the next entry, which is why the loop header does not advance the iterator.
      it = assetCache_.erase(it);
    }
  }
  return unloaded;
}

// Looks at the address under any bundle key, so data loaded before a manifest update still counts
// while someone holds it.
bool AssetPackage::IsAssetLoaded(const std::string& address) const {
  return std::any_of(assetCache_.begin(), assetCache_.end(),
                     [&](const auto& entry) { return IsKeyOf(entry.first, address) && !entry.second.expired(); });
}

bool AssetPackage::CheckLocationValid(const std::string& address) const {
  return manifest_ && manifest_->Find(address).has_value();
}

// Returns a copy of the entry, so the caller's result does not depend on the manifest staying in
// use.
std::optional<ManifestAsset> AssetPackage::GetAssetInfo(const std::string& address) const {
  if (!manifest_) return std::nullopt;
  auto location = manifest_->Find(address);
  if (!location) return std::nullopt;
  return *location->asset;
}

// The common start of synchronous and asynchronous loads. The operation comes back either done,
// through a failure or a cache hit, or still processing with `bundle` and `bundleKey` filled in.
// Callers must test IsDone before using those two, since the early failures leave them unset.
std::shared_ptr<AssetLoadOperation> AssetPackage::StartLoad(const std::string& address, const std::string& expectedType,
                                                            const ManifestBundle** bundle, std::string* bundleKey) {
  auto op = std::make_shared<AssetLoadOperation>(address, expectedType);
  op->SetProcessing();
  if (!manifest_) {
    op->Fail(NotReady(("load " + Quote(address)).c_str()));
    return op;
  }
  auto location = manifest_->Find(address);
  if (!location) {
    op->Fail("package " + Quote(name_) + " has no asset at address " + Quote(address));
    return op;
  }
  // An empty expected type accepts whatever the manifest lists.
  if (!expectedType.empty() && location->asset->type != expectedType) {
    op->Fail("asset " + Quote(address) + " of package " + Quote(name_) + " is a " + Quote(location->asset->type) +
             ", not a " + Quote(expectedType));
    return op;
  }
  *bundle = location->bundle;
  *bundleKey = BundleKey(*location->bundle);
  auto cached = assetCache_.find(address + "@" + *bundleKey);
  if (cached != assetCache_.end()) {
    // An expired entry gives null here, and the load goes on as if nothing had been cached.
    if (auto data = cached->second.lock()) {
      op->SetData(std::move(data));
      op->Succeed();
    }
  }
  return op;
}

// The last part of a load, shared by both ways of loading: finds the asset in the bundle, decodes
// it and puts it in the cache. `bundle` must not be null.
void AssetPackage::CompleteLoad(AssetLoadOperation& op, const std::shared_ptr<const BundleContents>& bundle,
                                const std::string& bundleKey) {
  if (op.IsDone()) return;
  // A handle may be released while its bundle is being read; the operation then ends as failed and
  // nothing is decoded for it.
  if (op.Released()) {
    op.Fail("load of " + Quote(op.Address()) + " was released before it finished");
    return;
  }
  const std::string assetKey = op.Address() + "@" + bundleKey;
  // Looked up again because several loads of one address can wait for the same bundle. The first
  // decodes the asset, and the others share its data while it is held.
  auto cached = assetCache_.find(assetKey);
  if (cached != assetCache_.end()) {
    if (auto data = cached->second.lock()) {
      op.SetData(std::move(data));
      op.Succeed();
      return;
    }
  }
  const auto* entry = bundle->Find(op.Address());
  if (!entry) {
    op.Fail("bundle " + Quote(bundle->Name()) + " of package " + Quote(name_) + " does not hold " + Quote(op.Address()));
    return;
  }
  auto data = std::make_shared<AssetData>(op.Address(), entry->type, bundle, bundle->Bytes(*entry));
  try {
    // Decoding comes before the cache entry is made, so an asset that fails here is tried afresh
    // by the next load.
    system_.Decoders().Decode(*data);
  } catch (const std::exception& e) {
    op.Fail("asset " + Quote(op.Address()) + " (" + entry->type + ") of bundle " + Quote(bundle->Name()) +
            " cannot be decoded: " + e.what());
    return;
  }
  // The cache entry is made before `data` is moved into the operation; the other way round it
  // would store a null pointer.
  assetCache_[assetKey] = data;
  op.SetData(std::move(data));
  op.Succeed();
}

// Reads and decodes on the calling thread and returns a finished handle. It does not join an
// asynchronous read of the same bundle that is already under way, but reads the file itself.
AssetHandle AssetPackage::LoadAssetSync(const std::string& address, const std::string& expectedType) {
  const ManifestBundle* bundle = nullptr;
  std::string key;
  auto op = StartLoad(address, expectedType, &bundle, &key);
  if (op->IsDone()) return AssetHandle(op);
  // operator[] adds an empty entry for an unknown key, and locking that gives null, just as for a
  // bundle that has been freed.
  auto contents = bundleCache_[key].lock();
  if (!contents) {
    auto path = ResolveBundlePath(*bundle);
    if (!path) {
      op->Fail("bundle " + Quote(bundle->fileName) + " of package " + Quote(name_) + " is not downloaded");
      return AssetHandle(op);
    }
    try {
      contents = ReadBundle(params_.decryption, BundleFileInfo{name_, bundle->fileName, *path, bundle->contentCrc});
    } catch (const AssetError& e) {
      op->Fail(e.what());
      return AssetHandle(op);
    }
    // Reached only after a successful read, so a failed one is repeated by the next load.
    bundleCache_[key] = contents;
  }
  CompleteLoad(*op, contents, key);
  return AssetHandle(op);
}

// Loads that need the same bundle share one read: the first call for a key starts it and later
// ones join its waiting list. Of three such calls the list sizes are 1, 2 and 3, and only the
// first goes on to the worker, with its own priority.
AssetHandle AssetPackage::LoadAssetAsync(const std::string& address, const std::string& expectedType, int priority) {
  const ManifestBundle* bundle = nullptr;
  std::string key;
  auto op = StartLoad(address, expectedType, &bundle, &key);
  if (op->IsDone()) return AssetHandle(op);
  if (auto contents = bundleCache_[key].lock()) {
    CompleteLoad(*op, contents, key);
    return AssetHandle(op);
  }
  auto& waiting = pendingBundles_[key];
  waiting.push_back(op);
  if (waiting.size() > 1) return AssetHandle(op);  // the bundle is being read already

  auto path = ResolveBundlePath(*bundle);
  if (!path) {
    // The entry must go, or the next load of this bundle would find a list of two and wait for a
    // read that was never started.
    pendingBundles_.erase(key);
    op->Fail("bundle " + Quote(bundle->fileName) + " of package " + Quote(name_) + " is not downloaded");
    return AssetHandle(op);
  }
  // Copies the name, path and CRC out of the manifest entry, since `bundle` points into a manifest
  // that an update may replace while the worker reads.
  BundleFileInfo info{name_, bundle->fileName, *path, bundle->contentCrc};
  auto decryption = params_.decryption;
  system_.Runner().RunOnWorker(
      [this, info, decryption, key] {
        std::shared_ptr<const BundleContents> contents;
        std::string error;
        try {
          contents = ReadBundle(decryption, info);
        } catch (const std::exception& e) {
          error = e.what();
        }
        system_.Runner().PostToMain([this, key, contents, error] {
          auto it = pendingBundles_.find(key);
          if (it == pendingBundles_.end()) return;
          // The list is taken out of the map before any load is completed, so a new load of this
          // bundle started from a completion does not change the list being walked.
          auto ops = std::move(it->second);
          pendingBundles_.erase(it);
          std::shared_ptr<const BundleContents> use = contents;
          if (use) {
            // A synchronous load may have read the bundle meanwhile: keep one copy.
            if (auto existing = bundleCache_[key].lock()) use = existing;
            bundleCache_[key] = use;
          }
          // Each load ends by itself: one missing or undecodable asset does not fail the others.
          // `use` keeps the contents alive through the loop, as the bundle cache holds them
          // weakly.
          for (auto& op : ops) {
            if (use) {
              CompleteLoad(*op, use, key);
            } else {
              op->Fail(error);
            }
          }
        });
      },
      priority);
  return AssetHandle(op);
}

// An ordinary asset load with the type fixed, so an address whose manifest type is not "scene"
// fails before any bundle is read.
AssetHandle AssetPackage::LoadSceneAsync(const std::string& address, int priority) {
  return LoadAssetAsync(address, "scene", priority);
}

// Makes `version` the one that InitializeAsync tries first on a later start in host mode. Callers
// here catch AssetError and turn it into a failed operation.
void AssetPackage::SaveVersion(const std::string& version) {
  WriteFileAtomic(SandboxRootFolder() / VersionFileName(name_), version);
}

// Asks the remote which version it offers and reports it; the manifest in use stays as it is.
// UpdatePackageManifestAsync does the switch.
std::shared_ptr<RequestPackageVersionOperation> AssetPackage::RequestPackageVersionAsync(bool appendTimeTicks,
                                                                                        double timeoutSeconds) {
  auto op = std::make_shared<RequestPackageVersionOperation>();
  op->SetProcessing();
  if (!manifest_) {
    op->Fail(NotReady("request the remote version"));
    return op;
  }
  if (params_.mode != PlayMode::Host) {
    op->Fail("package " + Quote(name_) + " runs in " + ToString(params_.mode) + " mode: there is no remote version");
    return op;
  }
  const std::string file = VersionFileName(name_);
  // The address service is asked here on the calling thread, so the worker gets finished strings
  // and does not touch `params_`.
  std::string mainUrl = params_.remote->GetRemoteMainURL(file);
  std::string fallbackUrl = params_.remote->GetRemoteFallbackURL(file);
  if (appendTimeTicks) {
    mainUrl = WithTicks(mainUrl);
    fallbackUrl = WithTicks(fallbackUrl);
  }
  auto& runner = system_.Runner();
  const std::atomic<bool>* stop = &runner.StopFlag();
  runner.RunOnWorker([&runner, op, mainUrl, fallbackUrl, timeoutSeconds, stop] {
    Fetched fetched = FetchText(mainUrl, fallbackUrl, timeoutSeconds, stop);
    std::string version = Trim(fetched.text);
    std::string error = fetched.error;
    // The reply will become part of a manifest file name, so other text, such as an error page, is
    // refused. The message quotes at most its first 64 characters.
    if (fetched.ok && !IsSafeFileName(version)) {
      error = mainUrl + ": the remote version " + Quote(version.substr(0, 64)) + " is not a plain file-name part";
    }
    runner.PostToMain([op, version, error] {
      if (error.empty()) {
        op->SetPackageVersion(version);
        op->Succeed();
      } else {
        op->Fail("package version request failed: " + error);
      }
    });
  });
  return op;
}

// Switches to the manifest of the given version, taken from the cache folder if a good copy is
// there and from the remote otherwise. The old manifest stays in use until the new one has been
// parsed and checked.
std::shared_ptr<UpdatePackageManifestOperation> AssetPackage::UpdatePackageManifestAsync(const std::string& version,
                                                                                        bool autoSaveVersion,
                                                                                        double timeoutSeconds) {
  // Hands the operation a way to save the version, for callers that pass false for
  // `autoSaveVersion`.
  auto op = std::make_shared<UpdatePackageManifestOperation>([this, version] { SaveVersion(version); });
  op->SetProcessing();
  if (!manifest_) {
    op->Fail(NotReady("update the manifest"));
    return op;
  }
  if (params_.mode != PlayMode::Host) {
    op->Fail("package " + Quote(name_) + " runs in " + ToString(params_.mode) + " mode: there is no remote manifest");
    return op;
  }
  if (!IsSafeFileName(version)) {
    op->Fail("package " + Quote(name_) + ": version " + Quote(version) + " is not a plain file-name part");
    return op;
  }
  // Nothing needs fetching for the version already in use, but it is still saved when asked.
  if (version == manifest_->packageVersion) {
    try {
      if (autoSaveVersion) SaveVersion(version);
      op->Succeed();
    } catch (const AssetError& e) {
      op->Fail(e.what());
    }
    return op;
  }
  const std::string file = ManifestFileName(name_, version);
  const std::string mainUrl = params_.remote->GetRemoteMainURL(file);
  const std::string fallbackUrl = params_.remote->GetRemoteFallbackURL(file);
  const fs::path cachedPath = ManifestCacheFolder() / file;
  const std::string name = name_;
  auto& runner = system_.Runner();
  const std::atomic<bool>* stop = &runner.StopFlag();
  runner.RunOnWorker([this, &runner, op, version, autoSaveVersion, timeoutSeconds, file, mainUrl, fallbackUrl,
                      cachedPath, name, stop] {
    std::shared_ptr<const PackageManifest> manifest;
    std::string error;
    // Applied to the cached and the fetched manifest alike, so neither is adopted under a name or
    // version it does not carry.
    auto check = [&](const PackageManifest& m, const std::string& source) {
      if (m.packageName != name || m.packageVersion != version) {
        throw ManifestError(source + ": holds package " + Quote(m.packageName) + " version " + Quote(m.packageVersion) +
                            ", expected " + Quote(name) + " version " + Quote(version));
      }
    };
    std::error_code ec;
    if (fs::is_regular_file(cachedPath, ec)) {
      try {
        auto m = std::make_shared<PackageManifest>(PackageManifest::Parse(ReadFileText(cachedPath), cachedPath.string()));
        check(*m, cachedPath.string());
        manifest = m;
      } catch (const AssetError&) {
        fs::remove(cachedPath, ec);  // fetched again below
      }
    }
    if (!manifest) {
      Fetched fetched = FetchText(mainUrl, fallbackUrl, timeoutSeconds, stop);
      if (!fetched.ok) {
        error = fetched.error;
      } else {
        try {
          auto m = std::make_shared<PackageManifest>(PackageManifest::Parse(fetched.text, "remote manifest " + mainUrl));
          check(*m, "remote manifest " + mainUrl);
          // Written after the parse and the check, so rejected text does not reach the cache. If
          // the write throws, `manifest` stays null and the update fails.
          WriteFileAtomic(cachedPath, fetched.text);
          manifest = m;
        } catch (const AssetError& e) {
          error = e.what();
        }
      }
    }
    runner.PostToMain([this, op, manifest, error, autoSaveVersion, version] {
      if (!manifest) {
        op->Fail("package manifest update failed: " + error);
        return;
      }
      // The switch comes before the save: if saving fails, the operation fails although the new
      // manifest is already in use. Assets loaded earlier stay with their holders.
      manifest_ = manifest;
      try {
        if (autoSaveVersion) SaveVersion(version);
        op->Succeed();
      } catch (const AssetError& e) {
        op->Fail(e.what());
      }
    });
  });
  return op;
}

std::shared_ptr<ResourceDownloaderOperation> AssetPackage::CreateResourceDownloader(int maxConcurrent, int retries,
                                                                                    double timeoutSeconds) {
  std::vector<DownloadItem> items;
  if (manifest_ && params_.mode == PlayMode::Host) {
    for (const auto& bundle : manifest_->bundles) {
      // Keeps the bundles that have no usable file yet. Of three bundles, one cached and one built
      // in, a single item remains.
      if (ResolveBundlePath(bundle)) continue;
      items.push_back(DownloadItem{bundle.fileName, bundle.fileSize, bundle.fileCrc,
                                   params_.remote->GetRemoteMainURL(bundle.fileName),
                                   params_.remote->GetRemoteFallbackURL(bundle.fileName)});
    }
  }
  // Outside host mode the list is empty. The operation is created even without a manifest, so the
  // caller gets a failed operation to look at, not a null pointer.
  auto op = std::make_shared<ResourceDownloaderOperation>(system_.Runner(), std::move(items), CacheFolder(), TempFolder(),
                                                          maxConcurrent, retries, timeoutSeconds);
  if (!manifest_) {
    op->SetProcessing();
    op->Fail(NotReady("download"));
  }
  return op;
}

std::shared_ptr<ClearUnusedCacheFilesOperation> AssetPackage::ClearUnusedCacheFilesAsync() {
  auto op = std::make_shared<ClearUnusedCacheFilesOperation>();
  op->SetProcessing();
  if (!manifest_) {
    op->Fail(NotReady("clear the cache"));
    return op;
  }
  // The worker compares against this manifest, even if an update replaces `manifest_` before it
  // has finished.
  auto manifest = manifest_;
  const fs::path cache = CacheFolder();
  const fs::path temp = TempFolder();
  auto& runner = system_.Runner();
  runner.RunOnWorker([&runner, op, manifest, cache, temp] {
    int cleared = 0;
    std::string error;
    std::error_code ec;
    for (const fs::path& folder : {cache, temp}) {
      // A folder that does not exist holds nothing to clear and is not an error.
      if (!fs::is_directory(folder, ec)) continue;
      for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string fileName = entry.path().filename().string();
        // In the cache folder a file stays if the manifest lists a bundle of that name; everything
        // in the temporary folder goes.
        if (folder == cache && manifest->FindBundle(fileName)) continue;
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        if (removeError) {
          // One entry that cannot be removed does not stop the rest; of several such errors the
          // last is reported.
          error = entry.path().string() + ": cannot be removed: " + removeError.message();
        } else {
          ++cleared;
        }
      }
    }
    runner.PostToMain([op, cleared, error] {
      // The count is set before the outcome, so a failed run also tells how many entries it
      // removed.
      op->SetClearedFileCount(cleared);
      if (error.empty()) {
        op->Succeed();
      } else {
        op->Fail(error);
      }
    });
  });
  return op;
}

}  // namespace engine::assets
