/*
 * Writes generated clips and their index, giving each file its final name only once its contents
 * are complete. The order is construction, one Write per clip, then Finish once: Finish keeps and
 * lists only the clips recorded so far, so an early call would leave later ones out of the index.
 * Failures are thrown as exceptions.
 */
#include "tools/soundgen/ClipFolder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/WavCodec.h"
#include "tools/soundgen/PromptList.h"

namespace soundgen {

void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(temp.string() + ": cannot create the file");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out write errors that would otherwise stay hidden in the buffer until
    // the stream closes.
    out.flush();
    if (!out) throw std::runtime_error(temp.string() + ": write failed");
  }
  // The stream has been closed by the end of the block above; Windows can refuse to rename a file
  // that is still open.
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) throw std::runtime_error(path.string() + ": cannot move the new file into place: " + error.message());
}

ClipFolder::ClipFolder(std::filesystem::path folder) : dir(std::move(folder)) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) throw std::runtime_error(dir.string() + ": cannot create the folder: " + error.message());
}

void ClipFolder::Write(const engine::AudioClip& clip) {
  CheckClipName(clip.Name(), "clip");
  const std::string file = clip.Name() + ".wav";
  // The name is recorded before anything is written, so a repeat throws without overwriting the
  // first clip.
  if (!files.emplace(clip.Name(), file).second)
    throw std::runtime_error("clip '" + clip.Name() + "' is generated twice");
  const std::vector<std::uint8_t> wav = engine::WavCodec::Encode(clip.ToWavData());
  WriteFileAtomically(dir / std::filesystem::u8path(file), std::string(wav.begin(), wav.end()));
}

void ClipFolder::Finish() {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path& path = entry.path();
    const std::string name = path.filename().string();
    // Other file types are left alone, so the old index survives this sweep until the new one
    // replaces it.
    const bool isWav = path.extension() == ".wav";
    const bool isLeftover = name.ends_with(".tmp");
    bool known = false;
    for (const auto& [clip, file] : files) known = known || file == name;
    if ((isWav && !known) || isLeftover) std::filesystem::remove(path);
  }
  nlohmann::json index = nlohmann::json::object();
  for (const auto& [clip, file] : files) index[clip] = file;
  WriteFileAtomically(dir / kIndexName, index.dump(2) + "\n");
}

}  // namespace soundgen
