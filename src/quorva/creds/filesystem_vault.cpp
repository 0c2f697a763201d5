/*
 * Keeps the token and the user information in memory and in two gob-encoded files, credentials and
 * userinfo, under the app folder (options_.appDir, or the default when empty). initVault creates
 * the folder, clears old temporaries and loads both files, ignoring load failures so that a
 * missing file leaves its member empty. AccessToken gives the stored token while it is valid;
 * otherwise it renews it through the authorizer, at most one failed attempt per run, and stores
 * the result. Every store rewrites a whole file, and revocation clears memory and removes both
 * files.
 */
#include "quorva/creds/filesystem_vault.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/files/atomic_replace.h"
#include "platform/files/folders.h"
#include "platform/gob/decoder.h"
#include "platform/gob/encoder.h"
#include "quorva/creds/credential_file.h"
#include "quorva/creds/texts.h"
#include "quorva/creds/time_convert.h"
#include "quorva/defaults/defaults.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::creds {

using logging::Log;
using platform::values::OwnTextf;
namespace files = platform::files;
namespace gob = platform::gob;

namespace {

constexpr const char* kCredentials = "credentials";
constexpr const char* kUserInfo = "userinfo";
// A token counts as expired this long before its recorded expiry.
constexpr auto kValidityMargin = std::chrono::seconds(10);
// The age after which initVault removes a temporary file.
constexpr auto kStaleAfter = std::chrono::seconds(60);

// A catalog-text error, written as a debug entry before it is returned.
std::unexpected<Error> Failed(msgs::OwnText text) {
  Log.Debug(text);
  return std::unexpected(Error(std::move(text)));
}

// op names the operation in the catalog text, for example "load" or "decode", and fileName is the
// short file name, not the path.
std::unexpected<Error> FileFailed(std::string_view op, const char* fileName, const msgs::ErrArg& err) {
  return Failed(msgs::GetUnableToPerformOp(op, fileName, err));
}

// Reads one record of type from the file; the error is already written as a debug entry.
template <class R>
std::expected<R, Error> LoadRecord(const std::string& path, const char* fileName, const gob::RecordType& type,
                                   R (*from)(const gob::Record&)) {
  // A refused file is reported twice: first as the warning below, then as a debug error like any
  // other read failure. kOpen is reported as load, while kRefused and kDecode are reported as
  // decode. Content that is read but fails to decode is also decode; otherwise from builds the
  // record.
  auto content = ReadCredentialFile(path);
  // Nothing that is read at every start may hang the program or fill its memory; the user is told.
  if (!content && content.error().failure == Failure::kRefused) {
    Log.Warningf("credential file not read (%s); it counts as missing", content.error().text);
  }
  if (!content) {
    return FileFailed(content.error().failure == Failure::kOpen ? "load" : "decode", fileName,
                      OwnTextf("%s", content.error().text));
  }
  gob::Decoded decoded = gob::Decode(*content, type);
  if (!decoded.ok()) return FileFailed("decode", fileName, OwnTextf("%s", decoded.error));
  return from(decoded.record);
}

std::expected<void, Error> WriteRecord(const std::string& path, const char* fileName,
                                       const gob::RecordType& type, const gob::Record& record) {
  // The record is encoded in memory and the whole file is replaced; an open failure is reported as
  // open, and any other failure as encode.
  auto written = ReplaceCredentialFile(path, gob::Encode(type, record));
  if (!written) {
    return FileFailed(written.error().failure == Failure::kOpen ? "open" : "encode", fileName,
                      OwnTextf("%s", written.error().text));
  }
  return {};
}

}  // namespace

// An empty access token is never valid, and a zero expiry means none, so it is always valid.
// Example: an expiry of 12:00:05 checked at 12:00:00 gives 11:59:55 >= 12:00:00, which is false,
// so the token is renewed.
bool FilesystemCredentialsVault::Valid(const Token& token, std::chrono::system_clock::time_point now) {
  if (token.AccessToken.empty()) return false;
  // Compared in microseconds: an expiry centuries away from now neither overflows nor wraps.
  return token.Expiry.IsZero() || Instant(token.Expiry) - kValidityMargin >=
                                      std::chrono::time_point_cast<std::chrono::microseconds>(now);
}

