#pragma once
// The process utilities that command handlers use: ending the process and reading input files.

#include <expected>
#include <string>
#include <string_view>

#include "quorva/errors/error.h"

namespace quorva::util {

class ICommon {
 public:
  virtual ~ICommon() = default;
  // Ends the process at once with status, after the logger is flushed.
  [[noreturn]] virtual void Exit(int status) = 0;
  // The whole content of the file, or the failure to read it.
  virtual std::expected<std::string, Error> ReadFile(std::string_view path) = 0;
};

class VantorIaasCommon final : public ICommon {
 public:
  [[noreturn]] void Exit(int status) override;
  std::expected<std::string, Error> ReadFile(std::string_view path) override;
};

// The process-wide instance.
ICommon& Common();

}  // namespace quorva::util
