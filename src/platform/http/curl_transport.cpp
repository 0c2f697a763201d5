#include "platform/http/curl_transport.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/http/body_buffer.h"
#include "platform/http/curl_api.h"
#include "platform/http/curl_multi.h"
#include "platform/http/proxy.h"

namespace platform::http {

namespace {

struct Exchange {
  Response response;
  BodyBuffer body;
  bool statusSeen = false;    // a status line came
  bool headersEnded = false;  // the blank line that ends the last header block came
  bool tooLarge = false;
  bool outOfMemory = false;
  const Context* context = nullptr;
  bool cancelled = false;
  bool contextExpired = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t n, void* user) {
  auto* ex = static_cast<Exchange*>(user);
  std::size_t len = size * n;
  if (ex->body.size() + len > CurlTransport::kMaxBody) {
    ex->tooLarge = true;
    return 0;
  }
  bool kept = false;
  try {
    kept = ex->body.Append({data, len});
  } catch (const std::bad_alloc&) {
  }
  if (!kept) {
    ex->outOfMemory = true;
    return 0;
  }
  return len;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

std::size_t TakeHeaderLine(Exchange* ex, std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // A new status line (after a proxy's CONNECT answer or an interim 1xx): start afresh.
    ex->response.headers = Headers();
    ex->statusSeen = true;
    ex->headersEnded = false;
    return line.size();
  }
  if (line == "\r\n" || line == "\n") {
    ex->headersEnded = true;
    return line.size();
  }
  auto colon = line.find(':');
  if (colon != std::string_view::npos) {
    const std::string_view name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
    ex->response.headers.Add(name, value);
    // A large answer lands in one allocation instead of a chain of copies while it doubles; the
    // announced length is only a hint, and never more than the cap is set aside.
    if (EqualFoldAscii(name, "Content-Length")) {
      std::size_t length = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
      if (ec == std::errc() && end == value.data() + value.size()) {
        ex->body.Reserve(std::min(length, CurlTransport::kMaxBody));
      }
    }
  }
  return line.size();
}

// libcurl is C: nothing may be thrown through it. A header that finds no memory ends the transfer.
std::size_t OnHeader(char* data, std::size_t size, std::size_t n, void* user) {
  auto* ex = static_cast<Exchange*>(user);
  try {
    return TakeHeaderLine(ex, std::string_view(data, size * n));
  } catch (const std::bad_alloc&) {
    ex->outOfMemory = true;
    return 0;
  }
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* ex = static_cast<Exchange*>(user);
  if (!ex->context) return 0;
  if (ex->context->Cancelled()) {
    ex->cancelled = true;
    return 1;
  }
  if (ex->context->Expired()) {
    ex->contextExpired = true;
    return 1;
  }
  return 0;
}

// libcurl refuses a header line longer than it keeps (as "out of memory", or in later versions as
// "too large", a code that the headers built against may not name yet) and a header block longer
// than it allows in all, 300 KiB (as a receive failure, its count of the block's bytes then past
// that limit): either is the answer's fault, neither the machine's nor a closed connection's.
constexpr CURLcode kCurlTooLarge = static_cast<CURLcode>(100);
constexpr long kCurlHeaderBlockLimit = 300 * 1024;

bool HeadersRefusedForSize(const Exchange& ex, CURLcode rc, long headerBytes) {
  if (ex.headersEnded || ex.outOfMemory) return false;
  return rc == CURLE_OUT_OF_MEMORY || rc == kCurlTooLarge ||
         (rc == CURLE_RECV_ERROR && headerBytes > kCurlHeaderBlockLimit);
}

const char* EnvOrNull(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

}  // namespace

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() {
  multi_.reset();
  for (void* h : idle_) api_->easy_cleanup(static_cast<CURL*>(h));
}

void* CurlTransport::TakeHandle() {
  std::lock_guard lock(mu_);
  if (idle_.empty()) return api_->easy_init();
  void* h = idle_.back();
  idle_.pop_back();
  return h;
}

void CurlTransport::GiveBack(void* handle) noexcept {
  std::lock_guard lock(mu_);
  try {
    idle_.push_back(handle);
  } catch (const std::bad_alloc&) {
    api_->easy_cleanup(static_cast<CURL*>(handle));  // no room to keep it
  }
}

Result CurlTransport::RoundTrip(Request& req) {
  auto fail = [&](Error::Kind kind, std::string_view why) {
    return std::unexpected(Error{kind, fmt::format("{} \"{}\": {}", req.method, req.url, why)});
  };
  {
    std::lock_guard lock(mu_);
    if (!api_) {
      std::string why;
      api_ = curl::Load(why);
      if (!api_) return fail(Error::Kind::kTransport, why);
      multi_ = std::make_unique<CurlMulti>(*api_);
    }
  }
  CURL* h = static_cast<CURL*>(TakeHandle());
  if (!h) return fail(Error::Kind::kTransport, "cannot start the HTTP client");
  struct Return {
    CurlTransport* self;
    CURL* h;
    ~Return() { self->GiveBack(h); }
  } giveBack{this, h};
  api_->easy_reset(h);

  Exchange ex;
  ex.context = req.context.get();
  char errbuf[CURL_ERROR_SIZE] = {0};

  api_->easy_setopt(h, CURLOPT_URL, req.url.c_str());
  api_->easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);
  api_->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  api_->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  api_->easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  api_->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  api_->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (const char* file = EnvOrNull("SSL_CERT_FILE")) api_->easy_setopt(h, CURLOPT_CAINFO, file);
  if (const char* dir = EnvOrNull("SSL_CERT_DIR")) api_->easy_setopt(h, CURLOPT_CAPATH, dir);
  // The proxy is always set here, so that libcurl consults none of the variables on its own.
  const ProxySettings proxy = ProxyFor(req.url, EnvOrNull);
  api_->easy_setopt(h, CURLOPT_PROXY, proxy.proxy.c_str());
  api_->easy_setopt(h, CURLOPT_NOPROXY, proxy.noProxy.c_str());
  api_->easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
  api_->easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
  api_->easy_setopt(h, CURLOPT_WRITEDATA, &ex);
  api_->easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
  api_->easy_setopt(h, CURLOPT_HEADERDATA, &ex);

