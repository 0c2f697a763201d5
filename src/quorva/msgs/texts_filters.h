#pragma once
// Catalog texts of search filters: the help of --filter and --long, and the filter check's errors.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::msgs {

std::string GetLongHelp(std::string_view obj);
std::string GetSearchFilterHelp(std::string_view obj, std::string_view list);
std::string GetFilterNotBoolean(std::string_view filter);
std::string GetErrorFilterFieldRef(std::string_view filter, std::string_view field, std::string_view ref);
std::string GetFilterFieldsUsableRef(std::string_view ref, std::string_view fields);
std::string GetErrorFilterFieldObj(std::string_view filter, std::string_view field, std::string_view obj);
std::string GetFilterFieldsUsableObj(std::string_view obj, std::string_view fields);
std::string GetErrorFilter(std::string_view filter, const ErrArg& err);

}  // namespace quorva::msgs
