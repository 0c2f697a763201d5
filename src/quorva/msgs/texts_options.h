#pragma once
// Catalog texts of option problems, as commands collect them before calling the service.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::msgs {

// The names each in double quotes, separated by a comma and a space.
std::string GetErrorAtLeastOneChangeReq(const Texts& list);
std::string GetNoneOrBothOptions(std::string_view opt1, std::string_view opt2);
std::string GetNeedOptionIfOptionDefined(std::string_view opt1, std::string_view opt2);
std::string GetOptionIncorrectValue(std::string_view opt, std::string_view value, const ErrArg& err);
std::string GetOptionMutuallyExclusive(std::string_view optOne, std::string_view optTwo);
std::string IncorrectOptionMustBeOneOf(std::string_view opt, std::string_view optValue, const Texts& values);
std::string OptionMustBeOneOf(std::string_view opt, const Texts& values);
// The accepted values as {"a","b"}; "{ <no value> }" for none.
std::string BuildstrParamOneof(const Texts& values);
std::string GetEitherOptionOrOption(std::string_view opt1, std::string_view opt2);
std::string GetInvalidValue(std::string_view opt, std::string_view value);
std::string GetInvalidValueSuggestPossible(std::string_view ctxValue, std::string_view ctxType,
                                           std::string_view attrValue, std::string_view attrType,
                                           std::string_view possible);
std::string GetOptionRequired(std::string_view flag);
std::string GetNeedStorageTypeIfStockImage(std::string_view imageID);
std::string GetNoStockImageStorageNotRequired(std::string_view imageID);
std::string GetIncompatibleStorageTypes(std::string_view vol, std::string_view diskType,
                                        std::string_view storageType);

}  // namespace quorva::msgs
