/*
 * Holds the run's arguments in one function-local static, replaced whole by SetProcessArgs and
 * read by reference through ProcessArgs.
 */
#include "quorva/util/process_args.h"

namespace quorva::util {

namespace {

std::vector<std::string>& Stored() {
  static std::vector<std::string> args;
  return args;
}

}  // namespace

void SetProcessArgs(std::vector<std::string> args) {
  Stored() = std::move(args);
}

const std::vector<std::string>& ProcessArgs() {
  return Stored();
}

}  // namespace quorva::util
