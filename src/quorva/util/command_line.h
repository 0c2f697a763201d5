#pragma once
// The command line that a task-ID line names: the run's words without the object-storage keys.

#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/command.h"
#include "platform/cli/flagset.h"

namespace quorva::util {

// The long names of the object-storage key options, which no logged command line holds.
inline const std::vector<std::string_view> kKeyOptions = {"accesskey", "secretkey"};

// "quorva", a blank and args joined by single blanks, as they are, with every option named in
// dropped (by its long name) removed together with its value, in whatever form the command
// framework reads it with flags: "--name value", "--name=value", "-n value", "-nvalue", "-n=value",
// and a letter inside a group of one-letter flags ("-kn value" keeps "-k"). Words after "--" and
// the values of other options are kept as they are. Line ends at the end are removed.
std::string CommandLineWithout(const platform::cli::FlagView& flags, const std::vector<std::string>& args,
                               const std::vector<std::string_view>& dropped);

// The running command's line as its task-ID line names it: the run's arguments without the key
// options.
std::string TaskCommandLine(const platform::cli::Command& cmd);

}  // namespace quorva::util
