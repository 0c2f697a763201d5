/*
 * Declares the sign-in texts built in texts.cpp; each returns a localized text whose named
 * placeholders are filled from its text arguments and its ErrArg.
 */
#pragma once
// Catalog texts of the sign-in commands.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::cmd::auth {

msgs::OwnText GetValidConfiguration(std::string_view user, std::string_view mail);
msgs::OwnText GetLoginInitFailed(const msgs::ErrArg& err);
// Delay and interval are texts, not numbers, so the caller decides how they read.
msgs::OwnText GetLoginStepsDescription(std::string_view delay, std::string_view url, std::string_view code,
                                       std::string_view interval);
msgs::OwnText GetLoginTimeout();
msgs::OwnText GetUnableToUpdateAccessToken(const msgs::ErrArg& err);
msgs::OwnText GetUnableToStore(std::string_view data, const msgs::ErrArg& err);
msgs::OwnText GetLoginSuccessful();
msgs::OwnText GetNoBillingAccount();
msgs::OwnText GetSeveralBillingAccounts();
msgs::OwnText GetUnableToDisplayConfig(const msgs::ErrArg& err);
msgs::OwnText GetSuccessfullyLogged();

}  // namespace quorva::cmd::auth
