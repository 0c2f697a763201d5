#pragma once
// Standard output as the place where commands show their results: a write there that fails is
// remembered (WriteAll notes it), since it loses what the command shows; a lost log line does not
// count.

#include <string_view>

namespace quorva::logging {

namespace detail {
// Writes all of data to fd with as few calls as the descriptor allows (one, for regular files and
// pipes below their buffer size). Errors are ignored: a lost log line never stops the program. The
// logger's own writer: everything else reaches the console through WriteConsole (logger.h).
void WriteAll(int fd, std::string_view data);
}  // namespace detail

// The error number of the first write to standard output that failed (a full disk, a closed
// stream), or 0.
int OutputWriteError();

// Remembers a failed write to standard output (the first one counts; 0 stands for EIO).
void NoteOutputError(int err);

// Puts a descriptor that cannot be written on each of standard input, output and error that the
// process was started without, before anything else is opened: a file opened later never takes
// their place, and writing there fails as on a closed stream.
void HoldStandardDescriptors();

}  // namespace quorva::logging
