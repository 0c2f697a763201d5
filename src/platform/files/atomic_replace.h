#pragma once
// Replacing a file so that a crash leaves either the old or the new content, never half of it:
// the content goes into a uniquely named temporary file beside the target (created owner-only,
// ".<name>.tmp-XXXXXX"), which is flushed to disk and renamed over the target.

#include <sys/types.h>

#include <chrono>
#include <expected>
#include <string>
#include <string_view>

#include "platform/files/errno_text.h"

namespace platform::files {

struct ReplaceOptions {
  mode_t mode = 0600;        // the permissions of the new file
  bool keepMode = false;     // an existing file keeps its own permissions instead
  bool followLinks = false;  // a symbolic link is written through to its target, not replaced
};

// Where a replacement failed: before its temporary file existed (the target's folder takes none,
// a link cannot be followed), or while the temporary file was written, synced or renamed.
enum class ReplaceStep { kOpen, kWrite };

struct ReplaceFailure : Failure {
  ReplaceStep step = ReplaceStep::kOpen;
};

// Replaces the file at path with content. The temporary file gets its mode before the rename and
// is removed on any failure, which leaves the target as it was. The folder is synced afterwards so
// that the new name lasts too (a folder that cannot be synced still holds the whole file).
std::expected<void, ReplaceFailure> ReplaceFile(const std::string& path, std::string_view content,
                                                const ReplaceOptions& options);

// Removes the temporary files that interrupted replacements of the file at path left in its folder
// (regular files named as ReplaceFile names them) that were last changed more than olderThan ago;
// all of them when olderThan is zero. Nothing is reported: what cannot be removed stays.
void RemoveStaleTemporaries(const std::string& path, std::chrono::seconds olderThan);

// The permissions a file created now with perms gets, as open(2) gives them: perms less the
// process umask.
mode_t CreationMode(mode_t perms);

}  // namespace platform::files
