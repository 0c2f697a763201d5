#pragma once
// The one path from a service method to a generated client operation: take the token by the
// method's rule, submit, and turn the runtime's failure into this program's error once. Then one
// word says what an answer without a payload means, and WithoutNulls drops null list entries.
//
//   std::expected<models::Snapshot, Error> VantorIaasSnapshots::Describe(std::string_view cloudID,
//                                                                        std::string_view snapshotID) {
//     auto params = qs::NewQuorvaCloudinstancesSnapshotsGetParams()
//                       .WithCloudInstanceID(std::string(cloudID))
//                       .WithSnapshotID(std::string(snapshotID));
//     auto res = client::Call(client->QuorvaSnapshots, &qs::ClientService::QuorvaCloudinstancesSnapshotsGet,
//                             std::move(params), creds::MustBearerToken);
//     return client::OrEmpty(std::move(res));
//   }
//
// The token rule is a function of creds (this layer does not reach the store itself):
//   creds::ServiceBearerToken  its failure handed back as the bearer-token retrieval error;
//   creds::MustBearerToken     its failure ends the process with status 2;
//   creds::DebugBearerToken    the store's own failure handed back, the retrieval text at debug only.
// A method that takes the token once for many calls passes client::Taken(token).
//
// WhenCallFails changes only the failures of the submission, for the methods that name themselves
// around the service's explanation.
//
// What an answer without a payload gives:
//   OrEmpty     an empty record;
//   OrGotEmpty  the "got empty" error for the object type;
//   StatusOnly  nothing: only success counts, the answer is not read.

#include <concepts>
#include <expected>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/openapi/error.h"
#include "platform/openapi/request.h"
#include "platform/openapi/runtime.h"
#include "quorva/client/api_error.h"
#include "quorva/errors/error.h"
#include "quorva/msgs/texts_outcomes.h"

namespace quorva::client {

// A generated operation that takes a token: a member of its tag's client service.
template <class Service, class Result, class Params>
using Operation = std::expected<Result, platform::openapi::Error> (Service::*)(
    std::optional<Params>, const platform::openapi::AuthInfoWriter&,
    const std::vector<platform::openapi::ClientOption>&);

// A generated operation without a token.
template <class Service, class Result, class Params>
using OpenOperation = std::expected<Result, platform::openapi::Error> (Service::*)(
    std::optional<Params>, const std::vector<platform::openapi::ClientOption>&);

namespace detail {

template <class T>
inline constexpr bool kIsExpected = false;
template <class T, class E>
inline constexpr bool kIsExpected<std::expected<T, E>> = true;

template <class Result>
std::expected<Result, Error> Converted(std::expected<Result, platform::openapi::Error> res) {
  if (!res) return std::unexpected(ToError(std::move(res.error())));
  return std::move(*res);
}

}  // namespace detail

// op on service with params, authorised by the token that token() gives: an authoriser, or
// std::expected of one whose failure is handed back without sending anything.
template <class Service, class Result, class Params, std::invocable Token>
std::expected<Result, Error> Call(const std::shared_ptr<Service>& service,
                                  Operation<Service, Result, Params> op, std::type_identity_t<Params> params,
                                  Token&& token) {
  decltype(auto) authInfo = token();
  if constexpr (detail::kIsExpected<std::remove_cvref_t<decltype(authInfo)>>) {
    if (!authInfo) return std::unexpected(std::move(authInfo.error()));
    return detail::Converted(((*service).*op)(std::move(params), *authInfo, {}));
  } else {
    return detail::Converted(((*service).*op)(std::move(params), authInfo, {}));
  }
}

// op on service with params, for the operations that send no token.
template <class Service, class Result, class Params>
std::expected<Result, Error> Call(const std::shared_ptr<Service>& service,
                                  OpenOperation<Service, Result, Params> op,
                                  std::type_identity_t<Params> params = {}) {
  return detail::Converted(((*service).*op)(std::move(params), {}));
}

// The result, its error put through wrap when the submission failed (the service's answer or the
// transport); a token failure or a missing-payload error passes unchanged.
template <class T, class Wrap>
std::expected<T, Error> WhenCallFails(std::expected<T, Error> res, Wrap&& wrap) {
  if (!res && res.error().template As<APIFailure>()) return std::unexpected(wrap(std::move(res.error())));
  return res;
}

// The token rule of a method that took its token once for many calls.
inline auto Taken(const platform::openapi::AuthInfoWriter& authInfo) {
  return [&authInfo]() -> const platform::openapi::AuthInfoWriter& { return authInfo; };
}

// The payload type of a generated success result.
template <class R>
using PayloadOf = typename decltype(R::Payload)::value_type;

// The answer's payload (moved out of the answer, which is the caller's alone); an empty record when
// it came without one.
template <class R>
std::expected<PayloadOf<R>, Error> OrEmpty(std::expected<std::shared_ptr<R>, Error> res) {
  if (!res) return std::unexpected(std::move(res.error()));
  if (!*res || !(*res)->Payload) return PayloadOf<R>{};
  return std::move(*(*res)->Payload);
}

// The answer's payload (moved out of it, as OrEmpty does); the "got empty" error for objType when
// it came without one.
template <class R>
std::expected<PayloadOf<R>, Error> OrGotEmpty(std::expected<std::shared_ptr<R>, Error> res,
                                              std::string_view objType) {
  if (!res) return std::unexpected(std::move(res.error()));
  if (!*res || !(*res)->Payload) return std::unexpected(Error(msgs::GetGotEmpty(objType)));
  return std::move(*(*res)->Payload);
}

// Success or the call's error; the answer is not read.
template <class R>
std::expected<void, Error> StatusOnly(const std::expected<R, Error>& res) {
  if (!res) return std::unexpected(res.error());
  return {};
}

// The entries of a listed payload that are not null; none when the list is absent.
template <class T>
std::vector<T> WithoutNulls(std::optional<std::vector<std::optional<T>>> list) {
  std::vector<T> out;
  if (!list) return out;
  out.reserve(list->size());
  for (auto& entry : *list) {
    if (entry) out.push_back(std::move(*entry));
  }
  return out;
}

}  // namespace quorva::client
