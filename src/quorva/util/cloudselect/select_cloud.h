#pragma once
// The choice of the configured cloud instance among an account's cloud instances: the one the user
// named, the only one, or one picked from a numbered list.

#include <expected>
#include <string_view>
#include <vector>

#include "models/cloud_instance_reference.h"
#include "quorva/errors/error.h"

namespace quorva::util::cloudselect {

// Lists the account's cloud instances and stores the chosen one's ID as the configured cloud
// instance. requested names one by ID or name (IDs first in list order); empty asks the user when
// there are several. Every failure is written at error level before it is returned.
std::expected<void, Error> SelectCloudInstance(std::string_view accountID, std::string_view requested);

// The only reference, stored at once, or SelectCloudID.
std::expected<void, Error> promptForSelectCloudInstance(
    const std::vector<models::CloudInstanceReference>& refs);

// The user's pick from the numbered list of two or more references, stored. A wrong answer shows the
// error and the list again; the end of input ends the choice with an error.
std::expected<void, Error> SelectCloudID(const std::vector<models::CloudInstanceReference>& refs);

}  // namespace quorva::util::cloudselect
