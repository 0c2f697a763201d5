#pragma once
// The walk of the deletion commands that take several names: each name after a confirmation
// (unless quiet) and a check that it exists; a failure does not stop the others.

#include <cstddef>
#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/own_text.h"
#include "quorva/errors/error.h"

namespace quorva::util {

struct DeleteSteps {
  std::string_view confirmType;  // the object word of the confirmation ("network")
  std::string_view objType;      // the object word of the texts ("Network")
  std::function<std::expected<void, Error>(const std::string& name)> valid;
  std::function<std::expected<void, Error>(const std::string& name)> remove;
  std::function<platform::values::OwnText(const std::string& name)> deletedText;  // written at info level
};

struct Deletion {
  std::vector<std::string> deleted;
  std::vector<std::string> notDeleted;  // the cancelled ones included
  platform::values::OwnText errors;     // one text and a line end per failure
};

// Cancellations are written together as one warning entry at the end.
Deletion DeleteEach(const std::vector<std::string>& names, bool quiet, const DeleteSteps& steps);

// The closing report of a walk over `named` names: with failures, one error entry on the names not
// deleted (joined by joiner) with the summary as advice, status 1; otherwise the summary at info
// level when several names were given, status 0.
int ReportDeletion(const Deletion& d, std::size_t named, std::string_view objTypes, std::string_view joiner,
                   const platform::values::OwnText& summary);

}  // namespace quorva::util
