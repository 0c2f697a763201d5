/*
 * Fills the placeholders of a shell-script template for a root command.
 */
#include "platform/cli/scripts.h"

#include "platform/cli/complete.h"

namespace platform::cli {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains the placeholder is
  // not scanned again and cannot loop.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string FillScript(std::string_view text, const Command& root, std::string_view prefix) {
  std::string function(prefix);
  for (char c : root.Name()) {
    // E.g. prefix "_" and name "my-app" give "_my_app".
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    function += plain ? c : '_';
  }
  std::string out(text);
  ReplaceAll(out, "@PROGRAM@", root.Name());
  ReplaceAll(out, "@FUNCTION@", function);
  ReplaceAll(out, "@REQUEST@", kCompletionRequestName);
  return out;
}

}  // namespace platform::cli
