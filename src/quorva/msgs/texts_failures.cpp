/*
 * Builds the catalog's failure messages. Each function hands Localize a message ID, an English
 * default written with {{.Name}} placeholders, and the fields those placeholders name, then
 * returns the resulting OwnText. Error arguments go into the fields as ErrArg values, advice
 * arguments are read through Get, and command lists are joined first. Most defaults put the error
 * on its own line after a newline and a space, below the one-line summary.
 */
#include "quorva/msgs/texts_failures.h"

#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_join.h"

namespace quorva::msgs {

// Only the Err field is used, so the text is the fixed "Error:" heading with the error indented on
// the next line.
OwnText GetErrorGeneric(const ErrArg& err) {
  return Localize("ErrorGeneric", "Error:\n {{.Err}}", {{"Err", err}});
}

// Function and Step go in unquoted ahead of the error; with function "attach" and step "volume"
// the default's first line reads: Error while doing attach on volume:
OwnText GetErrorGeneric2(std::string_view function, std::string_view step, const ErrArg& err) {
  return Localize("ErrorGeneric2", "Error while doing {{.Function}} on {{.Step}}:\n {{.Err}}",
                  {{"Function", function}, {"Step", step}, {"Err", err}});
}

// Action is shown in single quotes and Obj in double quotes, while ObjType follows bare; action
// "delete", obj "vm1" and type "VM Instance" fill the default's first line as: Error while doing
// 'delete' on "vm1" VM Instance:
OwnText GetErrorWhileDoing(std::string_view action, std::string_view obj, std::string_view objType,
                           const ErrArg& err) {
  return Localize("ErrorWhileDoing",
                  "Error while doing '{{.Action}}' on \"{{.Obj}}\" {{.ObjType}}:\n {{.Err}}",
                  {{"Action", action}, {"Obj", obj}, {"ObjType", objType}, {"Err", err}});
}

// The same message ID as GetErrorWhileDoing with a default of its own.
OwnText GetErrorWhileDoingFor(std::string_view action, std::string_view obj, std::string_view objType,
                              const ErrArg& err) {
  return Localize("ErrorWhileDoing",
                  "- Error while doing '{{.Action}}' for \"{{.Obj}}\" {{.ObjType}}:\n {{.Err}}",
                  {{"Action", action}, {"Obj", obj}, {"ObjType", objType}, {"Err", err}});
}

// Only the action is named, with no object, for a failure that covers several volumes at once.
OwnText GetErrorWhileDoingOnMultiVolume(std::string_view action, const ErrArg& err) {
  return Localize("ErrorWhileDoingOnMultiVolume",
                  "Error while doing multi volumes '{{.Action}}' :\n {{.Err}}",
                  {{"Action", action}, {"Err", err}});
}

OwnText GetErrorWhileDoingList(std::string_view action, std::string_view objType, const ErrArg& err) {
  return Localize("ErrorWhileDoingList", "Error while doing '{{.Action}}' on {{.ObjType}}:\n {{.Err}}",
                  {{"Action", action}, {"ObjType", objType}, {"Err", err}});
}

// The advice arrives as platform::values::OwnArg and is read through Get; it lands on its own
// indented line after the error.
OwnText GetErrorWhileDoingAdvice(std::string_view action, std::string_view obj, std::string_view objType,
                                 const ErrArg& err, const platform::values::OwnArg& advice) {
  return Localize(
      "ErrorWhileDoingAdvice",
      "Error while doing '{{.Action}}' on \"{{.Obj}}\" {{.ObjType}}:\n {{.Err}}\n {{.Advice}}",
      {{"Action", action}, {"Obj", obj}, {"ObjType", objType}, {"Err", err}, {"Advice", advice.Get()}});
}

// The same message ID as GetErrorWhileDoingAdvice with a default of its own. The field names
// ForOject and ForOjectType are what message files use.
OwnText GetErrorWhileDoingForAdvice(std::string_view action, std::string_view obj, std::string_view objType,
                                    std::string_view forObject, std::string_view forObjectType,
                                    const ErrArg& err, const platform::values::OwnArg& advice) {
  // This default begins with a newline and puts the error straight after the line break, without
  // the one-space indent the other defaults use.
  return Localize("ErrorWhileDoingAdvice",
                  "\nError while doing '{{.Action}}' on \"{{.Obj}}\" {{.ObjType}} for \"{{.ForOject}}\" "
                  "{{.ForOjectType}}:\n{{.Err}}\n {{.Advice}}",
                  {{"Action", action},
                   {"Obj", obj},
                   {"ObjType", objType},
                   {"ForOject", forObject},
                   {"ForOjectType", forObjectType},
                   {"Err", err},
                   {"Advice", advice.Get()}});
}

// Join puts "\" or \"" between the commands and the default supplies the outer quotes: {"vm list",
// "vm show"} gives "vm list" or "vm show", one command appears alone in quotes, and an empty list
// leaves a pair of empty quotes.
OwnText GetVerifyAdvice(std::string_view objType, const Texts& cmds) {
  return Localize("VerifyAdvice", "Verify the '{{.ObjType}}' with the following command: \"{{.Cmd}}\"",
                  {{"ObjType", objType}, {"Cmd", Join(cmds, "\" or \"")}});
}

// ErrorRetrievingBearerToken in the header builds its error from this function with data "bearer
// token".
OwnText GetErrorFailedToRetrieve(std::string_view data, const ErrArg& err) {
  return Localize("FailedToRetrieve", "Error while retrieving valid {{.Data}}:\n {{.Err}}",
                  {{"Data", data}, {"Err", err}});
}

OwnText GetErrorFailedToRetrieveOf(std::string_view data, std::string_view context, const ErrArg& err) {
  return Localize("FailedToRetrieveOf",
                  "Error while retrieving {{.Data}} of current {{.Context}}:\n {{.Err}}",
                  {{"Data", data}, {"Context", context}, {"Err", err}});
}

OwnText GetErrorFailedToListStorageType() {
  return Localize("GetErrorFailedToListStorageType", "Error: Can not list storage types");
}

// The error follows on the same line after a full stop instead of on a new line, and
// GetErrorUnableToRetrieve below is built the same way.
OwnText GetErrorUnableToDisplay(std::string_view data, const ErrArg& err) {
  return Localize("UnableToDisplay", "Unable to display \"{{.Data}}\". {{.Err}}",
                  {{"Data", data}, {"Err", err}});
}

OwnText GetErrorUnableToRetrieve(std::string_view data, const ErrArg& err) {
  return Localize("UnableToRetrieve", "Unable to retrieve \"{{.Data}}\". {{.Err}}",
                  {{"Data", data}, {"Err", err}});
}

OwnText GetErrorCheckingObject(std::string_view obj, std::string_view objType, const ErrArg& err) {
  return Localize("CheckingObject", "Error while checking \"{{.Obj}}\" {{.ObjType}}:\n {{.Err}}",
                  {{"Obj", obj}, {"ObjType", objType}, {"Err", err}});
}

// ConfigValue is quoted and ConfigType is bare; the error follows on a new line after a full stop.
OwnText GetErrorConfigSet(std::string_view configValue, std::string_view configType, const ErrArg& err) {
  return Localize("ErrorConfigSet",
                  "Error: cannot set \"{{.ConfigValue}}\" {{.ConfigType}} in config.\n {{.Err}}",
                  {{"ConfigValue", configValue}, {"ConfigType", configType}, {"Err", err}});
}

// Takes the error as an ErrArg and returns OwnText, while the same-named function in
// texts_errors.cpp takes the error as text and returns std::string; both use the same ID and
// default.
OwnText GetErrorSettingConfig(std::string_view key, std::string_view value, const ErrArg& err) {
  return Localize("ErrorSettingConfig",
                  "Error while setting {{.Key}} to \"{{.Value}}\" into config:\n {{.Err}}",
                  {{"Key", key}, {"Value", value}, {"Err", err}});
}

// Property fills two placeholders, so it appears in the first and third lines; Cmd1 is shown as
// the way to list possible values and Cmd2 as the way to set one.
OwnText GetErrorPropertyNotSet(std::string_view property, std::string_view cmd1, std::string_view cmd2) {
  return Localize(
      "ErrorPropNotSet",
      "Error: \"{{.Property}}\" is not set in configuration.\nList possible values with \"{{.Cmd1}}\"\n"
      "Set \"{{.Property}}\" in configuration with \"{{.Cmd2}}\"",
      {{"Property", property}, {"Cmd1", cmd1}, {"Cmd2", cmd2}});
}

OwnText GetUnableToPerformOp(std::string_view op, std::string_view fileName, const ErrArg& err) {
  return Localize("UnableToPerformOp",
                  "Unable to perform {{.Op}} operation on \"{{.FileName}}\" file: {{.Err}}",
                  {{"Op", op}, {"FileName", fileName}, {"Err", err}});
}

OwnText GetUnableToCreateDir(std::string_view obj, const ErrArg& err) {
  return Localize("UnableToCreateDir", "Unable to create \"{{.Obj}}\" directory:\n {{.Err}}",
                  {{"Obj", obj}, {"Err", err}});
}

// ObjType and ObjType2 are separate fields: the first names what was sought and the second the
// kind of the quoted Account.
OwnText GetUnableToGetFrom(std::string_view objType, std::string_view account, std::string_view objType2,
                           const ErrArg& err) {
  return Localize("UnableToGetObjFrom",
                  "Unable to get {{.ObjType}} from \"{{.Account}}\" {{.ObjType2}}:\n {{.Err}}",
                  {{"ObjType", objType}, {"Account", account}, {"ObjType2", objType2}, {"Err", err}});
}

OwnText GetUnableToStoreInConfig(std::string_view type, std::string_view value, const ErrArg& err) {
  return Localize("UnableToStoreInConfig",
                  "Unable to store {{.Type}} '{{.Value}} in configuration:\n {{.Err}}",
                  {{"Type", type}, {"Value", value}, {"Err", err}});
}

OwnText GetIdentityMissing() {
  return Localize(
      "IdentityMissing",
      "Identity information are missing: try to set Identity information by performing authentication "
      "steps.");
}

// Uses the same field layout as GetErrorCheckingObject with "creating" as the verb;
// GetCannotGetClone below differs only in its ID and verb.
OwnText GetCannotGetCreated(std::string_view obj, std::string_view objType, const ErrArg& err) {
  return Localize("CannotGetCreated", "Error while creating \"{{.Obj}}\" {{.ObjType}}:\n {{.Err}}",
                  {{"Obj", obj}, {"ObjType", objType}, {"Err", err}});
}

OwnText GetCannotGetClone(std::string_view obj, std::string_view objType, const ErrArg& err) {
  return Localize("CannotGetClone", "Error while cloning \"{{.Obj}}\" {{.ObjType}}:\n {{.Err}}",
                  {{"Obj", obj}, {"ObjType", objType}, {"Err", err}});
}

OwnText GetCannotGetList(std::string_view obj, const ErrArg& err) {
  return Localize("GetCannotGetList", "Error while listing \"{{.Obj}}\"\n {{.Err}}",
                  {{"Obj", obj}, {"Err", err}});
}

}  // namespace quorva::msgs
