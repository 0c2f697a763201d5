#pragma once
// Catalog texts of option problems, as commands collect them before calling the service.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::msgs {

// The names each in double quotes, separated by a comma and a space.
OwnText GetErrorAtLeastOneChangeReq(const Texts& list);
OwnText GetNoneOrBothOptions(std::string_view opt1, std::string_view opt2);
OwnText GetNeedOptionIfOptionDefined(std::string_view opt1, std::string_view opt2);
OwnText GetOptionIncorrectValue(std::string_view opt, std::string_view value, const ErrArg& err);
OwnText GetOptionMutuallyExclusive(std::string_view optOne, std::string_view optTwo);
OwnText IncorrectOptionMustBeOneOf(std::string_view opt, std::string_view optValue, const Texts& values);
OwnText OptionMustBeOneOf(std::string_view opt, const Texts& values);
// The accepted values as {"a","b"}; "{ <no value> }" for none.
std::string BuildstrParamOneof(const Texts& values);
OwnText GetEitherOptionOrOption(std::string_view opt1, std::string_view opt2);
OwnText GetInvalidValue(std::string_view opt, std::string_view value);
OwnText GetInvalidValueSuggestPossible(std::string_view ctxValue, std::string_view ctxType,
                                       std::string_view attrValue, std::string_view attrType,
                                       std::string_view possible);
OwnText GetOptionRequired(std::string_view flag);
OwnText GetNeedStorageTypeIfStockImage(std::string_view imageID);
OwnText GetNoStockImageStorageNotRequired(std::string_view imageID);
OwnText GetIncompatibleStorageTypes(std::string_view vol, std::string_view diskType,
                                    std::string_view storageType);

}  // namespace quorva::msgs
