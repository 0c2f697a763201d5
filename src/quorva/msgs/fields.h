#pragma once
// Named fields that fill a message template. A value is one line of the message: names, IDs and
// other values (from the service, from the user) have their control characters escaped, line breaks
// included, so that none can act on the terminal or start a line of its own. Only a text of the
// program's own, such as an error's text, keeps its lines (see OwnText).

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/controls.h"
#include "platform/values/own_text.h"

namespace quorva::msgs {

// A text of the program's own, lines and all: an error's text, whose parts from outside were made
// safe where they came in.
using OwnText = platform::values::OwnText;

struct Field {
  std::string name;
  std::string value;

  Field(std::string n, std::string_view v)
      : name(std::move(n)), value(platform::values::EscapeControls(std::string(v))) {}
  Field(std::string n, const std::string& v) : Field(std::move(n), std::string_view(v)) {}
  Field(std::string n, const char* v) : Field(std::move(n), std::string_view(v ? v : "")) {}
  Field(std::string n, OwnText t) : name(std::move(n)), value(std::move(t.text)) {}
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>)
  Field(std::string n, I v) : name(std::move(n)), value(std::to_string(v)) {}
};

using Fields = std::vector<Field>;

}  // namespace quorva::msgs
