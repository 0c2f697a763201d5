#pragma once
// The hand-over between the browser sign-in's callback and the command that waits for it.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace quorva::cmd::auth {

// The tokens a successful callback hands over.
struct TokenPayload {
  std::string Access;
  std::string Refresh;
};

// Takes one outcome: the first delivered is kept and later ones are dropped. Delivering never
// blocks; one thread waits.
class HandOver {
 public:
  enum class Kind { kToken, kFailure, kTimeout };
  struct Outcome {
    Kind kind = Kind::kTimeout;
    TokenPayload token;
  };

  // A token pair, or nullopt for a failure.
  void Deliver(std::optional<TokenPayload> outcome) {
    {
      std::lock_guard lock(mu_);
      if (delivered_) return;
      delivered_ = true;
      outcome_.kind = outcome ? Kind::kToken : Kind::kFailure;
      if (outcome) outcome_.token = std::move(*outcome);
    }
    cv_.notify_all();
  }

  // The outcome, or kTimeout when none came within limit.
  Outcome Wait(std::chrono::steady_clock::duration limit) {
    std::unique_lock lock(mu_);
    if (!cv_.wait_for(lock, limit, [this] { return delivered_; })) return {};
    return outcome_;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool delivered_ = false;
  Outcome outcome_;
};

}  // namespace quorva::cmd::auth