  // Time-outs: the request's own, and the context's deadline and cancellation.
  auto timeout = req.timeout;
  if (req.context && req.context->Deadline()) {
    auto left = std::chrono::duration_cast<Duration>(*req.context->Deadline() - Context::Clock::now());
    if (left.count() < 1) left = Duration(1);
    if (timeout.count() == 0 || left < timeout) timeout = left;
  }
  if (timeout.count() > 0) api_->easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  if (req.context) {
    api_->easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    api_->easy_setopt(h, CURLOPT_XFERINFODATA, &ex);
    api_->easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  }

  if (req.method == "HEAD") {
    api_->easy_setopt(h, CURLOPT_NOBODY, 1L);
  } else if (req.method == "GET" && !req.hasBody) {
    api_->easy_setopt(h, CURLOPT_HTTPGET, 1L);
  } else {
    // A change goes out on a connection of its own, closed after it. libcurl sends a request again,
    // unasked, when a reused connection closes before any byte of the answer: harmless for a read,
    // but a change the service may already have made would be made twice. On a new connection it
    // never does. Closing it keeps the idle connections that reads share from piling up.
    if (req.method != "GET") {
      api_->easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
      api_->easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
    }
    api_->easy_setopt(h, CURLOPT_CUSTOMREQUEST, req.method.c_str());
    if (req.hasBody || req.method == "POST" || req.method == "PUT" || req.method == "PATCH") {
      api_->easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
      api_->easy_setopt(h, CURLOPT_POSTFIELDS, req.body.c_str());
    }
  }

  curl_slist* list = nullptr;
  for (const auto& [name, value] : req.headers.All()) {
    // An empty value needs the "Name;" form, or libcurl would drop the header.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    list = api_->slist_append(list, line.c_str());
  }
  // No form-encoding default for bodies, and no waiting for "100 Continue".
  if (!req.headers.Get("Content-Type")) list = api_->slist_append(list, "Content-Type:");
  list = api_->slist_append(list, "Expect:");
  api_->easy_setopt(h, CURLOPT_HTTPHEADER, list);

  CURLcode rc = multi_->Perform(h);
  api_->slist_free_all(list);
  api_->easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
  api_->easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);

  // libcurl takes an answer cut off inside its header block for a whole one without a body, or
  // says that a body it announced is short.
  const bool cutInHeaders = ex.statusSeen && !ex.headersEnded;
  if (rc != CURLE_OK || cutInHeaders) {
    if (ex.tooLarge) return fail(Error::Kind::kTransport, "answer larger than 256 MiB");
    if (ex.outOfMemory) return fail(Error::Kind::kTransport, "no memory left for the answer");
    if (ex.cancelled) return fail(Error::Kind::kCancelled, "context canceled");
    if (ex.contextExpired || rc == CURLE_OPERATION_TIMEDOUT) {
      return fail(Error::Kind::kTimeout, "context deadline exceeded");
    }
    long headerBytes = 0;
    api_->easy_getinfo(h, CURLINFO_HEADER_SIZE, &headerBytes);
    if (HeadersRefusedForSize(ex, rc, headerBytes)) {
      return fail(Error::Kind::kTransport,
                  errbuf[0] ? fmt::format("the answer's headers were too large ({})", errbuf)
                            : std::string("the answer's headers were too large"));
    }
    // An answer cut off: libcurl saw the end of the connection (or nothing wrong at all). A header
    // block that libcurl itself refused keeps libcurl's reason.
    const bool closed =
        rc == CURLE_OK || rc == CURLE_GOT_NOTHING || rc == CURLE_PARTIAL_FILE || rc == CURLE_RECV_ERROR;
    if (cutInHeaders && closed)
      return fail(Error::Kind::kTransport, "the connection closed before the answer's headers ended");
    std::string why = errbuf[0] ? std::string(errbuf) : std::string(api_->easy_strerror(rc));
    return fail(Error::Kind::kTransport, why);
  }
  long status = 0;
  api_->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  ex.response.status = static_cast<int>(status);
  ex.response.body = ex.body.Take();
  return std::move(ex.response);
}

}  // namespace platform::http
