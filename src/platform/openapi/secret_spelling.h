#pragma once
// Where a text spells a secret. A secret's byte may stand as it is, as a percent escape with hex
// digits of either case, or (a blank) as the "+" of a form: a service may echo a secret as any
// encoder of a query, a path or a form left it, or only partly encoded.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::openapi {

// text[start, end).
struct TextSpan {
  std::size_t start = 0, end = 0;
};

// Finds where a few secrets are spelled, prepared once for any number of texts. A text takes time in
// proportion to its length whatever the secrets repeat, but near the parts of it that a secret reads
// two ways (an escape that the secret itself holds as it stands, a "+" when it holds both a blank
// and a "+"): there the spellings are followed one start at a time.
class SpellingFinder {
 public:
  explicit SpellingFinder(const std::vector<std::string>& secrets);
  ~SpellingFinder();
  SpellingFinder(const SpellingFinder&) = delete;
  SpellingFinder& operator=(const SpellingFinder&) = delete;

  // The spans of text that spell a secret, in order: spellings that overlap are one span (ones that
  // only touch stay two). Valid until the next call.
  const std::vector<TextSpan>& Find(std::string_view text);

  struct Secret;  // how one secret is looked for

 private:
  std::vector<Secret> secrets_;
  std::vector<TextSpan> found_;
};

}  // namespace platform::openapi
