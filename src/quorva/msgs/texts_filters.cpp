/*
 * Builds the search-filter messages: the help texts for the long and filter options and the errors
 * the filter check reports. Each function gives Localize a message ID, an English default and
 * named fields.
 */
#include "quorva/msgs/texts_filters.h"

#include "quorva/msgs/localize.h"

namespace quorva::msgs {

OwnText GetLongHelp(std::string_view obj) {
  return Localize("LongHelp", "Print detailed info of each {{.Obj}}", {{"Obj", obj}});
}

// List is placed inside double quotes on its own line after the explanation.
OwnText GetSearchFilterHelp(std::string_view obj, std::string_view list) {
  return Localize(
      "SearchFilterHelp",
      "Set search filter.\nFilters can be any boolean expression built on {{.Obj}} attributes from this "
      "list:\n\"{{.List}}\"",
      {{"Obj", obj}, {"List", list}});
}

OwnText GetFilterNotBoolean(std::string_view filter) {
  return Localize("FilterNotBoolean", "Error: filter \"{{.Filter}}\" is not a boolean expression",
                  {{"Filter", filter}});
}

// The Ref and Obj variants differ only in their ID and in ending with refs or objects, and each
// has a matching FilterFieldsUsable function with the same ending that lists the allowed fields.
OwnText GetErrorFilterFieldRef(std::string_view filter, std::string_view field, std::string_view ref) {
  return Localize(
      "ErrorFilterFieldRef",
      "Error in \"{{.Filter}}\" filter: \"{{.Field}}\" field cannot be used in search filter on {{.Ref}} "
      "refs.",
      {{"Filter", filter}, {"Field", field}, {"Ref", ref}});
}

OwnText GetFilterFieldsUsableRef(std::string_view ref, std::string_view fields) {
  return Localize("FilterFieldsUsableRef", "Fields usable in search filter on {{.Ref}} refs are: {{.Fields}}",
                  {{"Ref", ref}, {"Fields", fields}});
}

OwnText GetErrorFilterFieldObj(std::string_view filter, std::string_view field, std::string_view obj) {
  return Localize(
      "ErrorFilterFieldObj",
      "Error in \"{{.Filter}}\" filter: \"{{.Field}}\" field cannot be used in search filter on {{.Obj}} "
      "objects.",
      {{"Filter", filter}, {"Field", field}, {"Obj", obj}});
}

OwnText GetFilterFieldsUsableObj(std::string_view obj, std::string_view fields) {
  return Localize("FilterFieldsUsableObj",
                  "Fields usable in search filter on {{.Obj}} objects are: {{.Fields}}",
                  {{"Obj", obj}, {"Fields", fields}});
}

// The default ends with a newline after the error.
OwnText GetErrorFilter(std::string_view filter, const ErrArg& err) {
  return Localize("ErrorFilter", "Error in \"{{.Filter}}\" filter:\n {{.Err}}\n",
                  {{"Filter", filter}, {"Err", err}});
}

}  // namespace quorva::msgs
