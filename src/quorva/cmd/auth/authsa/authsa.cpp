// The `auth sa` group and the output shared by its commands.

#include "quorva/cmd/auth/authsa/authsa.h"

#include <unistd.h>

#include "platform/cli/args.h"
#include "platform/values/schema.h"
#include "quorva/cmd/auth/authsa/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::auth::authsa {

// The schema is a function-local static, so it is built on the first call and reused for every row
// after. Each Field ties a member to its name in each output format, so ClientID comes out as
// clientID in YAML and JSON, client_id in CSV and a Client Id column in a table.
platform::values::Value SA::ToValue() const {
  static const auto schema =
      platform::values::RecordSchema<SA>("authsa.SA")
          .Field("ClientID", &SA::ClientID,
                 R"(yaml:"clientID" json:"clientID" csv:"client_id" table:"Client Id")")
          .Field("Name", &SA::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Clouds", &SA::Clouds, R"(yaml:"clouds" json:"clouds" csv:"clouds" table:"Clouds")")
          .Field("Tenants", &SA::Tenants, R"(yaml:"tenants" json:"tenants" csv:"tenants" table:"Tenants")");
  return schema.Make(*this);
}

namespace {

// A failure to format is one: its error line, then status 1.
util::renderer::Options displayOptions() {
  util::renderer::Options options;
  options.LogError = true;
  options.ExitOnError = true;
  return options;
}

}  // namespace

// Rows keep the accounts' order, so every account yields one row. An absent client ID becomes an
// empty text, and absent cloud or tenant lists become empty lists.
void displayAuthsa(const std::vector<models::ServiceAccount>& accounts) {
  std::vector<SA> rows;
  rows.reserve(accounts.size());
  for (const auto& a : accounts) {
    // Brace order follows SA's members, so CloudIds fills Clouds and TenantIds fills Tenants.
    rows.push_back({a.ClientID.value_or(""), a.Name, a.CloudIds.value_or(std::vector<std::string>{}),
                    a.TenantIds.value_or(std::vector<std::string>{})});
  }
  (void)util::renderer::Render(rows, "table", displayOptions());
}

// Checks with the same default format and options that displayAuthsa passes to Render, so the
// check is made under the settings the rendering will use.
bool authsaFormatKnown() {
  return util::renderer::CheckFormat("table", displayOptions()).has_value();
}

int Fail(const platform::values::OwnText& text) {
  logging::Log.Error(text);
  return 1;
}

std::unique_ptr<platform::cli::Command> NewAuthsaCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("sa");
  cmd->shortText = cmd->longText = "System Account Commands";
  cmd->args = platform::cli::ArbitraryArgs();
  // The group alone is a mistake of the caller: its help, and a failure status.
  cmd->run = [](platform::cli::Command& self, const std::vector<std::string>&) -> platform::cli::RunResult {
    // The log is flushed before the help is written, so pending log lines come out ahead of it.
    logging::Log.Flush();
    logging::WriteConsole(STDOUT_FILENO, self.HelpString());
    return 1;
  };
  cmd->Add(NewAuthsaCreateCmd());
  cmd->Add(NewAuthsaDeleteCmd());
  cmd->Add(NewAuthsaDescribeCmd());
  cmd->Add(NewAuthsaListCmd());
  cmd->Add(NewAuthsaLoadCmd());
  cmd->Add(NewAuthsaUpdateCmd());
  return cmd;
}

}  // namespace quorva::cmd::auth::authsa
