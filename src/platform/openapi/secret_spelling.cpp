#include "platform/openapi/secret_spelling.h"

#include <algorithm>
#include <utility>

#include "platform/openapi/percent.h"
#include "platform/values/hex_digit.h"

namespace platform::openapi {

// How a secret is looked for. A text is cut into units, each a percent escape (its three bytes read
// as the byte they spell) or one byte as it stands (a "+" read as a blank when the secret holds
// one). Most spellings are a run of whole units, found as one string is found in another: the units
// are read once, and at a mismatch the secret falls back along its own borders, never to an earlier
// unit. What that leaves out is looked for apart:
//   - a spelling may start with the last one or two bytes of an escape ("41B" in "%41%42") and end
//     with its first one or two ("A%" there): those bytes stand before or after a run of units that
//     spells the rest of the secret;
//   - a secret of four bytes at most may lie in escapes without taking a unit whole ("1%" there);
//   - a secret that holds an escape as it stands ("%2F") also reads an escape of the text that is
//     those three bytes, byte by byte, and one that holds both a blank and a "+" reads a "+" as
//     either. A spelling that reads such a unit the other way holds it whole and takes at most three
//     bytes of text per byte of the secret, so it starts within that reach before the unit: there
//     each start is tried with every reading of the text.
struct SpellingFinder::Secret {
  // A run of whole units that spells middle, with the lead bytes of the secret before it (the end of
  // an escape) and its trail bytes after it (the start of one).
  struct Run {
    std::size_t lead = 0, trail = 0;
    std::string middle;
    std::vector<std::size_t> border;  // Borders(middle)
  };

  std::string bytes;
  bool plusIsBlank = false;          // bytes hold a blank
  bool plusReadsBoth = false;        // and a "+" too
  std::vector<std::string> escapes;  // the escapes that bytes hold as they stand, sorted
  std::vector<Run> runs;
};

namespace {

using Secret = SpellingFinder::Secret;

struct Unit {
  unsigned char byte;  // as the secret reads it
  std::size_t size;
};

// The unit that starts at text[at].
Unit UnitAt(std::string_view text, std::size_t at, bool plusIsBlank) {
  const auto t = static_cast<unsigned char>(text[at]);
  if (t == '%') {
    if (const auto spelled = PercentEscapeAt(text, at)) return {*spelled, 3};
  }
  if (t == '+' && plusIsBlank) return {' ', 1};
  return {t, 1};
}

// border[i]: the length of the longest proper prefix of s[0, i] that also ends it.
std::vector<std::size_t> Borders(std::string_view s) {
  std::vector<std::size_t> border(s.size(), 0);
  for (std::size_t i = 1, k = 0; i < s.size(); ++i) {
    while (k > 0 && s[i] != s[k]) k = border[k - 1];
    if (s[i] == s[k]) ++k;
    border[i] = k;
  }
  return border;
}

// The spellings of secret that start at one place, every way of reading the text followed at once.
class SpellingEnds {
 public:
  // The farthest end of a spelling of secret that starts at text[at], or npos.
  std::size_t Farthest(std::string_view text, std::size_t at, std::string_view secret) {
    // Only a literal "%" may also be the start of "%25": the ends reached after each byte of the
    // secret are kept side by side, a few at most.
    ends_.assign(1, at);
    for (const unsigned char c : secret) {
      next_.clear();
      for (const std::size_t j : ends_) {
        if (j >= text.size()) continue;
        const auto t = static_cast<unsigned char>(text[j]);
        if (t == c || (c == ' ' && t == '+')) Reach(j + 1);
        if (t == '%' && PercentEscapeAt(text, j) == c) Reach(j + 3);
      }
      if (next_.empty()) return std::string_view::npos;
      ends_.swap(next_);
    }
    return *std::ranges::max_element(ends_);
  }

