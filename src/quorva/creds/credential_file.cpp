/*
 * Maps the whole-file reader's and the file replacer's failures onto the credential Failure kinds.
 * A non-regular or oversized file becomes kRefused, a missing or unopenable one kOpen, and any
 * other read fault kDecode. On replacement, a failure at the open step is kOpen and one at any
 * later step kEncode; the file is written owner read/write only.
 */
#include "quorva/creds/credential_file.h"

#include <sys/stat.h>

#include "platform/files/atomic_replace.h"
#include "platform/textio/whole_file.h"

namespace quorva::creds {

namespace {

std::unexpected<FileError> Fail(Failure f, std::string text) {
  return std::unexpected(FileError{f, std::move(text)});
}

}  // namespace

std::expected<std::string, FileError> ReadCredentialFile(const std::string& path) {
  auto content = platform::textio::ReadWholeFile(path, kMaxFileSize);
  if (content) return std::move(*content);
  using platform::textio::WholeFileFault;
  const WholeFileFault fault = content.error().fault;
  // kRefused is kept apart from the other kinds so the vault can warn about it before treating it
  // as missing.
  if (fault == WholeFileFault::kNotRegular || fault == WholeFileFault::kTooLarge) {
    return Fail(Failure::kRefused, std::move(content.error().text));
  }
  const bool opening = fault == WholeFileFault::kMissing || fault == WholeFileFault::kOpen;
  return Fail(opening ? Failure::kOpen : Failure::kDecode, std::move(content.error().text));
}

std::expected<void, FileError> ReplaceCredentialFile(const std::string& path, std::string_view content) {
  auto replaced = platform::files::ReplaceFile(path, content, {.mode = S_IRUSR | S_IWUSR});
  if (replaced) return {};
  using platform::files::ReplaceStep;
  const Failure failure = replaced.error().step == ReplaceStep::kOpen ? Failure::kOpen : Failure::kEncode;
  return Fail(failure, replaced.error().Text(platform::files::Reason::kAsGiven));
}

}  // namespace quorva::creds
