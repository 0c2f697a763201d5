#include "platform/cli/args.h"

#include <fmt/format.h>

#include "platform/cli/suggest.h"
#include "platform/values/quote.h"

namespace platform::cli {

using values::Quote;

ArgsFunc ArbitraryArgs() {
  return [](Command&, const std::vector<std::string>&) -> std::expected<void, std::string> { return {}; };
}

ArgsFunc NoArgs() {
  return [](Command& cmd, const std::vector<std::string>& args) -> std::expected<void, std::string> {
    if (!args.empty())
      return std::unexpected("unknown command " + Quote(args[0]) + " for " + Quote(cmd.CommandPath()));
    return {};
  };
}

ArgsFunc ExactArgs(int n) {
  return [n](Command&, const std::vector<std::string>& args) -> std::expected<void, std::string> {
    if (static_cast<int>(args.size()) != n)
      return std::unexpected(fmt::format("accepts {} arg(s), received {}", n, args.size()));
    return {};
  };
}

ArgsFunc MinimumNArgs(int n) {
  return [n](Command&, const std::vector<std::string>& args) -> std::expected<void, std::string> {
    if (static_cast<int>(args.size()) < n)
      return std::unexpected(fmt::format("requires at least {} arg(s), only received {}", n, args.size()));
    return {};
  };
}

ArgsFunc MaximumNArgs(int n) {
  return [n](Command&, const std::vector<std::string>& args) -> std::expected<void, std::string> {
    if (static_cast<int>(args.size()) > n)
      return std::unexpected(fmt::format("accepts at most {} arg(s), received {}", n, args.size()));
    return {};
  };
}

ArgsFunc RangeArgs(int min, int max) {
  return [min, max](Command&, const std::vector<std::string>& args) -> std::expected<void, std::string> {
    int n = static_cast<int>(args.size());
    if (n < min || n > max)
      return std::unexpected(fmt::format("accepts between {} and {} arg(s), received {}", min, max, n));
    return {};
  };
}

ArgsFunc OnlyValidArgs() {
  return [](Command& cmd, const std::vector<std::string>& args) -> std::expected<void, std::string> {
    if (cmd.validArgs.empty()) return {};
    for (const auto& a : args) {
      bool ok = false;
      for (const auto& v : cmd.validArgs) {
        if (v.substr(0, v.find('\t')) == a) ok = true;
      }
      if (!ok) {
        return std::unexpected("invalid argument " + Quote(a) + " for " + Quote(cmd.CommandPath()) +
                               SuggestionsText(cmd, args[0]));
      }
    }
    return {};
  };
}

ArgsFunc MatchAll(std::vector<ArgsFunc> checks) {
  return [checks = std::move(checks)](
             Command& cmd, const std::vector<std::string>& args) -> std::expected<void, std::string> {
    for (const auto& c : checks)
      if (auto r = c(cmd, args); !r) return r;
    return {};
  };
}

}  // namespace platform::cli
