#pragma once
// A pooled copy whose component implements this gets Init once, when the copy is made.
class IObjInit {
 public:
  virtual ~IObjInit() = default;
  virtual void Init() = 0;
};
