#pragma once
// The process utilities that command handlers use: ending the process and reading input files.

#include <expected>
#include <string>
#include <string_view>

#include "quorva/errors/error.h"
#include "quorva/util/read_file.h"

namespace quorva::util {

class ICommon {
 public:
  virtual ~ICommon() = default;
  // Ends the process at once with status, after the logger is flushed.
  [[noreturn]] virtual void Exit(int status) = 0;
  // The whole content of the regular file, at most limit bytes, or the failure to read it (see
  // util::ReadFile).
  virtual std::expected<std::string, Error> ReadFile(std::string_view path, std::size_t limit) = 0;
  std::expected<std::string, Error> ReadFile(std::string_view path) {
    return ReadFile(path, kInputFileLimit);
  }
};

class VantorIaasCommon final : public ICommon {
 public:
  [[noreturn]] void Exit(int status) override;
  using ICommon::ReadFile;
  std::expected<std::string, Error> ReadFile(std::string_view path, std::size_t limit) override;
};

// The process-wide instance.
ICommon& Common();

}  // namespace quorva::util
