#pragma once
// Catalog texts of failed actions and retrievals. Each function fills one message ID's template;
// error arguments show the text SanitizeError gives for them.

#include <concepts>
#include <string>
#include <string_view>

#include "quorva/errors/error.h"
#include "quorva/msgs/arg_types.h"

namespace quorva::msgs {

OwnText GetErrorGeneric(const ErrArg& err);
OwnText GetErrorGeneric2(std::string_view function, std::string_view step, const ErrArg& err);
OwnText GetErrorWhileDoing(std::string_view action, std::string_view obj, std::string_view objType,
                           const ErrArg& err);
OwnText GetErrorWhileDoingFor(std::string_view action, std::string_view obj, std::string_view objType,
                              const ErrArg& err);
OwnText GetErrorWhileDoingOnMultiVolume(std::string_view action, const ErrArg& err);
OwnText GetErrorWhileDoingList(std::string_view action, std::string_view objType, const ErrArg& err);
OwnText GetErrorWhileDoingAdvice(std::string_view action, std::string_view obj, std::string_view objType,
                                 const ErrArg& err, const platform::values::OwnArg& advice);
OwnText GetErrorWhileDoingForAdvice(std::string_view action, std::string_view obj, std::string_view objType,
                                    std::string_view forObject, std::string_view forObjectType,
                                    const ErrArg& err, const platform::values::OwnArg& advice);
// The commands are shown each in its own double quotes, separated by the word or.
OwnText GetVerifyAdvice(std::string_view objType, const Texts& cmds);
OwnText GetErrorFailedToRetrieve(std::string_view data, const ErrArg& err);
OwnText GetErrorFailedToRetrieveOf(std::string_view data, std::string_view context, const ErrArg& err);
OwnText GetErrorFailedToListStorageType();
OwnText GetErrorUnableToDisplay(std::string_view data, const ErrArg& err);
OwnText GetErrorUnableToRetrieve(std::string_view data, const ErrArg& err);
OwnText GetErrorCheckingObject(std::string_view obj, std::string_view objType, const ErrArg& err);
OwnText GetErrorConfigSet(std::string_view configValue, std::string_view configType, const ErrArg& err);
OwnText GetErrorSettingConfig(std::string_view key, std::string_view value, const ErrArg& err);
OwnText GetErrorPropertyNotSet(std::string_view property, std::string_view cmd1, std::string_view cmd2);
OwnText GetUnableToPerformOp(std::string_view op, std::string_view fileName, const ErrArg& err);
OwnText GetUnableToCreateDir(std::string_view obj, const ErrArg& err);
OwnText GetUnableToGetFrom(std::string_view objType, std::string_view account, std::string_view objType2,
                           const ErrArg& err);
OwnText GetUnableToStoreInConfig(std::string_view type, std::string_view value, const ErrArg& err);
OwnText GetIdentityMissing();
OwnText GetCannotGetCreated(std::string_view obj, std::string_view objType, const ErrArg& err);
OwnText GetCannotGetClone(std::string_view obj, std::string_view objType, const ErrArg& err);
OwnText GetCannotGetList(std::string_view obj, const ErrArg& err);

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
