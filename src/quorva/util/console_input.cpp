/*
 * Reads prompt answers line by line from one shared stream, which is standard input unless
 * SetConsoleInput replaced it.
 */
#include "quorva/util/console_input.h"

#include <iostream>

namespace quorva::util {

namespace {
std::istream* input = &std::cin;
}  // namespace

void SetConsoleInput(std::istream& in) {
  input = &in;
}

std::expected<std::string, std::string> ReadConsoleLine() {
  std::string line;
  if (!std::getline(*input, line)) {
    // eof tells a closed input apart from a read error.
    return std::unexpected(input->eof() ? "end of input" : "the console input could not be read");
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace quorva::util