// Shows only whether each member is present, never its content, for example {token:present
// userInfo:<nil>}.
std::string FilesystemCredentialsVault::Describe() const {
  return std::string("{token:") + (token_ ? "present" : "<nil>") +
         " userInfo:" + (userInfo_ ? "present" : "<nil>") + "}";
}

// The file name is joined to the app folder with a slash; the default folder is used when
// options_.appDir is empty.
std::string FilesystemCredentialsVault::Path(const char* name) const {
  return (options_.appDir.empty() ? defaults::AppDir : options_.appDir) + "/" + name;
}

// options_.now replaces the system clock when set.
std::chrono::system_clock::time_point FilesystemCredentialsVault::Now() const {
  return options_.now ? options_.now() : std::chrono::system_clock::now();
}

// options_.authorizer replaces the process-wide authorizer when set; either can be null.
auth::Authorize* FilesystemCredentialsVault::Authorizer() const {
  return options_.authorizer ? options_.authorizer.get() : auth::Authorizer.get();
}

// On failure the member keeps its previous value; only a successful load replaces it. LoadUserInfo
// follows the same rule.
std::expected<void, Error> FilesystemCredentialsVault::LoadToken() {
  auto token = LoadRecord<Token>(Path(kCredentials), kCredentials, TokenType(), TokenFrom);
  if (!token) return std::unexpected(token.error());
  token_ = std::move(*token);
  return {};
}

std::expected<void, Error> FilesystemCredentialsVault::LoadUserInfo() {
  auto info = LoadRecord<creds::UserInfo>(Path(kUserInfo), kUserInfo, UserInfoType(), UserInfoFrom);
  if (!info) return std::unexpected(info.error());
  userInfo_ = std::move(*info);
  return {};
}

std::expected<void, Error> FilesystemCredentialsVault::initVault() {
  const std::string dir = options_.appDir.empty() ? defaults::AppDir : options_.appDir;
  if (auto made = files::MakeFolders(dir, 0755); !made) {
    Log.Fatal(msgs::GetUnableToCreateDir(dir, made.error().Text(files::Reason::kAsGiven)));
  }
  // What a run that was stopped while replacing a file left behind (a whole token, maybe); a run
  // replacing one right now is younger than this.
  for (const char* name : {kCredentials, kUserInfo}) files::RemoveStaleTemporaries(Path(name), kStaleAfter);
  (void)LoadToken();
  (void)LoadUserInfo();
  // Success is given even when neither file loaded; AccessToken then reports the credentials as
  // missing.
  return {};
}

// tokenMu_ serialises the check and the renewal, so callers that arrive together wait for one
// renewal instead of each sending their own.
std::expected<std::string, Error> FilesystemCredentialsVault::AccessToken() {
  std::lock_guard lock(tokenMu_);
  if (!token_) return Failed(GetCredentialsMissing());
  if (Valid(*token_, Now())) return token_->AccessToken;

  // A renewal that failed is not asked for again in this run: the reads of a listing that all need
  // the token get one request and one failure between them.
  if (refusedRenewal_) return std::unexpected(*refusedRenewal_);
  // refused records the failure for later calls and then returns it; a missing authorizer is not
  // recorded and is reported again on each call.
  const auto refused = [this](msgs::OwnText text) {
    refusedRenewal_ = Error(text);
    return Failed(std::move(text));
  };
  Log.Debug("accessToken has expired; requesting a refresh token");
  auth::Authorize* authorizer = Authorizer();
  if (!authorizer) return Failed(GetUnableToRefreshToken("the authorisation service is not set up"));
  auto renewed = authorizer->RefreshToken(token_->RefreshToken);
  if (!renewed) return refused(GetUnableToRefreshToken(platform::values::AsOwnText(renewed.error())));
  // The renewed token's expiry is adjusted before it is stored; a failure here is remembered like
  // a refused renewal.
  auto fixed = authorizer->FixTokenExpiration(std::move(*renewed));
  if (!fixed) return refused(GetUnableToFixExpirationTime(platform::values::AsOwnText(fixed.error())));
  // A storing failure is not remembered. token_ already holds the renewed token because StoreToken
  // sets it before writing, so later calls in this run use it even though the file was not
  // written.
  if (auto stored = UpdateCredentials(*fixed); !stored) {
    return FileFailed("store", kCredentials, platform::values::AsOwnText(stored.error()));
  }
  return token_->AccessToken;
}

