#include "quorva/auth/texts.h"

#include "quorva/msgs/localize.h"

namespace quorva::auth {

std::string GetFailedToRefreshToken(std::string_view err) {
  return msgs::Localize("FailedToRefreshToken", "Failed to refresh token: {{.Err}}",
                        {{"Err", msgs::OwnText{std::string(err)}}});
}

}  // namespace quorva::auth
