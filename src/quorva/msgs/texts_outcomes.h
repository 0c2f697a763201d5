/*
 * Declarations only: each function takes the pieces of one outcome message as string views, or as
 * counts and an error argument where shown, and returns the finished text as an OwnText. Callers
 * pass the object type separately from the object, so one text serves every kind of object.
 */
#pragma once
// Catalog texts of outcomes: objects created, updated, deleted, actions launched or canceled, and
// answers that came back empty.

#include <cstdint>
#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::msgs {

// op is the operation's name, obj the object it runs on, and objType its kind;
// GetLaunchingOperation below takes the same three pieces.
OwnText GetPerformingOperationOf(std::string_view op, std::string_view obj, std::string_view objType);
OwnText GetLaunchingOperation(std::string_view op, std::string_view obj, std::string_view objType);
// Takes an ID and no object name, for a creation whose object is not there yet.
OwnText GetCreatedNotImmediate(std::string_view id, std::string_view objType);
// The opposite case: the object is named but no ID came back.
OwnText GetCreatedNoID(std::string_view obj, std::string_view objType);
OwnText GetCreated(std::string_view obj, std::string_view objType, std::string_view id);
// obj is the count, as text.
OwnText GetNumberCreated(std::string_view obj, std::string_view objType);
// Only the type is given, for a creation that made nothing.
OwnText GetNoCreated(std::string_view objType);
OwnText GetCreatedImageOperation(std::string_view name, std::string_view id, std::string_view op);
// The four capturing texts differ only in what is known of the target image: its ID (1), its name
// (2 and 4), or both (3).
OwnText GetCapturingInstanceOperation1(std::string_view instance, std::string_view imageID);
OwnText GetCapturingInstanceOperation2(std::string_view instance, std::string_view imageName);
OwnText GetCapturingInstanceOperation3(std::string_view instance, std::string_view imageID,
                                       std::string_view imageName);
OwnText GetCapturingInstanceOperation4(std::string_view instance, std::string_view imageName);
OwnText GetUpdated(std::string_view obj, std::string_view objType);
// The volume comes first here, while GetSetBootCanceled below takes the VM first.
OwnText GetSetBoot(std::string_view vol, std::string_view vm);
// Both counts are numbers, not text, so a partial deletion can report how many of how many were
// deleted.
OwnText GetHaveBeenDeleted(int64_t nbDeleted, std::string_view objType, int64_t nbToDelete);
// err carries the failure that stopped this one deletion.
OwnText GetNotDeleted(std::string_view obj, std::string_view objType, const ErrArg& err);
OwnText GetDeleted(std::string_view obj, std::string_view objType);
OwnText GetDeleting(std::string_view obj, std::string_view objType);
OwnText GetDeletionCanceled(std::string_view obj, std::string_view objType);
OwnText GetActionCanceled(std::string_view actionType, std::string_view obj, std::string_view objType);
// A detach involves two objects, each given with its own type, besides the overall objType.
OwnText GetDetachCanceled(std::string_view objType, std::string_view objType1, std::string_view obj1,
                          std::string_view objType2, std::string_view obj2);
OwnText GetSetBootCanceled(std::string_view vm, std::string_view vol);
// These four texts cover answers that came back with nothing in them: after a creation, an update,
// an image operation, or a read.
OwnText GetEmptyCreated(std::string_view objType);
OwnText GetEmptyUpdated(std::string_view objType);
OwnText GetEmptyImageDuringOp(std::string_view op);
OwnText GetGotEmpty(std::string_view objType);

}  // namespace quorva::msgs
