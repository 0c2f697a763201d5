#pragma once
// Runs one command line against a command tree.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/command.h"
#include "platform/values/own_text.h"

namespace platform::cli {

// Where the framework writes help (out) and its own errors (err). Both take only texts of the
// program's own: the words a user typed reach them one line each, inside texts made by
// values::OwnTextf.
struct Streams {
  std::function<void(const values::OwnText&)> out;
  std::function<void(const values::OwnText&)> err;
};

// Standard output and standard error, each text written whole: plain writes to descriptors 1 and
// 2 until the program installs its own with SetStdStreams (for instance ones that remember a write
// that failed). Everything the framework and the commands show outside Execute's own streams goes
// through these.
Streams StdStreams();

// Installs the process's standard streams; called once at start-up, before any command runs.
void SetStdStreams(Streams io);

// Registers a function run before every command's handler, after flag parsing and before the
// positional-argument check. Not run when only help is printed.
void OnInitialize(std::function<void()> init);

// Finds the command named by the leading words of args, runs it and returns the exit status:
// 0 for a handler that succeeded and for help; the handler's status; 1 for every error the
// framework reports ("Error: ..." on err).
int Execute(Command& root, const std::vector<std::string>& args, const Streams& io = StdStreams());

}  // namespace platform::cli
