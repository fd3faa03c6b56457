#pragma once

namespace classdump {

// Runs a release when its scope ends. Dismiss it once ownership has passed to the caller.
template <class Release>
class ScopeGuard {
 public:
  explicit ScopeGuard(Release release) : release_(release) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (armed_) release_();
  }

  void dismiss() { armed_ = false; }

 private:
  Release release_;
  bool armed_ = true;
};

}  // namespace classdump
