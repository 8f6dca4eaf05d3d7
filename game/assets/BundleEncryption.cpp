/*
 * Reads one bundle file whole into memory and returns its scrambled bytes as a new buffer; the
 * bundle name has no influence on the result.
 */
#include "game/assets/BundleEncryption.h"

#include "engine/assets/BundleReadStream.h"
#include "engine/assets/FileUtil.h"
#include "game/assets/BundleStream.h"

EncryptResult FileStreamEncryption::Encrypt(const std::string& /*bundleName*/, const std::filesystem::path& filePath) {
  EncryptResult result;
  result.EncryptedData = engine::assets::ReadFileBytes(filePath);
  // XOR is its own inverse, so the same call with the same key restores the file.
  engine::assets::XorBytes(result.EncryptedData, BundleStream::KEY);
  result.Encrypted = true;
  return result;
}

EncryptResult FileOffsetEncryption::Encrypt(const std::string& /*bundleName*/, const std::filesystem::path& filePath) {
  const auto plain = engine::assets::ReadFileBytes(filePath);
  EncryptResult result;
  // A 100-byte file becomes 132 bytes: zeros at 0 to 31, then the file's bytes from 32 on.
  result.EncryptedData.assign(kFileOffset, 0);
  result.EncryptedData.insert(result.EncryptedData.end(), plain.begin(), plain.end());
  result.Encrypted = true;
  return result;
}
