/*
 * Keeps flag definitions and parses command-line words against them. A FlagSet owns its flags
 * through unique_ptr in definition order, and its lookups scan linearly with the first match
 * winning. A FlagView chains several sets, so ParseFlags and FirstPositional can search a
 * command's own flags and the inherited ones as one. ParseFlags walks the words once, writing each
 * value through Flag::Set and collecting the positional words. FirstPositional does the same scan
 * without setting anything, only to find where the first positional word sits.
 */
#include "platform/cli/flagset.h"

#include <algorithm>

#include "platform/values/sprintf.h"

namespace platform::cli {

// The flag lives on the heap, so the returned reference stays valid when later push_back calls
// reallocate flags_.
Flag& FlagSet::Add(std::unique_ptr<Flag> flag) {
  flags_.push_back(std::move(flag));
  return *flags_.back();
}

Flag& FlagSet::String(std::string name, std::string shorthand, std::string def, std::string usage) {
  Flag& f =
      Add(std::make_unique<Flag>(std::move(name), std::move(shorthand), FlagKind::String, std::move(usage)));
  f.InitString(std::move(def));
  return f;
}

Flag& FlagSet::Bool(std::string name, std::string shorthand, bool def, std::string usage) {
  Flag& f =
      Add(std::make_unique<Flag>(std::move(name), std::move(shorthand), FlagKind::Bool, std::move(usage)));
  f.InitBool(def);
  return f;
}

Flag& FlagSet::Int(std::string name, std::string shorthand, std::int64_t def, std::string usage) {
  Flag& f =
      Add(std::make_unique<Flag>(std::move(name), std::move(shorthand), FlagKind::Int, std::move(usage)));
  f.InitInt(def);
  return f;
}

Flag& FlagSet::Float(std::string name, std::string shorthand, double def, std::string usage) {
  Flag& f =
      Add(std::make_unique<Flag>(std::move(name), std::move(shorthand), FlagKind::Float, std::move(usage)));
  f.InitFloat(def);
  return f;
}

Flag& FlagSet::StringList(std::string name, std::string shorthand, std::vector<std::string> def,
                          std::string usage) {
  Flag& f = Add(
      std::make_unique<Flag>(std::move(name), std::move(shorthand), FlagKind::StringList, std::move(usage)));
  f.InitStringList(std::move(def));
  return f;
}

// With duplicate long names the earliest defined flag wins.
Flag* FlagSet::Lookup(std::string_view name) const {
  for (const auto& f : flags_)
    if (f->Name() == name) return f.get();
  return nullptr;
}

Flag* FlagSet::LookupShorthand(std::string_view shorthand) const {
  // A flag without a one-letter name has an empty shorthand; without this guard an empty query
  // would return such a flag.
  if (shorthand.empty()) return nullptr;
  for (const auto& f : flags_)
    if (f->Shorthand() == shorthand) return f.get();
  return nullptr;
}

std::vector<Flag*> FlagSet::All() const {
  std::vector<Flag*> out;
  for (const auto& f : flags_) out.push_back(f.get());
  return out;
}

std::vector<Flag*> FlagSet::Sorted() const {
  auto out = All();
  std::stable_sort(out.begin(), out.end(), [](Flag* a, Flag* b) { return a->Name() < b->Name(); });
  return out;
}

bool FlagSet::HasVisible() const {
  return std::any_of(flags_.begin(), flags_.end(), [](const auto& f) { return !f->IsHidden(); });
}

Flag* FlagView::Lookup(std::string_view name) const {
  // Sets are searched in the order given, so a name in an earlier set hides the same name in later
  // ones.
  for (const FlagSet* s : sets_)
    if (Flag* f = s->Lookup(name)) return f;
  return nullptr;
}

Flag* FlagView::LookupShorthand(std::string_view shorthand) const {
  for (const FlagSet* s : sets_)
    if (Flag* f = s->LookupShorthand(shorthand)) return f;
  return nullptr;
}

namespace {

std::string FlagLabel(const Flag& f) {
  // For example "-v, --verbose", or "--verbose" when there is no shorthand.
  return f.Shorthand().empty() ? "--" + f.Name() : "-" + f.Shorthand() + ", --" + f.Name();
}

std::expected<void, values::OwnText> SetFlag(Flag& f, std::string_view value) {
  // Puts the rejected value and the flag's label in front of the error that Flag::Set returned.
  if (auto r = f.Set(value); !r) {
    return std::unexpected(
        values::OwnTextf("invalid argument %q for %q flag: %s", value, FlagLabel(f), r.error()));
  }
  return {};
}

}  // namespace

std::expected<std::vector<std::string>, values::OwnText> ParseFlags(const FlagView& flags,
                                                                    const std::vector<std::string>& words) {
  std::vector<std::string> positional;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // Every word after "--" is positional, even one that starts with a dash.
    if (w == "--") {
      positional.insert(positional.end(), words.begin() + i + 1, words.end());
      break;
    }
    if (w.size() < 2 || w[0] != '-') {
      positional.push_back(w);
      continue;
    }
    if (w[1] == '-') {
      std::string_view body = std::string_view(w).substr(2);
      auto eq = body.find('=');
      // Splits at the first '=', so "--opt=a=b" gives the name "opt" and the value "a=b".
      std::string_view name = body.substr(0, eq);
      // "--=x" leaves an empty name and "---x" a name starting with '-'; both are rejected.
      if (name.empty() || name[0] == '-' || name[0] == '=')
        return std::unexpected(values::OwnTextf("bad flag syntax: %s", w));
      Flag* f = flags.Lookup(name);
      if (!f) return std::unexpected(values::OwnTextf("unknown flag: --%s", name));
      if (eq != std::string_view::npos) {
        if (auto r = SetFlag(*f, body.substr(eq + 1)); !r) return std::unexpected(r.error());
      } else if (f->Kind() == FlagKind::Bool) {
        // A boolean never takes the next word: "--verbose" means true, and any other value has to
        // be written as "--verbose=value".
        if (auto r = SetFlag(*f, "true"); !r) return std::unexpected(r.error());
      } else if (i + 1 < words.size()) {
        // Any other kind takes the next word whatever it looks like, so "--name -x" sets name to
        // "-x".
        if (auto r = SetFlag(*f, words[++i]); !r) return std::unexpected(r.error());
      } else {
        return std::unexpected(values::OwnTextf("flag needs an argument: --%s", name));
      }
      continue;
    }
    // One-letter flags, possibly grouped: -abc, -nvalue, -n=value, -n value.
    std::string_view group = std::string_view(w).substr(1);
    // Each pass handles one letter of the group; e.g. with -v boolean and -n taking a value,
    // "-vn5" sets v to true, then n to "5", and ends the group.
    while (!group.empty()) {
      std::string_view c = group.substr(0, 1);
      Flag* f = flags.LookupShorthand(c);
      if (!f) {
        return std::unexpected(values::OwnTextf("unknown shorthand flag: '%s' in -%s", c, group));
      }
      std::string_view after = group.substr(1);
      // "-n=5" and "-v=false" give the rest after '=' as the value and end the group, whatever the
      // flag's kind.
      if (!after.empty() && after[0] == '=') {
        if (auto r = SetFlag(*f, after.substr(1)); !r) return std::unexpected(r.error());
        break;
      }
      if (f->Kind() == FlagKind::Bool) {
        if (auto r = SetFlag(*f, "true"); !r) return std::unexpected(r.error());
        group = after;
        continue;
      }
      // A value-taking letter takes the rest of the group as its value, or else the next word, and
      // in both cases ends the group.
      if (!after.empty()) {
        if (auto r = SetFlag(*f, after); !r) return std::unexpected(r.error());
      } else if (i + 1 < words.size()) {
        if (auto r = SetFlag(*f, words[++i]); !r) return std::unexpected(r.error());
      } else {
        return std::unexpected(values::OwnTextf("flag needs an argument: '%s' in -%s", c, group));
      }
      break;
    }
  }
  return positional;
}

// Scans like ParseFlags but sets nothing and never fails: an unknown long flag is taken as one
// that needs no value, and an unknown letter ends its group.
int FirstPositional(const FlagView& flags, const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "--") return -1;
    if (w.size() < 2 || w[0] != '-') return static_cast<int>(i);
    if (w[1] == '-') {
      // "--name=value" holds its own value, so no word is skipped.
      if (w.find('=') != std::string::npos) continue;
      Flag* f = flags.Lookup(std::string_view(w).substr(2));
      if (f && f->Kind() != FlagKind::Bool) ++i;  // its value follows
      continue;
    }
    std::string_view group = std::string_view(w).substr(1);
    while (!group.empty()) {
      Flag* f = flags.LookupShorthand(group.substr(0, 1));
      if (!f) break;
      if (f->Kind() != FlagKind::Bool) {
        // "-n5" carries its value inline; only a bare trailing letter, as in "-vn", consumes the
        // next word.
        if (group.size() == 1) ++i;  // its value is the next word
        break;
      }
      group.remove_prefix(1);
    }
  }
  return -1;
}

}  // namespace platform::cli
