#pragma once
// Which texts keep their lines where they are printed. A value from outside (a name or ID from the
// service, an argument as the user typed it) printed into a line of the program is one line: its
// control characters, tabs and line breaks escaped, so that none can start a line of its own or act on
// a terminal. Only a text of the program's own, such as an error's text, keeps its lines: it says so
// by its type.

#include <concepts>
#include <string>

namespace platform::values {

// A text of the program's own, lines and all: an error's text, a list the program laid out, whose
// parts from outside were made one line where they came in.
struct OwnText {
  std::string text;
};

// A type that prints as a text of the program's own declares it by a free OwnTextOf(const T&) found
// by argument-dependent lookup (the program's error type does).
template <class T>
concept ShowsOwnText = std::same_as<T, OwnText> || requires(const T& t) {
  { OwnTextOf(t) } -> std::same_as<OwnText>;
};

}  // namespace platform::values