 private:
  void Reach(std::size_t end) {
    if (std::ranges::find(next_, end) == next_.end()) next_.push_back(end);
  }
  std::vector<std::size_t> ends_, next_;
};

// Whether text[at] starts with the few bytes given.
bool HoldsAt(std::string_view text, std::size_t at, std::string_view bytes) {
  return at <= text.size() && text.substr(at).starts_with(bytes);
}

// Whether the bytes before text[begin] are, as they stand, the lead bytes of the run's secret, and
// those from text[end] its trail bytes.
bool EndsFit(std::string_view text, std::size_t begin, std::size_t end, const Secret::Run& run,
             std::string_view secret) {
  return begin >= run.lead && HoldsAt(text, begin - run.lead, secret.substr(0, run.lead)) &&
         HoldsAt(text, end, secret.substr(secret.size() - run.trail));
}

// Whether text holds an escape that may end with the run's lead bytes and one that may start with
// its trail bytes, so that the run can find a spelling there.
bool EscapesFit(std::string_view text, const Secret::Run& run, std::string_view secret) {
  bool lead = run.lead == 0, trail = run.trail == 0;
  for (std::size_t j = text.find('%'); j != std::string_view::npos; j = text.find('%', j + 1)) {
    if (!PercentEscapeAt(text, j)) continue;
    lead = lead || HoldsAt(text, j + 3 - run.lead, secret.substr(0, run.lead));
    trail = trail || HoldsAt(text, j, secret.substr(secret.size() - run.trail));
    if (lead && trail) return true;
  }
  return false;
}

// Every spelling that takes the units of run.middle whole.
void FindRun(std::string_view text, const Secret& secret, const Secret::Run& run,
             std::vector<TextSpan>& out) {
  const std::string_view middle = run.middle;
  // The units from begin to at are the first `matched` bytes of middle.
  std::size_t begin = 0, matched = 0;
  const auto fallBack = [&](std::size_t to) {
    for (; matched > to; --matched) begin += UnitAt(text, begin, secret.plusIsBlank).size;
  };
  for (std::size_t at = 0; at < text.size();) {
    const Unit unit = UnitAt(text, at, secret.plusIsBlank);
    while (matched > 0 && static_cast<unsigned char>(middle[matched]) != unit.byte) {
      fallBack(run.border[matched - 1]);
    }
    at += unit.size;
    if (static_cast<unsigned char>(middle[matched]) != unit.byte) {
      begin = at;
      continue;
    }
    if (++matched < middle.size()) continue;
    if (EndsFit(text, begin, at, run, secret.bytes)) {
      out.push_back({begin - run.lead, at + run.trail});
    }
    fallBack(run.border[matched - 1]);
  }
}

// The spellings of a secret of four bytes at most that lie in the bytes of one escape or of two
// that follow one another, and take no unit whole.
void FindInsideEscapes(std::string_view text, std::string_view secret, std::vector<TextSpan>& out) {
  for (std::size_t j = text.find('%'); j != std::string_view::npos; j = text.find('%', j + 1)) {
    if (!PercentEscapeAt(text, j)) continue;
    for (std::size_t at = j; at < j + 3; ++at) {
      if (text.substr(at, secret.size()) == secret) out.push_back({at, at + secret.size()});
    }
  }
}

// Every spelling that takes a unit the other way than the runs do: each start near such a unit is
// tried with every way of reading the text.
void FindTwoWays(std::string_view text, const Secret& secret, std::vector<TextSpan>& out) {
  SpellingEnds ends;
  const std::string_view bytes = secret.bytes;
  const auto first = static_cast<unsigned char>(bytes.front());
  const std::size_t reach = 3 * bytes.size();  // the most bytes a spelling takes
  std::size_t tried = 0;                       // every start before it was tried
  for (std::size_t at = 0; at < text.size();) {
    const bool escape = text[at] == '%' && PercentEscapeAt(text, at);
    const std::size_t size = escape ? 3 : 1;
    const bool twoWays = escape ? std::ranges::binary_search(secret.escapes, text.substr(at, 3))
                                : text[at] == '+' && secret.plusReadsBoth;
    if (twoWays) {
      for (std::size_t start = std::max(tried, at + size > reach ? at + size - reach : 0); start <= at;
           ++start) {
        const auto t = static_cast<unsigned char>(text[start]);
        if (t != first && t != '%' && !(first == ' ' && t == '+')) continue;
        if (const std::size_t end = ends.Farthest(text, start, bytes); end != std::string_view::npos) {
          out.push_back({start, end});
        }
      }
      tried = at + 1;
    }
    at += size;
  }
}

}  // namespace

SpellingFinder::SpellingFinder(const std::vector<std::string>& secrets) {
  for (const std::string& bytes : secrets) {
    if (bytes.empty()) continue;
    Secret& secret = secrets_.emplace_back();
    secret.bytes = bytes;
    const std::size_t size = bytes.size();
    secret.plusIsBlank = bytes.contains(' ');
    secret.plusReadsBoth = secret.plusIsBlank && bytes.contains('+');
    for (std::size_t at = 0; at + 2 < size; ++at) {
      if (PercentEscapeAt(bytes, at)) {
        secret.escapes.push_back(bytes.substr(at, 3));
      }
    }
    std::ranges::sort(secret.escapes);
    // A spelling may start with the last one or two (hex) bytes of an escape, and end with its "%"
    // or its "%" and first hex digit.
    std::size_t leads = 0;
    while (leads < 2 && leads < size && values::IsHexDigit(bytes[leads])) ++leads;
    std::size_t trail = 0;
    if (bytes.back() == '%') {
      trail = 1;
    } else if (size >= 2 && bytes[size - 2] == '%' && values::IsHexDigit(bytes.back())) {
      trail = 2;
    }
    const auto addRun = [&](std::size_t lead, std::size_t t) {
      if (lead + t >= size) return;
      Secret::Run run{lead, t, bytes.substr(lead, size - lead - t), {}};
      run.border = Borders(run.middle);
      secret.runs.push_back(std::move(run));
    };
    for (std::size_t lead = 0; lead <= leads; ++lead) {
      addRun(lead, 0);
      if (trail > 0) addRun(lead, trail);
    }
  }
}

SpellingFinder::~SpellingFinder() = default;

const std::vector<TextSpan>& SpellingFinder::Find(std::string_view text) {
  found_.clear();
  const bool escapes = text.contains('%');
  for (const Secret& secret : secrets_) {
    if (text.size() < secret.bytes.size()) continue;
    for (const Secret::Run& run : secret.runs) {
      if ((run.lead == 0 && run.trail == 0) || (escapes && EscapesFit(text, run, secret.bytes))) {
        FindRun(text, secret, run, found_);
      }
    }
    if (escapes && secret.bytes.size() <= 4) FindInsideEscapes(text, secret.bytes, found_);
    if (!secret.escapes.empty() || secret.plusReadsBoth) FindTwoWays(text, secret, found_);
  }
  // Spellings that overlap are masked as one, so that no part of a secret shows beside the mask of
  // another; ones that only touch are masked one by one.
  std::ranges::sort(found_, {}, &TextSpan::start);
  std::size_t kept = 0;
  for (const TextSpan& span : found_) {
    if (kept > 0 && span.start < found_[kept - 1].end) {
      found_[kept - 1].end = std::max(found_[kept - 1].end, span.end);
    } else {
      found_[kept++] = span;
    }
  }
  found_.resize(kept);
  return found_;
}

}  // namespace platform::openapi
