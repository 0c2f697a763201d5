/*
 * Builds the positional-argument check for commands whose parameters have names. The returned
 * closure owns the parameter list and the help commands, counts the words given against the
 * parameters and, on a bad count, returns an error text naming every parameter, plus the help
 * commands when there are any.
 */
#include "quorva/util/named_params.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorva::util {

namespace {

std::string Join(const std::vector<std::string>& items, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += sep;
    out += items[i];
  }
  return out;
}

// Empty when there are no help commands; one command gets the singular wording, several are listed
// one per line.
std::string HelpSuffix(const std::vector<std::string>& helpCommands) {
  if (helpCommands.empty()) return {};
  return fmt::format(
      "\n\nTo help determie the arguments to pass use {}:\n- {}",
      helpCommands.size() == 1 ? "the following command" : "one or more of the following commands",
      Join(helpCommands, "\n- "));
}

}  // namespace

platform::cli::ArgsFunc CheckNamedParams(Args params, std::vector<std::string> helpCommands) {
  return [params = std::move(params), helpCommands = std::move(helpCommands)](
             platform::cli::Command&, const std::vector<std::string>& args) -> platform::cli::ArgsResult {
    // The texts name the command's parameters and help commands: all of them the program's own.
    std::vector<std::string> names;
    for (const auto& [name, value] : params) names.push_back(name);
    const size_t n = args.size(), p = params.size();
    const std::string suffix = HelpSuffix(helpCommands);
    // Too few words always fails, even when a parameter takes "many": with two parameters and one
    // word the text begins "required arguments not set".
    if (n < p) {
      return std::unexpected(platform::values::OwnText{fmt::format(
          "required {} not set:\n- {}{}\n", p == 1 ? "argument" : "arguments", Join(names, "\n- "), suffix)});
    }
    bool many = std::any_of(params.begin(), params.end(), [](const auto& kv) { return kv.second == "many"; });
    // A "many" parameter lifts only the upper bound, so any count from p upward passes.
    if (n == p || many) return {};
    std::string list = p >= 1 ? ":\n- " + Join(names, "\n- ") : "";
    return std::unexpected(platform::values::OwnText{
        fmt::format("provided too many arguments.  You must provide exactly {}{}{}\n", p, list, suffix)});
  };
}

}  // namespace quorva::util
