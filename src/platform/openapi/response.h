#pragma once
// Reading answers: the consumers chosen by media type, and the steps that every generated reader
// and result type shares.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http/client.h"
#include "platform/openapi/error.h"
#include "platform/payload/codec.h"

namespace platform::openapi {

class ClientResponse {
 public:
  // disposableBody: nothing reads the body after this response is read, so decoding may give its
  // memory back as it goes (the body's content is then lost).
  explicit ClientResponse(const http::Response& r, bool disposableBody = false)
      : r_(r), disposableBody_(disposableBody) {}
  int Code() const { return r_.status; }
  // The header's first value; empty when it is missing.
  std::string GetHeader(std::string_view name) const { return r_.headers.Get(name).value_or(""); }
  std::string_view Body() const { return r_.body; }
  const http::Response& Raw() const { return r_; }
  bool DisposableBody() const { return disposableBody_; }

 private:
  const http::Response& r_;
  bool disposableBody_;
};

// Decodes an answer's body into a payload.
class Consumer {
 public:
  using ReadFn = std::function<payload::ReadStatus(payload::JsonReader&)>;
  virtual ~Consumer() = default;
  // An empty body fails with payload::kEndOfInput. disposable: the body is not read again and its
  // memory may be given back while it is read.
  virtual payload::ReadStatus Consume(std::string_view body, const ReadFn& read, bool disposable) const = 0;
};

// JSON: the first value of the body (anything after it is left unread); numbers inside an
// Object keep their text.
class JSONConsumer final : public Consumer {
 public:
  payload::ReadStatus Consume(std::string_view body, const ReadFn& read, bool disposable) const override;
};

// Media types that are not JSON: no payload can be read from them.
class TextConsumer final : public Consumer {
 public:
  explicit TextConsumer(std::string mediaType) : mediaType_(std::move(mediaType)) {}
  payload::ReadStatus Consume(std::string_view body, const ReadFn& read, bool disposable) const override;

 private:
  std::string mediaType_;
};

using ReadOutcome = std::expected<std::shared_ptr<Result>, Error>;

class ResponseReader {
 public:
  virtual ~ResponseReader() = default;
  virtual ReadOutcome ReadResponse(const ClientResponse& response, const Consumer& consumer) = 0;
};

// Decodes the body into target; an empty body is no failure and leaves target as it was.
template <class T>
payload::ReadStatus ReadPayload(const ClientResponse& response, const Consumer& consumer, T& target) {
  payload::ReadStatus st = consumer.Consume(
      response.Body(), [&target](payload::JsonReader& r) { return payload::Read(r, target, "payload"); },
      response.DisposableBody());
  if (!st && st.error().text == payload::kEndOfInput) return {};
  return st;
}

// Copies a documented response header into its field, only when present and non-empty.
inline void ReadHeader(const ClientResponse& response, std::string_view name, std::string& field) {
  if (std::string v = response.GetHeader(name); !v.empty()) field = std::move(v);
}

// Reads a documented status into its result type: a read error is the error; a 2xx result is
// the result; any other result is the error.
template <class R, class... Args>
ReadOutcome ReadResult(const ClientResponse& response, const Consumer& consumer, Args&&... args) {
  auto result = std::make_shared<R>(std::forward<Args>(args)...);
  if (payload::ReadStatus st = result->readResponse(response, consumer); !st) {
    return std::unexpected(Error(std::move(st.error().text)));
  }
  if (result->IsSuccess()) return result;
  return std::unexpected(Error(std::shared_ptr<const ErrorValue>(std::move(result))));
}

// Reads any other status of an operation with a default answer into its default result.
template <class D>
ReadOutcome ReadDefault(const ClientResponse& response, const Consumer& consumer) {
  return ReadResult<D>(response, consumer, response.Code());
}

// Any other status of an operation without a default answer: the generic API error, named
// "[METHOD path] operationID", over the raw response.
inline ReadOutcome UnexpectedStatus(std::string operationName, const ClientResponse& response) {
  return std::unexpected(
      Error(std::make_shared<APIError>(std::move(operationName), nullptr, response.Code())));
}

// ---- result texts ----

// "[METHOD path][code] name payload-JSON": the payload as compact JSON with <, > and & escaped;
// an absent one prints null, one that cannot be written prints nothing.
template <class P>
std::string ResultText(std::string_view method, std::string_view path, int code, std::string_view name,
                       const P& payload) {
  auto json = payload::Encode(payload);
  return "[" + std::string(method) + " " + std::string(path) + "][" + std::to_string(code) + "] " +
         std::string(name) + " " + (json ? *json : std::string());
}

// The same for a status without a payload.
std::string ResultText(std::string_view method, std::string_view path, int code, std::string_view name);

// "[METHOD path][code] operationID default payload-JSON".
template <class P>
std::string DefaultResultText(std::string_view method, std::string_view path, int code,
                              std::string_view operationID, const P& payload) {
  return ResultText(method, path, code, std::string(operationID) + " default", payload);
}

}  // namespace platform::openapi
