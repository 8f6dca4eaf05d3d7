#pragma once
// Graphics drivers and font configuration keep some allocations for the life of the process and
// never free them (Mesa's EGL set-up, fontconfig's parsed configuration). Leak checking in the
// sanitizer build would blame them on whoever opened the window. While an IgnoreDriverAllocations
// lives, allocations made on this thread are not reported as leaks; everywhere else they are.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define ROADTEST_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ROADTEST_LEAK_CHECKS 1
#endif
#endif

namespace engine {

class IgnoreDriverAllocations {
 public:
#ifdef ROADTEST_LEAK_CHECKS
  IgnoreDriverAllocations() { __lsan_disable(); }
  ~IgnoreDriverAllocations() { __lsan_enable(); }
#else
  // Not defaulted: a scoped guard that does nothing must still count as used.
  IgnoreDriverAllocations() {}
  ~IgnoreDriverAllocations() {}
#endif
  IgnoreDriverAllocations(const IgnoreDriverAllocations&) = delete;
  IgnoreDriverAllocations& operator=(const IgnoreDriverAllocations&) = delete;
};

}  // namespace engine
