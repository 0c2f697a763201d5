#include "quorva/util/command_line.h"

#include <algorithm>

#include "quorva/util/process_args.h"

namespace quorva::util {

namespace {

using platform::cli::Flag;
using platform::cli::FlagKind;

bool Dropped(const Flag* f, const std::vector<std::string_view>& dropped) {
  return f && std::ranges::find(dropped, std::string_view(f->Name())) != dropped.end();
}

// What a word "-abc" keeps: the one-letter flags before the first dropped one, or the whole word
// when none is dropped. Sets takesNext when the value of the last letter read is the next word.
std::string KeptGroup(const platform::cli::FlagView& flags, std::string_view word,
                      const std::vector<std::string_view>& dropped, bool& takesNext, bool& dropsNext) {
  takesNext = dropsNext = false;
  std::string_view group = word.substr(1);
  for (size_t i = 0; i < group.size(); ++i) {
    const Flag* f = flags.LookupShorthand(group.substr(i, 1));
    if (!f) return std::string(word);  // the framework has refused such a word already
    const bool drop = Dropped(f, dropped);
    const std::string_view after = group.substr(i + 1);
    const bool valued = !after.empty() && after[0] == '=';
    if (!valued && f->Kind() == FlagKind::Bool) {
      if (drop) return i == 0 ? std::string() : "-" + std::string(group.substr(0, i));
      continue;
    }
    // The letter takes the rest of the word, or the next word, as its value.
    if (after.empty()) (drop ? dropsNext : takesNext) = true;
    if (!drop) return std::string(word);
    return i == 0 ? std::string() : "-" + std::string(group.substr(0, i));
  }
  return std::string(word);
}

}  // namespace

std::string CommandLineWithout(const platform::cli::FlagView& flags, const std::vector<std::string>& args,
                               const std::vector<std::string_view>& dropped) {
  std::vector<std::string> kept;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& w = args[i];
    if (w == "--") {
      kept.insert(kept.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (w.size() < 2 || w[0] != '-') {
      kept.push_back(w);
      continue;
    }
    if (w[1] == '-') {
      const std::string_view body = std::string_view(w).substr(2);
      const size_t eq = body.find('=');
      const Flag* f = flags.Lookup(body.substr(0, eq));
      const bool valueNext = f && eq == std::string_view::npos && f->Kind() != FlagKind::Bool;
      if (Dropped(f, dropped)) {
        if (valueNext) ++i;
        continue;
      }
      kept.push_back(w);
      if (valueNext && i + 1 < args.size()) kept.push_back(args[++i]);
      continue;
    }
    bool takesNext = false, dropsNext = false;
    std::string group = KeptGroup(flags, w, dropped, takesNext, dropsNext);
    if (!group.empty()) kept.push_back(std::move(group));
    if (takesNext && i + 1 < args.size()) kept.push_back(args[++i]);
    if (dropsNext) ++i;
  }
  std::string line = "quorva";
  for (const std::string& w : kept) line.append(" ").append(w);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string TaskCommandLine(const platform::cli::Command& cmd) {
  return CommandLineWithout(cmd.AllFlags(), ProcessArgs(), kKeyOptions);
}

}  // namespace quorva::util
