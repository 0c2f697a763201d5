#pragma once
// The commands of the `auth sa` group, one file each, and what they share.

#include <memory>
#include <string>
#include <vector>

#include "models/service_account.h"
#include "platform/cli/command.h"
#include "platform/values/sprintf.h"
#include "platform/values/value.h"

namespace quorva::cmd::auth::authsa {

using platform::values::OwnTextf;

std::unique_ptr<platform::cli::Command> NewAuthsaCreateCmd();
std::unique_ptr<platform::cli::Command> NewAuthsaDeleteCmd();
std::unique_ptr<platform::cli::Command> NewAuthsaDescribeCmd();
std::unique_ptr<platform::cli::Command> NewAuthsaListCmd();
std::unique_ptr<platform::cli::Command> NewAuthsaLoadCmd();
std::unique_ptr<platform::cli::Command> NewAuthsaUpdateCmd();

// One row of the service-account output.
struct SA {
  std::string ClientID;
  std::string Name;
  std::vector<std::string> Clouds;
  std::vector<std::string> Tenants;

  platform::values::Value ToValue() const;
};

// Renders the accounts as rows, default format "table". A formatting failure is logged and ends the
// process with status 1.
void displayAuthsa(const std::vector<models::ServiceAccount>& accounts);
// Whether displayAuthsa can write in the chosen format; when not, its failure line is written and
// the process ends with status 1. Asked before anything is sent.
bool authsaFormatKnown();

// Logs the text at error level and gives the status 1, for a handler to return.
int Fail(const platform::values::OwnText& text);

}  // namespace quorva::cmd::auth::authsa
