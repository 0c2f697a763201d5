#pragma once
// Replacing a file so that a crash leaves either the old or the new content, never half of it.

#include <sys/types.h>

#include <chrono>
#include <expected>
#include <string>
#include <string_view>

namespace quorva::userprefs {

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// The pattern of the temporary file that replaces the file at path, for mkstemp: the file's name
// in its folder with a dot before and ".tmp-XXXXXX" after.
std::string TemporaryPattern(const std::string& path);

// Removes the temporary files that interrupted replacements of the file at path left in its folder
// (names of TemporaryPattern, regular files only) that were last changed more than olderThan ago;
// all of them when olderThan is zero. Nothing is reported: what cannot be removed stays.
void RemoveStaleTemporaries(const std::string& path, std::chrono::seconds olderThan);

// The file a path finally names: symbolic links are followed (relative targets taken from the
// link's folder); a path that is no link is returned as it is. The final target need not exist.
std::expected<std::string, std::string> ResolveLinks(const std::string& path);

// Writes content to a uniquely named temporary file in the target's folder, flushes it to disk and
// renames it over the target; a symbolic link is written through to its target. An existing file
// keeps its permissions, a new one gets newFileMode. The temporary file is removed on any failure.
std::expected<void, std::string> WriteFileAtomically(const std::string& path, std::string_view content,
                                                     mode_t newFileMode);

// The permissions a file created now with perms gets, as open(2) gives them: perms less the
// process umask.
mode_t CreationMode(mode_t perms);

// Renames the file (a symbolic link's target) to the first free name of path.bak, path.bak.1,
// path.bak.2, ... without ever replacing an existing file. Returns the backup's path.
std::expected<std::string, std::string> BackUpFile(const std::string& path);

}  // namespace quorva::userprefs
