// `private-connections update <name or ID>`: renames a private connection, changes its bandwidth,
// enables or disables it. The flags are checked together, before the cloud instance and the token
// are looked up; only what is given is sent, and without any flag an empty change is sent.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "models/bandwidth.h"
#include "quorva/cmd/private_connections/verbs.h"
#include "quorva/private_connections/private_connections.h"
#include "quorva/util/completion/private_connections.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"

namespace quorva::cmd::private_connections {

using platform::cli::Command;
using platform::cli::Flag;

namespace {

// The bandwidth list as help and problem texts show it: "[BPS_100M ... BPS_1G]".
std::string BracketedBandwidths() {
  return fmt::format("[{}]", fmt::join(models::Bandwidth::Values(), " "));
}

struct UpdateFlags {
  Flag* bandwidth;
  Flag* name;
  Flag* enable;
  Flag* disable;
};

// The problems of the flags, in the order they are reported.
std::vector<platform::values::OwnText> Problems(const std::string& bandwidth, bool enable, bool disable) {
  std::vector<platform::values::OwnText> problems;
  if (!bandwidth.empty() && !models::Bandwidth(bandwidth).Validate()) {
    problems.push_back(platform::values::OwnTextf("expected bandwidth to be one of %s, but got %s",
                                                  BracketedBandwidths(), bandwidth));
  }
  if (enable && disable) problems.push_back({"you cannot specify both --enable and --disable"});
  if (disable && !bandwidth.empty())
    problems.push_back({"you cannot specify --disable and a --bandwidth value"});
  return problems;
}

std::expected<void, Error> update(const UpdateFlags& flags, const std::string& nameOrID) {
  const std::string& bandwidth = flags.bandwidth->String();
  const std::string& name = flags.name->String();
  const bool enable = flags.enable->Bool(), disable = flags.disable->Bool();
  if (auto problems = util::CheckValidationErrors(Problems(bandwidth, enable, disable))) {
    return std::unexpected(std::move(*problems));
  }

  if (auto known = util::renderer::CheckFormat("yaml"); !known) return known;
  models::PrivateConnectionUpdate body;
  body.Bandwidth = bandwidth;
  body.Name = name;
  body.Enable = enable;
  body.Disable = disable;
  return Show(quorva::private_connections::Service->Update(nameOrID, body), "yaml");
}

}  // namespace

std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update [name_or_id]");
  cmd->shortText = "Update Private Connection";
  cmd->longText =
      "Update Private Connection by Name or ID\n\nYou may:\n- name/rename your private connection\n"
      "- increase/decrease allocated bandwidth\n- enable/disable the private connection";
  cmd->args = util::CheckNamedParams({{"name_or_id", "one"}});
  cmd->validArgsFunction = util::completion::ValidArgsPrivateConnections;

  auto& f = cmd->Flags();
  UpdateFlags flags{
      &f.String("bandwidth", "b", "",
                fmt::format(
                    "When provided, update the bandwidth;\nallowed values are:\n{}\nBPS is bits per second; "
                    "'M' is mega and 'G' is Giga",
                    BracketedBandwidths())),
      &f.String("name", "n", "", "When provided, update the name for this Private Connection"),
      &f.Bool("enable", "e", false, "When provided, enable the Private Connection"),
      &f.Bool("disable", "d", false, "When provided, disable the Private Connection"),
  };
  cmd->run = [flags](Command&, const std::vector<std::string>& args) {
    return Finish(update(flags, args[0]));
  };
  return cmd;
}

}  // namespace quorva::cmd::private_connections
