#pragma once
// The texts of failed calls on files: "<what was done> <path>: <the system's reason>".

#include <string>
#include <string_view>

#include "platform/values/own_text.h"

namespace platform::files {

// How the system's reason is written: with a small first letter, as it reads inside a sentence
// ("no such file or directory"), or as the C library gives it ("No such file or directory").
enum class Reason { kInSentence, kAsGiven };

// strerror's text for err, in the form asked for.
std::string ErrnoText(int err, Reason form = Reason::kInSentence);

// A failed call on a file: what was done, on which path, and the system's error number.
struct Failure {
  std::string op;
  std::string path;
  int err = 0;

  // "<op> <path>: <reason>", the path on one line (its control characters escaped) as it comes from
  // outside: the environment, a setting or the command line.
  values::OwnText Text(Reason form = Reason::kInSentence) const;
};

}  // namespace platform::files
