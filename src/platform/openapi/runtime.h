#pragma once
// Submitting operations: the operation description that generated clients fill in, and the
// runtime that turns it into an HTTP request over the transport and hands the answer to the
// operation's reader.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/client.h"
#include "platform/http/context.h"
#include "platform/openapi/request.h"
#include "platform/openapi/response.h"

namespace platform::openapi {

// What writes a parameters record into a request.
class RequestWriter {
 public:
  virtual ~RequestWriter() = default;
  virtual Status WriteToRequest(ClientRequest& request, const Formats& formats) const = 0;
};

struct ClientOperation {
  std::string ID;
  std::string Method;
  std::string PathPattern;                      // with its {name} placeholders
  std::vector<std::string> ProducesMediaTypes;  // accepted answers
  std::vector<std::string> ConsumesMediaTypes;  // the body's media type
  std::vector<std::string> Schemes;
  const RequestWriter* Params = nullptr;
  ResponseReader* Reader = nullptr;
  AuthInfoWriter AuthInfo;                       // none: no authorisation is added
  std::shared_ptr<const http::Context> Context;  // none: the request time-out bounds the exchange
  std::shared_ptr<const http::Client> Client;    // none: the transport's own
};

// Something operations are submitted through.
class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  virtual ReadOutcome Submit(ClientOperation& operation) = 0;
};

// Adjusts an operation description before it is submitted.
using ClientOption = std::function<void(ClientOperation&)>;

class Runtime final : public ClientTransport {
 public:
  // basePath gets a leading "/" when it lacks one (an empty one becomes "/").
  Runtime(std::string host, std::string basePath, std::vector<std::string> schemes,
          std::shared_ptr<const http::Client> client);

  ReadOutcome Submit(ClientOperation& operation) override;

  // The scheme of a request: "https" when the runtime's list holds it, else its first entry;
  // the operation's list counts only when the runtime has none, and "http" when neither has.
  std::string PickScheme(const std::vector<std::string>& operationSchemes) const;

  const std::string& Host() const { return host_; }
  const std::string& BasePath() const { return basePath_; }
  const std::vector<std::string>& Schemes() const { return schemes_; }

  // Registers a consumer for a media type (lower case, without parameters).
  void SetConsumer(std::string mediaType, std::shared_ptr<const Consumer> consumer);

 private:
  std::string host_;
  std::string basePath_;
  std::vector<std::string> schemes_;
  std::shared_ptr<const http::Client> client_;
  std::map<std::string, std::shared_ptr<const Consumer>, std::less<>> consumers_;
};

// The path of a request: the base path joined with the pattern (a doubled slash where they meet
// is cleaned), each placeholder replaced by its value escaped as one path segment.
std::string BuildPath(std::string_view basePath, std::string_view pattern,
                      const std::map<std::string, std::string, std::less<>>& params);
// A path segment with everything but unreserved characters and $&+:=@ percent-encoded.
std::string EscapePathSegment(std::string_view s);
// The query: keys in order, values URL-encoded (a blank as "+", "+" as %2B).
std::string EncodeQuery(const std::map<std::string, std::vector<std::string>>& query);
// The media type of a Content-Type value, lower case; the error reads like "mime: ...".
std::expected<std::string, std::string> ParseMediaType(std::string_view value);

}  // namespace platform::openapi
