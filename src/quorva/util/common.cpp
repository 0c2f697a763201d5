/*
 * Routes ICommon's process utilities to the util free functions, through one function-local static
 * instance that Common hands out.
 */
#include "quorva/util/common.h"

#include "quorva/util/exit.h"
#include "quorva/util/read_file.h"

namespace quorva::util {

void VantorIaasCommon::Exit(int status) {
  util::Exit(status);
}

std::expected<std::string, Error> VantorIaasCommon::ReadFile(std::string_view path, std::size_t limit) {
  return util::ReadFile(path, limit);
}

ICommon& Common() {
  static VantorIaasCommon common;
  return common;
}

}  // namespace quorva::util
