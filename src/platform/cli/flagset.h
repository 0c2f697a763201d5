#pragma once
// An ordered set of flags with their long and one-letter names, and the parser of a command line.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/flag.h"

namespace platform::cli {

class FlagSet {
 public:
  Flag& String(std::string name, std::string shorthand, std::string def, std::string usage);
  Flag& Bool(std::string name, std::string shorthand, bool def, std::string usage);
  Flag& Int(std::string name, std::string shorthand, std::int64_t def, std::string usage);
  Flag& Float(std::string name, std::string shorthand, double def, std::string usage);
  Flag& StringList(std::string name, std::string shorthand, std::vector<std::string> def, std::string usage);

  Flag* Lookup(std::string_view name) const;
  Flag* LookupShorthand(std::string_view shorthand) const;
  // Flags in the order they were defined.
  std::vector<Flag*> All() const;
  // Flags sorted by long name, as help lists them.
  std::vector<Flag*> Sorted() const;
  bool HasVisible() const;

 private:
  Flag& Add(std::unique_ptr<Flag> flag);
  std::vector<std::unique_ptr<Flag>> flags_;
};

// A read-only view over several flag sets, searched in order (a command's own flags first).
class FlagView {
 public:
  explicit FlagView(std::vector<const FlagSet*> sets) : sets_(std::move(sets)) {}
  Flag* Lookup(std::string_view name) const;
  Flag* LookupShorthand(std::string_view shorthand) const;

 private:
  std::vector<const FlagSet*> sets_;
};

// Parses flags anywhere among the words (GNU style): --name value, --name=value, -n value, -nvalue,
// -n=value, grouped one-letter booleans, and "--" ending the flags. Returns the positional words.
std::expected<std::vector<std::string>, values::OwnText> ParseFlags(const FlagView& flags,
                                                                    const std::vector<std::string>& words);

// The index of the first positional word, or -1, skipping the values that flags take.
int FirstPositional(const FlagView& flags, const std::vector<std::string>& words);

}  // namespace platform::cli
