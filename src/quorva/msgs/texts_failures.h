#pragma once
// Catalog texts of failed actions and retrievals. Each function fills one message ID's template;
// error arguments show the text SanitizeError gives for them.

#include <concepts>
#include <string>
#include <string_view>

#include "quorva/errors/error.h"
#include "quorva/msgs/arg_types.h"

namespace quorva::msgs {

std::string GetErrorGeneric(const ErrArg& err);
std::string GetErrorGeneric2(std::string_view function, std::string_view step, const ErrArg& err);
std::string GetErrorWhileDoing(std::string_view action, std::string_view obj, std::string_view objType,
                               const ErrArg& err);
std::string GetErrorWhileDoingFor(std::string_view action, std::string_view obj, std::string_view objType,
                                  const ErrArg& err);
std::string GetErrorWhileDoingOnMultiVolume(std::string_view action, const ErrArg& err);
std::string GetErrorWhileDoingList(std::string_view action, std::string_view objType, const ErrArg& err);
std::string GetErrorWhileDoingAdvice(std::string_view action, std::string_view obj, std::string_view objType,
                                     const ErrArg& err, std::string_view advice);
std::string GetErrorWhileDoingForAdvice(std::string_view action, std::string_view obj,
                                        std::string_view objType, std::string_view forObject,
                                        std::string_view forObjectType, const ErrArg& err,
                                        std::string_view advice);
// The commands are shown each in its own double quotes, separated by the word or.
std::string GetVerifyAdvice(std::string_view objType, const Texts& cmds);
std::string GetErrorFailedToRetrieve(std::string_view data, const ErrArg& err);
std::string GetErrorFailedToRetrieveOf(std::string_view data, std::string_view context, const ErrArg& err);
std::string GetErrorFailedToListStorageType();
std::string GetErrorUnableToDisplay(std::string_view data, const ErrArg& err);
std::string GetErrorUnableToRetrieve(std::string_view data, const ErrArg& err);
std::string GetErrorCheckingObject(std::string_view obj, std::string_view objType, const ErrArg& err);
std::string GetErrorConfigSet(std::string_view configValue, std::string_view configType, const ErrArg& err);
// The error text goes in as it stands.
std::string GetErrorSettingConfig(std::string_view key, std::string_view value, std::string_view err);
std::string GetErrorPropertyNotSet(std::string_view property, std::string_view cmd1, std::string_view cmd2);
std::string GetUnableToPerformOp(std::string_view op, std::string_view fileName, const ErrArg& err);
std::string GetUnableToCreateDir(std::string_view obj, const ErrArg& err);
std::string GetUnableToGetFrom(std::string_view objType, std::string_view account, std::string_view objType2,
                               const ErrArg& err);
std::string GetUnableToStoreInConfig(std::string_view type, std::string_view value, const ErrArg& err);
std::string GetIdentityMissing();
std::string GetCannotGetCreated(std::string_view obj, std::string_view objType, const ErrArg& err);
std::string GetCannotGetClone(std::string_view obj, std::string_view objType, const ErrArg& err);
std::string GetCannotGetList(std::string_view obj, const ErrArg& err);

// The error of a failed access-token retrieval: its text is GetErrorFailedToRetrieve for "bearer
// token". Each logging function is called once with it, in order; a function may take the error or
// its text.
template <class... LogFunc>
Error ErrorRetrievingBearerToken(const ErrArg& err, LogFunc&&... log) {
  Error e(GetErrorFailedToRetrieve("bearer token", err));
  auto call = [&e](auto& f) {
    if constexpr (std::invocable<decltype(f), const Error&>) {
      f(e);
    } else {
      f(e.Text());
    }
  };
  (call(log), ...);
  return e;
}

}  // namespace quorva::msgs
