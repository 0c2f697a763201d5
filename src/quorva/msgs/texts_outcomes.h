#pragma once
// Catalog texts of outcomes: objects created, updated, deleted, actions launched or canceled, and
// answers that came back empty.

#include <cstdint>
#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::msgs {

std::string GetPerformingOperationOf(std::string_view op, std::string_view obj, std::string_view objType);
std::string GetLaunchingOperation(std::string_view op, std::string_view obj, std::string_view objType);
std::string GetCreatedNotImmediate(std::string_view id, std::string_view objType);
std::string GetCreatedNoID(std::string_view obj, std::string_view objType);
std::string GetCreated(std::string_view obj, std::string_view objType, std::string_view id);
// obj is the count, as text.
std::string GetNumberCreated(std::string_view obj, std::string_view objType);
std::string GetNoCreated(std::string_view objType);
std::string GetCreatedImageOperation(std::string_view name, std::string_view id, std::string_view op);
std::string GetCapturingInstanceOperation1(std::string_view instance, std::string_view imageID);
std::string GetCapturingInstanceOperation2(std::string_view instance, std::string_view imageName);
std::string GetCapturingInstanceOperation3(std::string_view instance, std::string_view imageID,
                                           std::string_view imageName);
std::string GetCapturingInstanceOperation4(std::string_view instance, std::string_view imageName);
std::string GetUpdated(std::string_view obj, std::string_view objType);
std::string GetSetBoot(std::string_view vol, std::string_view vm);
std::string GetHaveBeenDeleted(int64_t nbDeleted, std::string_view objType, int64_t nbToDelete);
std::string GetNotDeleted(std::string_view obj, std::string_view objType, const ErrArg& err);
std::string GetDeleted(std::string_view obj, std::string_view objType);
std::string GetDeleting(std::string_view obj, std::string_view objType);
std::string GetDeletionCanceled(std::string_view obj, std::string_view objType);
std::string GetActionCanceled(std::string_view actionType, std::string_view obj, std::string_view objType);
std::string GetDetachCanceled(std::string_view objType, std::string_view objType1, std::string_view obj1,
                              std::string_view objType2, std::string_view obj2);
std::string GetSetBootCanceled(std::string_view vm, std::string_view vol);
std::string GetEmptyCreated(std::string_view objType);
std::string GetEmptyUpdated(std::string_view objType);
std::string GetEmptyImageDuringOp(std::string_view op);
std::string GetGotEmpty(std::string_view objType);

}  // namespace quorva::msgs
