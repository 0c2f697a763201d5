#pragma once
// Making folders.

#include <sys/types.h>

#include <expected>
#include <string>

#include "platform/files/errno_text.h"

namespace platform::files {

// Creates the folder and every missing parent with mode (less the umask); an existing folder, or a
// symbolic link to one, is fine. A failure names the mkdir that failed: a file where the folder
// should be gives "not a directory" for it, a file in place of a parent the error of the first
// folder that could not be made below it.
std::expected<void, Failure> MakeFolders(const std::string& dir, mode_t mode);

}  // namespace platform::files
