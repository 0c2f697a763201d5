#pragma once
// The reads of a listing's items, side by side: at most platform::http::kReadsInFlight at once over
// the shared connections, with what comes back and the log entries of each read kept in item order
// (each read's entries written together, as soon as every read before it is done).

#include <concepts>
#include <cstddef>
#include <expected>
#include <optional>
#include <utility>
#include <vector>

#include "platform/http/bounded_each.h"
#include "quorva/errors/error.h"
#include "quorva/logging/held.h"

namespace quorva::client {

// read(i) for every i below count; the results in item order.
template <class R, class Read>
std::vector<R> ReadEachInOrder(std::size_t count, Read&& read) {
  std::vector<std::optional<R>> results(count);
  std::vector<std::vector<logging::HeldEntry>> entries(count);
  std::vector<R> out;
  out.reserve(count);
  platform::http::BoundedEach(
      count, platform::http::kReadsInFlight,
      [&](std::size_t i) {
        // The entries go back to the log as they are written once the read ends, however it ends.
        struct Hold {
          explicit Hold(std::vector<logging::HeldEntry>* to) { logging::HoldOnThisThread(to); }
          ~Hold() { logging::HoldOnThisThread(nullptr); }
        } hold(&entries[i]);
        results[i].emplace(read(i));
      },
      [&](std::size_t i) {
        logging::WriteHeld(std::move(entries[i]));
        out.push_back(std::move(*results[i]));
        results[i].reset();
      });
  return out;
}

// read(i), giving std::expected<T, Error>, for every i below count: the values read go to values and
// the failures to errors, each in item order.
template <class T, class Read>
void ReadEach(std::size_t count, Read&& read, std::vector<T>& values, std::vector<Error>& errors) {
  for (auto& r : ReadEachInOrder<std::expected<T, Error>>(count, std::forward<Read>(read))) {
    if (r) {
      values.push_back(std::move(*r));
    } else {
      errors.push_back(std::move(r.error()));
    }
  }
}

// ReadEach over one bearer token: tokenRule() is taken once and every read(i, token) is given it.
// Without a token its failure is the whole answer and nothing is sent.
template <class T, std::invocable TokenRule, class Read>
void ReadEachWithToken(TokenRule&& tokenRule, std::size_t count, Read&& read, std::vector<T>& values,
                       std::vector<Error>& errors) {
  auto token = tokenRule();
  if (!token) {
    errors.push_back(std::move(token.error()));
    return;
  }
  ReadEach(
      count, [&](std::size_t i) { return read(i, *token); }, values, errors);
}

}  // namespace quorva::client
