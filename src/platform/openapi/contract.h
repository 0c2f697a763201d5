#pragma once
// What a generated client method does with the reader's result: the success type it expects,
// the default answer, and the stop when the reader breaks its contract.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/openapi/response.h"

namespace platform::openapi {

// Called with the text of a broken contract; it must not return. The default writes the text to
// standard error and ends the process with status 2.
using ContractStopHandler = std::function<void(const std::string&)>;
void SetContractStopHandler(ContractStopHandler handler);

// The text of a broken contract: the reader gave a success value of a type that the method does
// not return. who is the operation ID, or the tag's package for methods with several success types.
std::string ContractText(std::string_view who, const Result& got);

[[noreturn]] void ContractStop(std::string_view who, const Result& got);

// The name of a result's type, as the contract text prints it.
std::string TypeName(const Result& r);

// The success result of a method with one success type: an error passes unchanged; a result of
// the expected type is returned; anything else stops the program.
template <class Success>
std::expected<std::shared_ptr<Success>, Error> ExpectSuccess(ReadOutcome outcome,
                                                             std::string_view operationID) {
  if (!outcome) return std::unexpected(std::move(outcome.error()));
  if (auto ok = std::dynamic_pointer_cast<Success>(*outcome)) return ok;
  ContractStop(operationID, **outcome);
}

// The error of a 2xx default answer of an operation with a default: the generic API error over
// that result.
Error UnexpectedDefaultSuccess(std::shared_ptr<Result> result);

// As ExpectSuccess, for operations with a default answer: any other result is the default
// answer of a 2xx status.
template <class Success>
std::expected<std::shared_ptr<Success>, Error> ExpectSuccessOrDefault(ReadOutcome outcome) {
  if (!outcome) return std::unexpected(std::move(outcome.error()));
  if (auto ok = std::dynamic_pointer_cast<Success>(*outcome)) return ok;
  return std::unexpected(UnexpectedDefaultSuccess(std::move(*outcome)));
}

}  // namespace platform::openapi
