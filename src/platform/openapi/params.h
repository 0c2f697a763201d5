#pragma once
// What every parameters record holds after its own parameters: the request time-out, the
// cancellation context and the HTTP client of the call, each with its With and Set methods.

#include <memory>

#include "platform/http/client.h"
#include "platform/http/context.h"
#include "platform/openapi/request.h"
#include "platform/openapi/runtime.h"

namespace platform::openapi {

template <class Derived>
class Params : public RequestWriter {
 public:
  Duration timeout = kDefaultTimeout;
  std::shared_ptr<const http::Context> Context;
  std::shared_ptr<const http::Client> HTTPClient;

  Derived& WithTimeout(Duration d) {
    SetTimeout(d);
    return self();
  }
  void SetTimeout(Duration d) { timeout = d; }
  Derived& WithContext(std::shared_ptr<const http::Context> ctx) {
    SetContext(std::move(ctx));
    return self();
  }
  void SetContext(std::shared_ptr<const http::Context> ctx) { Context = std::move(ctx); }
  Derived& WithHTTPClient(std::shared_ptr<const http::Client> client) {
    SetHTTPClient(std::move(client));
    return self();
  }
  void SetHTTPClient(std::shared_ptr<const http::Client> client) { HTTPClient = std::move(client); }

 protected:
  // Rebuilds the record from fresh, keeping the time-out, context and HTTP client.
  void ResetKeepingCall(Derived fresh) {
    fresh.timeout = timeout;
    fresh.Context = std::move(Context);
    fresh.HTTPClient = std::move(HTTPClient);
    self() = std::move(fresh);
  }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace platform::openapi