// The member is set before the file is written, so after a write failure memory and file differ
// until the next successful store.
std::expected<void, Error> FilesystemCredentialsVault::StoreToken(Token token) {
  token_ = std::move(token);
  return WriteRecord(Path(kCredentials), kCredentials, TokenType(), ToRecord(*token_));
}

// Missing fields become empty texts; without Expires the expiry stays zero, which Valid treats as
// never expiring.
std::expected<void, Error> FilesystemCredentialsVault::UpdateCredentials(const models::Token& token) {
  Token t;
  t.AccessToken = token.AccessToken.value_or("");
  t.TokenType = token.Type.value_or("");
  t.RefreshToken = token.RefreshToken.value_or("");
  if (token.Expires) t.Expiry = ExpiryFrom(token.Expires->Value());
  return StoreToken(std::move(t));
}

// A missing MemberOf becomes an empty list; the member is set before the file is written.
std::expected<void, Error> FilesystemCredentialsVault::UpdateUserInfo(const models::UserInfo& info) {
  userInfo_ = creds::UserInfo{info.Name.value_or(""), info.Email.value_or(""),
                              info.MemberOf.value_or(std::vector<std::string>{})};
  return WriteRecord(Path(kUserInfo), kUserInfo, UserInfoType(), ToRecord(*userInfo_));
}

// Memory is cleared first and every temporary is removed whatever its age. The two files are then
// unlinked in order, stopping at the first failure, so a missing credentials file fails with
// ENOENT before userinfo is tried.
std::expected<void, Error> FilesystemCredentialsVault::RevokeCredentials() {
  token_.reset();
  userInfo_.reset();
  for (const char* name : {kCredentials, kUserInfo})
    files::RemoveStaleTemporaries(Path(name), std::chrono::seconds(0));
  for (const char* name : {kCredentials, kUserInfo}) {
    if (::unlink(Path(name).c_str()) != 0) {
      const int err = errno;
      return FileFailed("remove", name,
                        files::Failure{"remove", Path(name), err}.Text(files::Reason::kAsGiven));
    }
  }
  return {};
}

// Loads the token when none is in memory and fails when there is still none. The stored copy gets
// an expiry one hour before now and ExpiresIn 0, so the next AccessToken call finds it invalid.
std::expected<void, Error> FilesystemCredentialsVault::ExpireAccessToken() {
  if (!token_) {
    if (auto loaded = LoadToken(); !loaded) return loaded;
  }
  if (!token_) return std::unexpected(Error("no token to expire"));
  Token expired = *token_;
  expired.Expiry = LocalTime(Now() - std::chrono::hours(1));
  expired.ExpiresIn = 0;
  return StoreToken(std::move(expired));
}

// These accessors read memory only; they give empty values when user information was never loaded
// or was revoked.
std::vector<std::string> FilesystemCredentialsVault::MemberOf() {
  return userInfo_ ? userInfo_->MemberOf : std::vector<std::string>{};
}
std::string FilesystemCredentialsVault::UserEmail() {
  return userInfo_ ? userInfo_->Email : "";
}
std::string FilesystemCredentialsVault::UserName() {
  return userInfo_ ? userInfo_->Name : "";
}

}  // namespace quorva::creds
