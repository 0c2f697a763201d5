/*
 * Builds the messages for option checks: wrong combinations, bad values and missing options. Each
 * function gives Localize a message ID, an English default and named fields, and lists of accepted
 * values are formatted first by BuildstrParamOneof or Join. Several defaults begin with a dash
 * indented by one or two spaces.
 */
#include "quorva/msgs/texts_options.h"

#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_join.h"

namespace quorva::msgs {

// The quotes are added here, not in the default: {"name","size"} gives "name", "size", and an
// empty list gives just "" as the List value.
OwnText GetErrorAtLeastOneChangeReq(const Texts& list) {
  return Localize("AtLeastOneChangeReq", "Error: at least one change required of the following: {{.List}}",
                  {{"List", "\"" + Join(list, "\", \"") + "\""}});
}

OwnText GetNoneOrBothOptions(std::string_view opt1, std::string_view opt2) {
  return Localize("NoneOrBothOptions", " - Options \"{{.Opt1}}\" and \"{{.Opt2}}\" need to be set together",
                  {{"Opt1", opt1}, {"Opt2", opt2}});
}

OwnText GetNeedOptionIfOptionDefined(std::string_view opt1, std::string_view opt2) {
  return Localize("NeedOptionIfOptionDefined",
                  " - If option \"{{.Opt1}}\" is defined, option \"{{.Opt2}}\" needs to be set as well",
                  {{"Opt1", opt1}, {"Opt2", opt2}});
}

// The error follows the option and its value on a new line.
OwnText GetOptionIncorrectValue(std::string_view opt, std::string_view value, const ErrArg& err) {
  return Localize("OptionIncorrectValue",
                  " - Option \"{{.Opt}}\" set to incorrect \"{{.Value}}\" value:\n {{.Err}}",
                  {{"Opt", opt}, {"Value", value}, {"Err", err}});
}

OwnText GetOptionMutuallyExclusive(std::string_view optOne, std::string_view optTwo) {
  return Localize("OptionMutuallyExclusive",
                  "Options \"{{.OptOne}}\" and \"{{.OptTwo}}\" are mutually exclusive.",
                  {{"OptOne", optOne}, {"OptTwo", optTwo}});
}

// The option and its rejected value share one pair of quotes with a space between them, and Values
// is the braced list from BuildstrParamOneof.
OwnText IncorrectOptionMustBeOneOf(std::string_view opt, std::string_view optValue, const Texts& values) {
  return Localize("IncorrectOptionMustBeOneOf",
                  " - Option \"{{.Opt}} {{.OptValue}}\" incorrect: value must be one of {{.Values}} options",
                  {{"Opt", opt}, {"OptValue", optValue}, {"Values", BuildstrParamOneof(values)}});
}

// Uses the same list format as above, but with no rejected value shown.
OwnText OptionMustBeOneOf(std::string_view opt, const Texts& values) {
  return Localize("OptionMustBeOneOf", "  - Option \"{{.Opt}}\" : value must be one of {{.Values}} options",
                  {{"Opt", opt}, {"Values", BuildstrParamOneof(values)}});
}

// For {"on","off"} the result is {"on","off"}: Join places "\",\"" between the items and the outer
// braces and quotes are added here, so a single value gives {"on"}.
std::string BuildstrParamOneof(const Texts& values) {
  if (values.empty()) return "{ <no value> }";
  return "{\"" + Join(values, "\",\"") + "\"}";
}

OwnText GetEitherOptionOrOption(std::string_view opt1, std::string_view opt2) {
  return Localize("EitherOptionOrOption",
                  "Error: either \"{{.Opt1}}\" option or \"{{.Opt2}}\" option mandatory",
                  {{"Opt1", opt1}, {"Opt2", opt2}});
}

OwnText GetInvalidValue(std::string_view opt, std::string_view value) {
  return Localize("InvalidValue", "Error: option \"{{.Opt}}\" set with invalid \"{{.Value}}\" value",
                  {{"Opt", opt}, {"Value", value}});
}

// AttrType fills two placeholders; Possible is quoted as one string, so the caller passes the
// values already joined.
OwnText GetInvalidValueSuggestPossible(std::string_view ctxValue, std::string_view ctxType,
                                       std::string_view attrValue, std::string_view attrType,
                                       std::string_view possible) {
  return Localize(
      "InvalidValueSuggestPossible",
      "For \"{{.CtxValue}}\" {{.CtxType}}, \"{{.AttrValue}}\" {{.AttrType}} value is not valid.\n "
      "Possible values for {{.AttrType}} are: \"{{.Possible}}\".",
      {{"CtxValue", ctxValue},
       {"CtxType", ctxType},
       {"AttrValue", attrValue},
       {"AttrType", attrType},
       {"Possible", possible}});
}

OwnText GetOptionRequired(std::string_view flag) {
  return Localize("GetOptionRequired", "Error: The option \"{{.Flag}}\" is required.", {{"Flag", flag}});
}

// The option name --storagetype is written into the default rather than passed as a field;
// GetNoStockImageStorageNotRequired below does the same.
OwnText GetNeedStorageTypeIfStockImage(std::string_view imageID) {
  return Localize(
      "NeedStorageTypeIfStockImage",
      "Error: No default storage type. Image \"{{.ImageID}}\" is a \"stock\" image, so, the option "
      "\"--storagetype\" is required.",
      {{"ImageID", imageID}});
}

OwnText GetNoStockImageStorageNotRequired(std::string_view imageID) {
  return Localize(
      "NoStockImageStorageNotRequired",
      "Image \"{{.ImageID}}\" is not a \"stock\" image, so, the option \"--storagetype\" is not required.",
      {{"ImageID", imageID}});
}

OwnText GetIncompatibleStorageTypes(std::string_view vol, std::string_view diskType,
                                    std::string_view storageType) {
  return Localize(
      "IncompatibleStorageTypes",
      "\"{{.Vol}}\" Volume, whose type is \"{{.DiskType}}\", is not compatible with \"{{.StorageType}}\" "
      "chosen for VMInstance deployment\"",
      {{"Vol", vol}, {"DiskType", diskType}, {"StorageType", storageType}});
}

}  // namespace quorva::msgs
