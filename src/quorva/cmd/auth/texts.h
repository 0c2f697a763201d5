#pragma once
// Catalog texts of the sign-in commands.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::cmd::auth {

std::string GetValidConfiguration(std::string_view user, std::string_view mail);
std::string GetLoginInitFailed(const msgs::ErrArg& err);
std::string GetLoginStepsDescription(std::string_view delay, std::string_view url, std::string_view code,
                                     std::string_view interval);
std::string GetLoginTimeout();
std::string GetUnableToUpdateAccessToken(const msgs::ErrArg& err);
std::string GetUnableToStore(std::string_view data, const msgs::ErrArg& err);
std::string GetLoginSuccessful();
std::string GetNoBillingAccount();
std::string GetSeveralBillingAccounts();
std::string GetUnableToDisplayConfig(const msgs::ErrArg& err);
std::string GetSuccessfullyLogged();

}  // namespace quorva::cmd::auth
