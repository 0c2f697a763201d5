#pragma once
// The option builders and checks that instance creation and cloning share. Each builder adds one
// local flag to the command given and returns it; each check reads the flags it is given and
// returns its problem text (empty: none) for the command to gather, and never ends the process.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/software_licenses.h"
#include "models/v_vm_instance_add_network.h"
#include "platform/cli/command.h"
#include "platform/values/own_text.h"

namespace quorva::cmd::instances {

platform::cli::Flag& flagCores(platform::cli::Command& cmd);
platform::cli::Flag& flagProcType(platform::cli::Command& cmd);
platform::cli::Flag& flagMemory(platform::cli::Command& cmd);
platform::cli::Flag& flagKeypair(platform::cli::Command& cmd);
platform::cli::Flag& flagVolume(platform::cli::Command& cmd);
platform::cli::Flag& flagNetwork(platform::cli::Command& cmd);
platform::cli::Flag& flagLicenses(platform::cli::Command& cmd);
platform::cli::Flag& flagDwsUsers(platform::cli::Command& cmd);

// --keypair checked against the account's keys: the key name (empty on a problem or when none is
// given) and the problem text.
std::pair<std::string, platform::values::OwnText> validateKeypair(const platform::cli::Flag& keypair);

// The network part of a --network value "network[:ip]": the text before the first colon.
std::string networkOf(std::string_view value);
// One network element per --network value: the network part, and the address that stands between
// the first and a second colon (none without a colon).
std::vector<models::VVMInstanceAddNetwork> buildNetworks(const std::vector<std::string>& values);

// One network element per --network value "network[:ip]" (the address is what stands between the
// first and a second colon); the first value whose network cannot be read gives no list and its
// problem text, and later values are not tested.
std::pair<std::vector<models::VVMInstanceAddNetwork>, platform::values::OwnText> validateNetworks(
    const platform::cli::Flag& network, const std::string& cloudID);

// The licence record of --license (words matched without regard to case; unknown words ignored;
// switches not named stay unset; the TarsiDWS users from --dwsUsers) and the values given.
std::pair<models::SoftwareLicenses, std::vector<std::string>> validateLicenses(
    const platform::cli::Flag& license, const platform::cli::Flag& dwsUsers);

// The pre-run step of create, clone and update: a "TarsiDWS" licence (any case) in --license makes
// --dwsUsers required.
void maybeRequireDWSUsers(const platform::cli::Flag& license, platform::cli::Flag& dwsUsers);

}  // namespace quorva::cmd::instances
