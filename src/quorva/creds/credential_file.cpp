#include "quorva/creds/credential_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/textio/whole_file.h"
#include "quorva/userprefs/atomic_file.h"

namespace quorva::creds {

namespace {

std::string ErrnoText(std::string_view op, const std::string& path, int err) {
  return std::string(op) + " " + path + ": " + std::strerror(err);
}

std::unexpected<FileError> Fail(Failure f, std::string text) { return std::unexpected(FileError{f, std::move(text)}); }

}  // namespace

std::expected<std::string, FileError> ReadCredentialFile(const std::string& path) {
  auto content = platform::textio::ReadWholeFile(path, kMaxFileSize);
  if (content) return std::move(*content);
  using platform::textio::WholeFileFault;
  const WholeFileFault fault = content.error().fault;
  if (fault == WholeFileFault::kNotRegular || fault == WholeFileFault::kTooLarge) {
    return Fail(Failure::kRefused, std::move(content.error().text));
  }
  const bool opening = fault == WholeFileFault::kMissing || fault == WholeFileFault::kOpen;
  return Fail(opening ? Failure::kOpen : Failure::kDecode, std::move(content.error().text));
}

std::expected<void, FileError> ReplaceCredentialFile(const std::string& path, std::string_view content) {
  std::string slashDir = path.substr(0, path.find_last_of('/') + 1);
  const std::string pattern = userprefs::TemporaryPattern(path);
  std::vector<char> tmpl(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
  // mkstemp creates the file owner-only (0600) before any byte goes in.
  int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return Fail(Failure::kOpen, ErrnoText("create temporary file for", path, errno));
  const std::string tmp(tmpl.data());

  auto abandon = [&](std::string text) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return Fail(Failure::kEncode, std::move(text));
  };
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) return abandon(ErrnoText("chmod", tmp, errno));
  for (std::size_t done = 0; done < content.size();) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon(ErrnoText("write", tmp, n < 0 ? errno : EIO));
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return abandon(ErrnoText("sync", tmp, errno));
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon(ErrnoText("close", tmp, errno));
  if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon(ErrnoText("rename", tmp, errno));

  // Make the rename itself durable; a folder that cannot be synced changes nothing above.
  int dir = ::open(slashDir.empty() ? "." : slashDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace quorva::creds
