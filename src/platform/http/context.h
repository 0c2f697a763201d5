#pragma once
// A cancellation context: a call carrying one ends when it is cancelled or its deadline passes.

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace platform::http {

class Context {
 public:
  using Clock = std::chrono::steady_clock;

  static std::shared_ptr<Context> Background() { return std::make_shared<Context>(); }
  static std::shared_ptr<Context> WithTimeout(Clock::duration d) {
    auto c = std::make_shared<Context>();
    c->deadline_ = Clock::now() + d;
    return c;
  }

  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }
  const std::optional<Clock::time_point>& Deadline() const { return deadline_; }
  bool Expired() const { return deadline_ && Clock::now() >= *deadline_; }

 private:
  std::atomic<bool> cancelled_ = false;
  std::optional<Clock::time_point> deadline_;
};

}  // namespace platform::http
