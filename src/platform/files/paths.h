#pragma once
// Paths as the file system resolves them.

#include <expected>
#include <string>

#include "platform/files/errno_text.h"

namespace platform::files {

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// The last part of a path: the whole path when it holds no slash.
std::string BaseName(const std::string& path);

// The file a path finally names: symbolic links are followed (relative targets taken from the
// link's folder); a path that is no link is returned as it is. The final target need not exist.
std::expected<std::string, Failure> ResolveLinks(const std::string& path);

}  // namespace platform::files
