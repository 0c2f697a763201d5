#pragma once
// The option builders and checks that instance creation and cloning share. Each builder adds one
// local flag to the command given; each check returns its problem text (empty: none) for the
// command to gather, and never ends the process.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/software_licenses.h"
#include "models/v_vm_instance_add_network.h"
#include "platform/cli/command.h"

namespace quorva::cmd::instances {

void flagCores(platform::cli::Command& cmd);
void flagProcType(platform::cli::Command& cmd);
void flagMemory(platform::cli::Command& cmd);
void flagKeypair(platform::cli::Command& cmd);
void flagVolume(platform::cli::Command& cmd);
void flagNetwork(platform::cli::Command& cmd);
void flagLicenses(platform::cli::Command& cmd);
void flagDwsUsers(platform::cli::Command& cmd);

// --keypair checked against the account's keys: the key name (empty on a problem or when none is
// given) and the problem text.
std::pair<std::string, std::string> validateKeypair(platform::cli::Command& cmd);

// The network part of a --network value "network[:ip]": the text before the first colon.
std::string networkOf(std::string_view value);
// One network element per --network value: the network part, and the address that stands between
// the first and a second colon (none without a colon).
std::vector<models::VVMInstanceAddNetwork> buildNetworks(const std::vector<std::string>& values);

// One network element per --network value "network[:ip]" (the address is what stands between the
// first and a second colon); the first value whose network cannot be read gives no list and its
// problem text, and later values are not tested.
std::pair<std::vector<models::VVMInstanceAddNetwork>, std::string> validateNetworks(
    platform::cli::Command& cmd, const std::string& cloudID);

// The licence record of --license (words matched without regard to case; unknown words ignored;
// switches not named stay unset) and the values given.
std::pair<models::SoftwareLicenses, std::vector<std::string>> validateLicenses(platform::cli::Command& cmd);

// The pre-run step of create and clone: a "TarsiDWS" licence (any case) makes --dwsUsers required.
void maybeRequireDWSUsers(platform::cli::Command& cmd, const std::vector<std::string>& args);

}  // namespace quorva::cmd::instances
