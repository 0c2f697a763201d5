/*
 * Builds the success, progress and cancellation messages shown after commands run. Each function
 * gives Localize a message ID, an English default and named fields, and one field can fill more
 * than one placeholder. Texts for operations whose completion is not immediate say so in
 * parentheses, and the Empty and GotEmpty texts cover results that came back empty.
 */
#include "quorva/msgs/texts_outcomes.h"

#include "quorva/msgs/localize.h"

namespace quorva::msgs {

// Op and ObjType each appear twice: op "resize", obj "vol1" and type "Volume" fill the default as:
// Performing resize of "vol1" Volume (complete Volume resize operation is not immediate)
OwnText GetPerformingOperationOf(std::string_view op, std::string_view obj, std::string_view objType) {
  return Localize(
      "PerformingOperationOf",
      "Performing {{.Op}} of \"{{.Obj}}\" {{.ObjType}} (complete {{.ObjType}} {{.Op}} operation is not "
      "immediate)",
      {{"Op", op}, {"Obj", obj}, {"ObjType", objType}});
}

// Takes the same fields as above; the default says on rather than of and drops the word operation.
OwnText GetLaunchingOperation(std::string_view op, std::string_view obj, std::string_view objType) {
  return Localize(
      "LaunchingOperation",
      "Launching {{.Op}} on \"{{.Obj}}\" {{.ObjType}} (complete {{.ObjType}} {{.Op}} is not immediate)",
      {{"Op", op}, {"Obj", obj}, {"ObjType", objType}});
}

// Starts with the type instead of a quoted name, for a result known only by its ID.
OwnText GetCreatedNotImmediate(std::string_view id, std::string_view objType) {
  return Localize("CreatedNotImmediate",
                  "{{.ObjType}} created with ID: {{.ID}} (complete {{.ObjType}} creation is not immediate)",
                  {{"ID", id}, {"ObjType", objType}});
}

// GetCreatedNoID, GetCreated and GetNumberCreated differ in whether an ID is shown and whether Obj
// is quoted; in GetNumberCreated, Obj stands unquoted before the type.
OwnText GetCreatedNoID(std::string_view obj, std::string_view objType) {
  return Localize("CreatedNoID", "\"{{.Obj}}\" {{.ObjType}} created", {{"Obj", obj}, {"ObjType", objType}});
}

OwnText GetCreated(std::string_view obj, std::string_view objType, std::string_view id) {
  return Localize("Created", "\"{{.Obj}}\" {{.ObjType}} created with ID: {{.ID}}",
                  {{"Obj", obj}, {"ObjType", objType}, {"ID", id}});
}

OwnText GetNumberCreated(std::string_view obj, std::string_view objType) {
  return Localize("NumberCreated", "{{.Obj}} {{.ObjType}} created", {{"Obj", obj}, {"ObjType", objType}});
}

OwnText GetNoCreated(std::string_view objType) {
  return Localize("NoCreated", "No {{.ObjType}} created", {{"ObjType", objType}});
}

OwnText GetCreatedImageOperation(std::string_view name, std::string_view id, std::string_view op) {
  return Localize(
      "CreatedImageOperation",
      "Image created with \"{{.ID}}\" ID while doing \"{{.Op}}\" operation on \"{{.Name}}\" Image "
      "(complete Image {{.Op}} is not immediate)",
      {{"Name", name}, {"ID", id}, {"Op", op}});
}

// The four capture texts differ in where the image is named: 1 gives an ID on image-catalog, 2 a
// name on cloud-storage, 3 both, and 4 a name on cloud-storage with the catalog image left
// unnamed.
OwnText GetCapturingInstanceOperation1(std::string_view instance, std::string_view imageID) {
  return Localize("CapturingInstanceOperation1",
                  "Image created with \"{{.ImageID}}\" ID on \"image-catalog\" while doing \"capture\" on "
                  "\"{{.Instance}}\" VM Instance (complete Instance capture is not immediate)",
                  {{"Instance", instance}, {"ImageID", imageID}});
}

OwnText GetCapturingInstanceOperation2(std::string_view instance, std::string_view imageName) {
  return Localize(
      "CapturingInstanceOperation2",
      "Image created with \"{{.ImageName}}\" Name on \"cloud-storage\", while doing \"capture\" on "
      "\"{{.Instance}}\" VM Instance (complete Instance capture is not immediate)",
      {{"Instance", instance}, {"ImageName", imageName}});
}

OwnText GetCapturingInstanceOperation3(std::string_view instance, std::string_view imageID,
                                       std::string_view imageName) {
  return Localize(
      "CapturingInstanceOperation3",
      "Image created with \"{{.ImageID}}\" ID on \"image-catalog\" and with \"{{.ImageName}}\" Name on "
      "\"cloud-storage\", while doing \"capture\" on \"{{.Instance}}\" VM Instance (complete Instance "
      "capture is not immediate)",
      {{"Instance", instance}, {"ImageID", imageID}, {"ImageName", imageName}});
}

OwnText GetCapturingInstanceOperation4(std::string_view instance, std::string_view imageName) {
  return Localize(
      "CapturingInstanceOperation4",
      "Image created on \"image-catalog\" and with \"{{.ImageName}}\" Name on \"cloud-storage\", while "
      "doing \"capture\" on \"{{.Instance}}\" VM Instance (complete Instance capture is not immediate)",
      {{"Instance", instance}, {"ImageName", imageName}});
}

OwnText GetUpdated(std::string_view obj, std::string_view objType) {
  return Localize("Updated", "\"{{.Obj}}\" {{.ObjType}} updated", {{"Obj", obj}, {"ObjType", objType}});
}

OwnText GetSetBoot(std::string_view vol, std::string_view vm) {
  return Localize("SetBoot", "\"{{.Vol}}\" Volume is the new boot Volume of the \"{{.VM}}\" VM Instance",
                  {{"Vol", vol}, {"VM", vm}});
}

// The two counts are passed as int64_t values rather than text, on either side of the type name.
OwnText GetHaveBeenDeleted(int64_t nbDeleted, std::string_view objType, int64_t nbToDelete) {
  return Localize("HaveBeenDeleted", "{{.NbDeleted}} {{.ObjType}} out of {{.NbToDelete}} have been deleted",
                  {{"NbDeleted", nbDeleted}, {"ObjType", objType}, {"NbToDelete", nbToDelete}});
}

// The error follows on a new line after a colon.
OwnText GetNotDeleted(std::string_view obj, std::string_view objType, const ErrArg& err) {
  return Localize("NotDeleted", "\"{{.Obj}}\" {{.ObjType}} was not deleted:\n {{.Err}}",
                  {{"Obj", obj}, {"ObjType", objType}, {"Err", err}});
}

OwnText GetDeleted(std::string_view obj, std::string_view objType) {
  return Localize("Deleted", "\"{{.Obj}}\" {{.ObjType}} deleted", {{"Obj", obj}, {"ObjType", objType}});
}

OwnText GetDeleting(std::string_view obj, std::string_view objType) {
  return Localize("Deleting",
                  "Deleting \"{{.Obj}}\" {{.ObjType}} (complete {{.ObjType}} deletion is not immediate)",
                  {{"Obj", obj}, {"ObjType", objType}});
}

// A fixed-verb form of GetActionCanceled below.
OwnText GetDeletionCanceled(std::string_view obj, std::string_view objType) {
  return Localize("DeletionCanceled", "Deletion of \"{{.Obj}}\" {{.ObjType}} canceled",
                  {{"Obj", obj}, {"ObjType", objType}});
}

// ActionType starts the sentence and is used exactly as given.
OwnText GetActionCanceled(std::string_view actionType, std::string_view obj, std::string_view objType) {
  return Localize("ActionCanceled", "{{.ActionType}} of \"{{.Obj}}\" {{.ObjType}} canceled",
                  {{"ActionType", actionType}, {"Obj", obj}, {"ObjType", objType}});
}

// Takes five fields: the kind being detached, then two type-and-name pairs, with each type placed
// before its quoted name.
OwnText GetDetachCanceled(std::string_view objType, std::string_view objType1, std::string_view obj1,
                          std::string_view objType2, std::string_view obj2) {
  return Localize(
      "DetachCanceled",
      "Detach of all {{.ObjType}} of {{.ObjType1}} \"{{.Obj1}}\" of {{.ObjType2}} \"{{.Obj2}}\" canceled",
      {{"ObjType", objType}, {"ObjType1", objType1}, {"Obj1", obj1}, {"ObjType2", objType2}, {"Obj2", obj2}});
}

// Fields go in VM then Vol here, matching the sentence, while GetSetBoot takes the volume first.
OwnText GetSetBootCanceled(std::string_view vm, std::string_view vol) {
  return Localize("SetBootCanceled",
                  "Setting the boot Volume of \"{{.VM}}\" VM Instance to \"{{.Vol}}\" Volume canceled",
                  {{"VM", vm}, {"Vol", vol}});
}

// These four texts take only a type or an operation and label the result as an unknown error.
OwnText GetEmptyCreated(std::string_view objType) {
  return Localize("EmptyCreated", "Empty created {{.ObjType}} (unknown error)", {{"ObjType", objType}});
}

OwnText GetEmptyUpdated(std::string_view objType) {
  return Localize("EmptyUpdated", "Empty updated {{.ObjType}} (unknown error)", {{"ObjType", objType}});
}

OwnText GetEmptyImageDuringOp(std::string_view op) {
  return Localize("EmptyImageDuringOp", "Empty Image got when doing \"{{.Op}}\" (unknown error)",
                  {{"Op", op}});
}

OwnText GetGotEmpty(std::string_view objType) {
  return Localize("GotEmpty", "Got empty {{.ObjType}} (unknown error)", {{"ObjType", objType}});
}

}  // namespace quorva::msgs
