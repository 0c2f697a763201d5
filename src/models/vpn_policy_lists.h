#pragma once
// The value lists of the service's VPN policy payloads (IKE and IPsec policies, dead-peer
// detection, VPN connections). The client sends and reads none of these payloads; the lists are
// kept as data, grouped by the payload that each belongs to. The authentication algorithms of the
// two policy kinds are the enumeration types IKEPolicyAuthentication and IPSECPolicyAuthentication
// of api/quorva.yaml.

#include <array>
#include <cstdint>
#include <string_view>

namespace models {

namespace dead_peer_detection {
inline constexpr std::array<std::string_view, 1> kActionValues = {"restart"};
}  // namespace dead_peer_detection

// The lists that IKEPolicy, IKEPolicyCreate and IKEPolicyUpdate each hold.
struct IKEPolicyLists {
  static constexpr std::array<std::int64_t, 7> kDhGroupValues = {1, 2, 5, 14, 19, 20, 24};
  static constexpr std::array<std::string_view, 7> kEncryptionValues = {
      "3des-cbc", "aes-128-cbc", "aes-128-gcm", "aes-192-cbc", "aes-256-cbc", "aes-256-gcm", "des-cbc"};
  static constexpr std::array<std::int64_t, 2> kVersionValues = {1, 2};
};
namespace i_k_e_policy {
using Lists = IKEPolicyLists;
}
namespace i_k_e_policy_create {
using Lists = IKEPolicyLists;
}
namespace i_k_e_policy_update {
using Lists = IKEPolicyLists;
}

// The lists that IPSecPolicy, IPSecPolicyCreate and IPSecPolicyUpdate each hold. Unlike IKE, the
// encryption list has aes-192-gcm.
struct IPSecPolicyLists {
  static constexpr std::array<std::int64_t, 7> kDhGroupValues = {1, 2, 5, 14, 19, 20, 24};
  static constexpr std::array<std::string_view, 8> kEncryptionValues = {
      "3des-cbc",    "aes-128-cbc", "aes-128-gcm", "aes-192-cbc",
      "aes-192-gcm", "aes-256-cbc", "aes-256-gcm", "des-cbc"};
};
namespace ip_sec_policy {
using Lists = IPSecPolicyLists;
}
namespace ip_sec_policy_create {
using Lists = IPSecPolicyLists;
}
namespace ip_sec_policy_update {
using Lists = IPSecPolicyLists;
}

namespace v_p_n_connection {
inline constexpr std::array<std::string_view, 2> kModeValues = {"policy", "route"};
inline constexpr std::array<std::string_view, 3> kStatusValues = {"active", "warning", "disabled"};
}  // namespace v_p_n_connection

namespace v_p_n_connection_create {
inline constexpr std::array<std::string_view, 2> kModeValues = {"policy", "route"};
}  // namespace v_p_n_connection_create

}  // namespace models
