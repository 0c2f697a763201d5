#pragma once
// The system-pool service: the host systems a cloud instance offers, known by their names (the
// system types that VM instances are created on).

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quorva/errors/error.h"

namespace quorva::syspools {

// The outcome of IsValid: whether the name is listed, and the whole list.
struct Validity {
  bool valid = false;
  std::vector<std::string> names;
};

class SysPools {
 public:
  virtual ~SysPools() = default;

  // List, then an exact, case-sensitive comparison with each listed name.
  virtual std::expected<Validity, Error> IsValid(std::string_view cloudID, std::string_view name) = 0;
  // The names of the cloud instance's system pools. Without a token nothing is sent.
  virtual std::expected<std::vector<std::string>, Error> List(std::string_view cloudID) = 0;
  // Accepts every name and sends nothing: the service judges the system type itself when it
  // creates the instance.
  virtual void MustBeValid(std::string_view cloudID, std::string_view name) = 0;
};

// The process-wide system-pool service, set by Init.
extern std::shared_ptr<SysPools> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::syspools
