/*
 * Reports a server answering with success where the client expected an error, then ends the
 * process. A handler, set under handlerMu, is called first with the message; ContractStop then
 * prints the message to stderr and exits with status 2. TypeName and ContractText build the
 * message from the demangled type of the result, and UnexpectedDefaultSuccess wraps such a result
 * into an Error that keeps its code.
 */
#include "platform/openapi/contract.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>

namespace platform::openapi {

namespace {
// Guards every read and write of the handler below.
std::mutex handlerMu;
ContractStopHandler& Handler() {
  static ContractStopHandler handler;
  return handler;
}
}  // namespace

void SetContractStopHandler(ContractStopHandler handler) {
  std::lock_guard lock(handlerMu);
  Handler() = std::move(handler);
}

std::string TypeName(const Result& r) {
  // The result's type name, taken from the object's dynamic type.
  const char* mangled = typeid(r).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the mangled name when demangling fails.
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  return "*" + name;
}

std::string ContractText(std::string_view who, const Result& got) {
  return fmt::format(
      "unexpected success response for {}: API contract not enforced by server. Client expected to get an "
      "error, "
      "but got: {}",
      who, TypeName(got));
}

void ContractStop(std::string_view who, const Result& got) {
  std::string text = ContractText(who, got);
  // The handler is copied under the lock and called outside it, so it may itself call
  // SetContractStopHandler without deadlocking.
  ContractStopHandler handler;
  {
    std::lock_guard lock(handlerMu);
    handler = Handler();
  }
  if (handler) handler(text);
  // Reached when the handler returns or none is set; the message always goes to stderr before
  // exit.
  std::fprintf(stderr, "%s\n", text.c_str());
  std::exit(2);
}

Error UnexpectedDefaultSuccess(std::shared_ptr<Result> result) {
  int code = result->Code();
  return Error(std::make_shared<APIError>(
      "unexpected success response: content available as default response in error", std::move(result),
      code));
}

}  // namespace platform::openapi
