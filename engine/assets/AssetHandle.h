#pragma once
// The handle of one asset load. Copies share the load: its status, progress and error, and
// once it succeeded the asset's data. Release frees it for every copy (the handle is then no
// longer valid), but the data itself is shared, so whatever still holds Data() or Object()
// keeps the bytes and the decoded object alive.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/AssetData.h"
#include "engine/assets/AsyncOperation.h"

namespace engine::assets {

class AssetLoadOperation : public AsyncOperation {
 public:
  AssetLoadOperation(std::string address, std::string expectedType)
      : address_(std::move(address)), expectedType_(std::move(expectedType)) {}
  const std::string& Address() const { return address_; }
  const std::string& ExpectedType() const { return expectedType_; }
  const std::shared_ptr<const AssetData>& Data() const { return data_; }
  bool Released() const { return released_; }

  void SetData(std::shared_ptr<const AssetData> data) { data_ = std::move(data); }
  void Release() {
    released_ = true;
    data_.reset();
  }

 private:
  std::string address_;
  std::string expectedType_;
  std::shared_ptr<const AssetData> data_;
  bool released_ = false;
};

class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<AssetLoadOperation> operation) : op_(std::move(operation)) {}

  // A load exists and has not been released (it may still be running or have failed).
  bool IsValid() const { return op_ && !op_->Released(); }
  OperationStatus Status() const { return op_ ? op_->Status() : OperationStatus::None; }
  bool IsDone() const { return op_ && op_->IsDone(); }
  bool Succeeded() const { return op_ && op_->Succeeded(); }
  float Progress() const { return op_ ? op_->Progress() : 0.0f; }
  std::string Error() const { return op_ ? op_->Error() : std::string(); }
  std::string Address() const { return op_ ? op_->Address() : std::string(); }

  // Null unless the load succeeded and the handle has not been released.
  std::shared_ptr<const AssetData> Data() const { return op_ ? op_->Data() : nullptr; }
  std::string Type() const;
  // Valid while the data is held (by this handle or by a copy of Data()).
  std::span<const std::uint8_t> Bytes() const;
  std::shared_ptr<void> Object() const;
  template <class T>
  std::shared_ptr<T> Get() const {
    auto data = Data();
    return data ? data->Get<T>() : nullptr;
  }

  void OnCompleted(std::function<void()> callback) const;
  void Release() const;

  // The operation behind the handle, for awaitable wrappers.
  const std::shared_ptr<AssetLoadOperation>& Operation() const { return op_; }
  bool operator==(const AssetHandle& other) const { return op_ == other.op_; }

 private:
  std::shared_ptr<AssetLoadOperation> op_;
};

}  // namespace engine::assets
