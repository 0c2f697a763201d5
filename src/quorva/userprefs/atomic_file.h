#pragma once
// How config.json is replaced and set aside: the file-system rules of platform/files, with the
// options that this file's promises take (written through a symbolic link to its target, an
// existing file keeping its permissions).

#include <sys/types.h>

#include <expected>
#include <string>
#include <string_view>

#include "platform/files/atomic_replace.h"

namespace quorva::userprefs {

// The temporaries left by interrupted replacements are found and removed as platform/files names them.
using platform::files::RemoveStaleTemporaries;

// Replaces the file whole; a symbolic link is written through to its target. An existing file
// keeps its permissions, a new one gets newFileMode. The temporary file is removed on any failure.
std::expected<void, std::string> WriteFileAtomically(const std::string& path, std::string_view content,
                                                     mode_t newFileMode);

// Renames the file (a symbolic link's target) to the first free name of path.bak, path.bak.1,
// path.bak.2, ... without ever replacing an existing file. Returns the backup's path.
std::expected<std::string, std::string> BackUpFile(const std::string& path);

}  // namespace quorva::userprefs
