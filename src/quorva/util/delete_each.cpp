/*
 * Deletes named resources one by one and reports the outcome. DeleteEach confirms, checks and
 * removes each name, sorting it into deleted or notDeleted. ReportDeletion then turns that
 * Deletion into log entries and an exit status.
 */
#include "quorva/util/delete_each.h"

#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/prompt.h"

namespace quorva::util {

using logging::Log;

Deletion DeleteEach(const std::vector<std::string>& names, bool quiet, const DeleteSteps& steps) {
  Deletion d;
  platform::values::OwnText canceled;
  for (const std::string& name : names) {
    // A declined confirmation is not an error: it only adds the name to notDeleted, so a walk in
    // which every name was cancelled still reports status 0.
    if (!quiet && !ConfirmActionOnResourceTypeAndResource("deletion", steps.confirmType, name)) {
      canceled += msgs::GetDeletionCanceled(name, steps.objType) + "\n";
      d.notDeleted.push_back(name);
      continue;
    }
    Log.Debugf("Checking \"%s\" %s before deletion\n", name, steps.objType);
    if (auto valid = steps.valid(name); !valid) {
      d.errors += platform::values::AsOwnText(valid.error()) + "\n";
      d.notDeleted.push_back(name);
      continue;
    }
    Log.Debugf("Deleting \"%s\" %s\n", name, steps.objType);
    if (auto gone = steps.remove(name); !gone) {
      d.errors += msgs::GetNotDeleted(name, steps.objType, gone.error()) + "\n";
      d.notDeleted.push_back(name);
      continue;
    }
    Log.Info(steps.deletedText(name) + "\n");
    d.deleted.push_back(name);
  }
  if (!canceled.text.empty()) Log.Warning(canceled);
  return d;
}

int ReportDeletion(const Deletion& d, std::size_t named, std::string_view objTypes, std::string_view joiner,
                   const platform::values::OwnText& summary) {
  // Example: with names a and b, and b's removal failing, the result is deleted {a}, notDeleted
  // {b} and one error line, giving status 1 with b named in the error entry.
  if (!d.errors.text.empty()) {
    Log.Error(msgs::GetErrorWhileDoingAdvice("delete", msgs::Join(d.notDeleted, joiner), objTypes,
                                             Error(d.errors), summary));
    return 1;
  }
  if (named > 1) Log.Info(summary);
  return 0;
}

}  // namespace quorva::util
