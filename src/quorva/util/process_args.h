#pragma once
// The run's arguments after the program name, as the entry point received them.

#include <string>
#include <vector>

namespace quorva::util {

// Kept by the entry point before the command runs.
void SetProcessArgs(std::vector<std::string> args);
const std::vector<std::string>& ProcessArgs();

}  // namespace quorva::util
