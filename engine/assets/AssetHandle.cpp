/*
 * Answers questions about one shared load by fetching its data once and reading from that, so a
 * missing operation, an unfinished or failed load and a released handle give empty results, not
 * errors.
 */
#include "engine/assets/AssetHandle.h"

namespace engine::assets {

std::string AssetHandle::Type() const {
  auto data = Data();
  return data ? data->Type() : std::string();
}

std::span<const std::uint8_t> AssetHandle::Bytes() const {
  auto data = Data();
  return data ? data->Bytes() : std::span<const std::uint8_t>();
}

std::shared_ptr<void> AssetHandle::Object() const {
  auto data = Data();
  return data ? data->Object() : nullptr;
}

void AssetHandle::OnCompleted(std::function<void()> callback) const {
  if (op_) op_->OnCompleted(std::move(callback));
}

void AssetHandle::Release() const {
  if (op_) op_->Release();
}

}  // namespace engine::assets
