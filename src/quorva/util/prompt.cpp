/*
 * Runs the console dialogues: a yes/no answer and a numbered choice, each read one line at a time
 * through ReadConsoleLine. Answers are trimmed of blanks and, for yes/no, lowered. Numbers go
 * through ReadWholeNumber, which tells a word that is not a number apart from one too large to
 * fit. Each failed numbered attempt writes its text at error level before ChooseNumbered decides
 * whether to ask again.
 */
#include "quorva/util/prompt.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/console_input.h"

namespace quorva::util {

using logging::Log;

namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";

// Drops the characters of kBlanks at both ends; a line of blanks only gives an empty view.
std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A whole number in decimal with an optional sign, nothing around it; the reason when not.
struct Answer {
  std::int64_t number = 0;
  bool tooLarge = false;  // a whole number beyond every index
};

// The '+' is peeled by hand because from_chars takes '-' but not '+': "+7" parses as 7, while
// "++7" and a lone "+" are refused. An overflow is not an error here; it sets tooLarge, and the
// caller's range check refuses it.
std::expected<Answer, std::string> ReadWholeNumber(std::string_view line) {
  const std::string_view word = Trimmed(line);
  if (word.empty()) return std::unexpected("no number was entered");
  std::string_view digits = word;
  if (digits.front() == '+') digits.remove_prefix(1);
  const bool negative = !digits.empty() && digits.front() == '-';
  Answer answer;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), answer.number);
  if (digits.empty() || digits.front() == '+' || end != digits.data() + digits.size() ||
      (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    return std::unexpected("\"" + std::string(word) + "\" is not a whole number");
  }
  if (ec == std::errc::result_out_of_range) {
    answer.tooLarge = true;
    answer.number = negative ? -1 : 0;
  }
  return answer;
}

// Writes the text at error level while building the failure, so callers never log it again.
ChoiceFailure Failed(msgs::OwnText text, bool endOfInput = false) {
  Log.Error(text);
  return ChoiceFailure{Error(std::move(text)), endOfInput};
}

msgs::OwnText UnableToReadConsoleInput(std::string_view why) {
  return msgs::Localize("UnableToReadConsoleInput", "Unable to read console input selection: {{.Err}}",
                        {{"Err", why}});
}

}  // namespace

bool PromptForConfirmation(const platform::values::OwnArg& question) {
  Log.Warning(question.Get());
  auto line = ReadConsoleLine();
  if (!line) return false;
  const std::string_view word = Trimmed(*line);
  // A word with an inner blank, as in "y es", is no, and so is "yes": only "1" and "y", in either
  // case, count as yes.
  if (word.empty() || word.find_first_of(kBlanks) != std::string_view::npos) return false;
  const std::string answer = Lowered(word);
  return answer == "1" || answer == "y";
}

bool ConfirmActionOnResourceTypeAndResource(std::string_view action, std::string_view objType,
                                            std::string_view obj) {
  Log.Debug("ConfirmActionOnResourceTypeAndResource");
  return PromptForConfirmation(msgs::Localize(
      "Confirmation", "WARNING: {{.ActionType}} of {{.ObjType}} \"{{.Obj}}\", are you sure ? (1=yes/[0=no])",
      {{"ActionType", action}, {"ObjType", objType}, {"Obj", obj}}));
}

std::expected<std::size_t, ChoiceFailure> ReadNumberedChoice(const platform::values::OwnArg& heading,
                                                             const std::vector<std::string>& entries) {
  Log.Info(heading.Get());
  for (std::size_t i = 0; i < entries.size(); ++i) Log.Infof("  [%v]: %s", i, entries[i]);
  Log.Info("");

  auto line = ReadConsoleLine();
  if (!line) return std::unexpected(Failed(UnableToReadConsoleInput(line.error()), true));
  auto answer = ReadWholeNumber(*line);
  if (!answer) return std::unexpected(Failed(UnableToReadConsoleInput(answer.error())));
  // The unsigned cast is reached only for non-negative numbers, so the comparison with the size is
  // exact; with three entries, both 3 and -1 fail with range [0-2].
  if (answer->tooLarge || answer->number < 0 ||
      static_cast<std::uint64_t>(answer->number) >= entries.size()) {
    const auto max = static_cast<std::int64_t>(entries.size()) - 1;
    return std::unexpected(Failed(
        msgs::Localize("SelectionNotInRange", "Selection is not in range [0-{{.Max}}]", {{"Max", max}})));
  }
  return static_cast<std::size_t>(answer->number);
}

std::expected<std::size_t, Error> ChooseNumbered(const platform::values::OwnArg& heading,
                                                 const std::vector<std::string>& entries) {
  // A wrong or out-of-range answer asks again with the whole list reprinted; only a failed read,
  // marked endOfInput, ends the loop with an error.
  for (;;) {
    auto choice = ReadNumberedChoice(heading, entries);
    if (choice) return *choice;
    if (choice.error().endOfInput) return std::unexpected(std::move(choice.error().error));
  }
}

}  // namespace quorva::util
