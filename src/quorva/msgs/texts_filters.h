#pragma once
// Catalog texts of search filters: the help of --filter and --long, and the filter check's errors.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::msgs {

OwnText GetLongHelp(std::string_view obj);
OwnText GetSearchFilterHelp(std::string_view obj, std::string_view list);
OwnText GetFilterNotBoolean(std::string_view filter);
OwnText GetErrorFilterFieldRef(std::string_view filter, std::string_view field, std::string_view ref);
OwnText GetFilterFieldsUsableRef(std::string_view ref, std::string_view fields);
OwnText GetErrorFilterFieldObj(std::string_view filter, std::string_view field, std::string_view obj);
OwnText GetFilterFieldsUsableObj(std::string_view obj, std::string_view fields);
OwnText GetErrorFilter(std::string_view filter, const ErrArg& err);

}  // namespace quorva::msgs
