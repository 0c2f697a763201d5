#pragma once
// Which texts keep their lines where they are printed. A value from outside (a name or ID from the
// service, an argument as the user typed it, a path, an environment or config value) printed into a
// line of the program is one line: its control characters, tabs and line breaks escaped, so that none
// can start a line of its own or act on a terminal. Only a text of the program's own, such as an
// error's text, keeps its lines: it says so by its type. A plain std::string says nothing, so the
// places that print a text of the program's own take one of the types below and never a string: a
// text known only at run time is either wrapped as OwnText (made by OwnTextf from parts, or by a
// caller that knows it) or printed as a value ("%s").

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::values {

// A text of the program's own, lines and all: an error's text, a list the program laid out, whose
// parts from outside were made one line where they came in.
struct OwnText {
  std::string text;

  // Taken as a plain string, the text is a plain string again: where it is printed from there, it
  // prints as a value, on one line.
  operator std::string() const& { return text; }
  operator std::string() && { return std::move(text); }

  friend bool operator==(const OwnText&, const OwnText&) = default;
  friend bool operator==(const OwnText& a, std::string_view b) { return a.text == b; }
  // The text as it stands (test failures print it).
  friend std::ostream& operator<<(std::ostream& out, const OwnText& t);
};

// A literal of the program's source, taken where a text of the program's own is asked for. Only a
// literal converts (the constructor runs while compiling), never a text made at run time.
struct Literal {
  template <std::size_t N>
  consteval Literal(const char (&literal)[N]) : text(literal, N - 1) {}
  std::string_view text;
};

// Texts of the program's own joined are one; a plain string joins none of them.
inline OwnText operator+(OwnText a, const OwnText& b) {
  a.text += b.text;
  return a;
}
inline OwnText operator+(OwnText a, Literal b) {
  a.text += b.text;
  return a;
}
inline OwnText operator+(Literal a, const OwnText& b) {
  return {std::string(a.text) + b.text};
}
inline OwnText& operator+=(OwnText& a, const OwnText& b) {
  a.text += b.text;
  return a;
}
inline OwnText& operator+=(OwnText& a, Literal b) {
  a.text += b.text;
  return a;
}

// A type that prints as a text of the program's own declares it by a free OwnTextOf(const T&) found
// by argument-dependent lookup (the program's error type does).
template <class T>
concept ShowsOwnText = std::same_as<T, OwnText> || requires(const T& t) {
  { OwnTextOf(t) } -> std::same_as<OwnText>;
};

// The text of the program's own that a value of such a type shows.
inline OwnText AsOwnText(OwnText t) {
  return t;
}
template <class T>
  requires(ShowsOwnText<T> && !std::same_as<T, OwnText>)
OwnText AsOwnText(const T& t) {
  return OwnTextOf(t);
}

// A parameter that takes a text of the program's own: a literal, an OwnText, or a value of a type
// that shows as one. A plain string converts to none of them, so a caller with a text known only at
// run time says which it is: OwnText (or OwnTextf) for the program's own, "%s" for a value.
class OwnArg {
 public:
  template <std::size_t N>
  consteval OwnArg(const char (&literal)[N]) : literal_(literal, N - 1) {}
  OwnArg(OwnText text) : text_(std::move(text.text)) {}
  template <class T>
    requires(ShowsOwnText<T> && !std::same_as<T, OwnText>)
  OwnArg(const T& value) : text_(OwnTextOf(value).text) {}

  OwnText Take() && { return {text_ ? std::move(*text_) : std::string(literal_)}; }
  OwnText Get() const& { return {text_ ? *text_ : std::string(literal_)}; }

 private:
  std::string_view literal_;
  std::optional<std::string> text_;
};

}  // namespace platform::values
