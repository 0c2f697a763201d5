/*
 * Builds the positional-argument checks that commands run on their leftover words. Each factory
 * returns a closure that gives an empty result to pass or an error text to fail, and MatchAll
 * chains such closures.
 */
#include "platform/cli/args.h"

#include "platform/cli/suggest.h"
#include "platform/values/sprintf.h"

namespace platform::cli {

ArgsFunc ArbitraryArgs() {
  return [](Command&, const std::vector<std::string>&) -> ArgsResult { return {}; };
}

ArgsFunc NoArgs() {
  return [](Command& cmd, const std::vector<std::string>& args) -> ArgsResult {
    if (!args.empty())
      return std::unexpected(values::OwnTextf("unknown command %q for %q", args[0], cmd.CommandPath()));
    return {};
  };
}

ArgsFunc ExactArgs(int n) {
  return [n](Command&, const std::vector<std::string>& args) -> ArgsResult {
    // With a negative n no count matches, so every call fails. The message shows both numbers, for
    // example "accepts 1 arg(s), received 2".
    if (static_cast<int>(args.size()) != n)
      return std::unexpected(values::OwnTextf("accepts %d arg(s), received %d", n, args.size()));
    return {};
  };
}

ArgsFunc MinimumNArgs(int n) {
  return [n](Command&, const std::vector<std::string>& args) -> ArgsResult {
    if (static_cast<int>(args.size()) < n)
      return std::unexpected(
          values::OwnTextf("requires at least %d arg(s), only received %d", n, args.size()));
    return {};
  };
}

ArgsFunc MaximumNArgs(int n) {
  return [n](Command&, const std::vector<std::string>& args) -> ArgsResult {
    if (static_cast<int>(args.size()) > n)
      return std::unexpected(values::OwnTextf("accepts at most %d arg(s), received %d", n, args.size()));
    return {};
  };
}

ArgsFunc RangeArgs(int min, int max) {
  return [min, max](Command&, const std::vector<std::string>& args) -> ArgsResult {
    int n = static_cast<int>(args.size());
    // Both ends are inclusive: RangeArgs(1, 2) passes one or two words, and with min above max
    // every count fails.
    if (n < min || n > max)
      return std::unexpected(values::OwnTextf("accepts between %d and %d arg(s), received %d", min, max, n));
    return {};
  };
}

ArgsFunc OnlyValidArgs() {
  return [](Command& cmd, const std::vector<std::string>& args) -> ArgsResult {
    // A command that lists no valid arguments accepts any word.
    if (cmd.validArgs.empty()) return {};
    for (const auto& a : args) {
      bool ok = false;
      for (const auto& v : cmd.validArgs) {
        // An entry of start, a tab and a description matches the word start.
        if (v.substr(0, v.find('\t')) == a) ok = true;
      }
      if (!ok) {
        return std::unexpected(values::OwnTextf("invalid argument %q for %q%s", a, cmd.CommandPath(),
                                                SuggestionsText(cmd, args[0])));
      }
    }
    return {};
  };
}

ArgsFunc MatchAll(std::vector<ArgsFunc> checks) {
  return [checks = std::move(checks)](Command& cmd, const std::vector<std::string>& args) -> ArgsResult {
    // The first failing check's error is returned, and later checks do not run.
    for (const auto& c : checks)
      if (auto r = c(cmd, args); !r) return r;
    return {};
  };
}

}  // namespace platform::cli
