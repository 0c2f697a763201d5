// `auth sa load <key.json>` or `auth sa load -`: a service account for the identity of a Google key
// file, or of a Google access token read from standard input.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/cli/args.h"
#include "platform/oauth/key_file.h"
#include "platform/openapi/secret_mask.h"
#include "quorva/authsa/authsa.h"
#include "quorva/cmd/auth/authsa/google_token_info.h"
#include "quorva/cmd/auth/authsa/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/userprefs/convert.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/read_file.h"

namespace quorva::cmd::auth::authsa {

namespace {

std::string Trim(std::string_view s) {
  const char* blanks = " \t\r\n\v\f";
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return "";
  return std::string(s.substr(first, s.find_last_not_of(blanks) - first + 1));
}

// The first of the keys that doc holds: its text, or nothing when absent or not a text.
std::optional<std::string> FirstText(const nlohmann::json& doc, const char* first, const char* second) {
  auto it = doc.find(first);
  if (it == doc.end()) it = doc.find(second);
  if (it == doc.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Google's answer about the token on standard input, or the status of the failure.
std::expected<std::string, int> TokenInfoFromStdin() {
  std::string input;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(Fail(OwnTextf("unable to read from stdin: %s", std::strerror(errno))));
    }
    input.append(buf, static_cast<std::size_t>(n));
    if (input.size() > util::kKeyFileLimit)
      return std::unexpected(Fail(OwnTextf("unable to read from stdin: input is larger than %s",
                                           util::SizeText(util::kKeyFileLimit))));
  }
  const std::string token = Trim(input);
  // The token is a secret like the others: no answer that repeats it shows it.
  platform::openapi::AddSecret(token);
  auto host = GoogleAPIHost(userprefs::ToText(userprefs::Store().Get("debug.googleapihost")));
  if (!host) return std::unexpected(Fail(OwnTextf("unable to create request: %s", host.error())));
  auto body = FetchTokenInfo(*host, token);
  if (!body) return std::unexpected(Fail(OwnTextf("unable to verify token: %s", body.error())));
  return std::move(*body);
}

platform::cli::RunResult Load(platform::cli::Command& self, const std::vector<std::string>& args) {
  logging::Log.Debug("running authsa-load");
  if (args.empty()) {
    logging::Log.Flush();
    logging::WriteConsole(STDOUT_FILENO, self.UsageString());
    return 1;
  }
  std::string data;
  if (args[0] == "-") {
    auto info = TokenInfoFromStdin();
    if (!info) return info.error();
    data = std::move(*info);
  } else {
    auto content = util::ReadFile(args[0], util::kKeyFileLimit);
    if (!content) return Fail(OwnTextf("unable to read file %s: %v", args[0], content.error()));
    data = std::move(*content);
  }
  auto doc = platform::oauth::ParseObject(data);
  if (!doc) return Fail(OwnTextf("error parsing JSON data: %s", doc.error()));
  auto email = FirstText(*doc, "client_email", "email");
  if (!email) return Fail({"unable to discover email address in input file"});
  auto clientID = FirstText(*doc, "client_id", "user_id");
  if (!clientID) return Fail({"unable to discover client-id in input file"});
  if (!authsaFormatKnown()) return 1;
  auto sa = quorva::authsa::Service->Create(*clientID, *email, {}, {});
  if (!sa) return Fail(OwnTextf("error loading user: %v", sa.error()));
  displayAuthsa({*sa});
  return 0;
}

}  // namespace

std::unique_ptr<platform::cli::Command> NewAuthsaLoadCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("load <key.json>");
  cmd->shortText = cmd->longText = "create a service account from json keyfile";
  cmd->args = platform::cli::MaximumNArgs(1);
  cmd->run = Load;
  return cmd;
}

}  // namespace quorva::cmd::auth::authsa
