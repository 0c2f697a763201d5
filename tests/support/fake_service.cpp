/*
 * Runs a catch-all HTTP or HTTPS server on a loopback port the system picks, serving canned
 * answers in the test process. Tests register answers with On, OnAnyPath and OnSequence while the
 * server runs; one handler for all methods records each request and then picks the answer, both
 * under one mutex. Requests, LastRequest and Connections read that record, and Clear empties it
 * without touching the answers.
 */
#include "fake_service.h"

#include <httplib.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <set>
#include <stdexcept>
#include <thread>

namespace quorva::testing {

namespace {
// Compares two names byte by byte, ignoring ASCII case, as header names are compared.
bool EqualFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}
}  // namespace

// Searches the headers in the order they were recorded, so a repeated header yields its first
// value.
const std::string* RecordedRequest::Header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (EqualFold(k, name)) return &v;
  }
  return nullptr;
}

namespace {
std::string TestData(const char* name) {
  return (std::filesystem::path(QUORVA_TESTDATA) / name).string();
}
}  // namespace

std::string FakeService::CertificateFile() {
  return TestData("localhost.pem");
}

// owned holds either kind of server and server is bound to it; owned is declared first, so it
// exists when the reference is made, and the rest of the code needs no mode check.
struct FakeService::Impl {
  std::unique_ptr<httplib::Server> owned;
  httplib::Server& server;
  explicit Impl(FakeService::Mode mode)
      : owned(mode == FakeService::Mode::kTls
                  ? std::make_unique<httplib::SSLServer>(TestData("localhost.pem").c_str(),
                                                         TestData("localhost.key").c_str())
                  : std::make_unique<httplib::Server>()),
        server(*owned) {}
  std::thread thread;
  mutable std::mutex mu;
  std::map<std::pair<std::string, std::string>, CannedAnswer> answers;
  std::map<std::pair<std::string, std::string>, std::deque<CannedAnswer>> sequences;
  std::map<std::string, CannedAnswer> fallbacks;  // by method
  std::vector<RecordedRequest> requests;
};

FakeService::FakeService(Mode mode) : impl_(std::make_unique<Impl>(mode)) {
  ClearProxyEnvironment();
  // Catch-all handlers (not the pre-routing hook, which runs before the body is read).
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    RecordedRequest rec;
    rec.method = req.method;
    rec.target = req.target;
    // The target splits at its first "?": "/a?b=1" gives path "/a" and query "b=1".
    auto q = req.target.find('?');
    rec.path = req.target.substr(0, q);
    rec.query = q == std::string::npos ? "" : req.target.substr(q + 1);
    for (const auto& [k, v] : req.headers) {
      // The library stores connection addresses among the headers; they are skipped so the record
      // holds only what the client sent.
      if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT") continue;
      rec.headers.emplace_back(k, v);
    }
    rec.body = req.body;
    // The client's port identifies its connection, which Connections counts.
    rec.remotePort = req.remote_port;
    // With no registration the answer is 404, and its empty content type means no body is set.
    CannedAnswer answer{404, "", ""};
    {
      std::lock_guard lock(impl_->mu);
      impl_->requests.push_back(rec);
      // Precedence rises in this order: method fallback, exact answer, sequence. With OnSequence
      // giving 500 then 200, the first request gets 500 and every later one 200.
      if (auto fb = impl_->fallbacks.find(rec.method); fb != impl_->fallbacks.end()) answer = fb->second;
      auto it = impl_->answers.find({rec.method, rec.path});
      if (it != impl_->answers.end()) answer = it->second;
      if (auto seq = impl_->sequences.find({rec.method, rec.path}); seq != impl_->sequences.end()) {
        answer = seq->second.front();
        // The last answer stays in the deque, so it keeps answering.
        if (seq->second.size() > 1) seq->second.pop_front();
      }
    }
    // The delay is slept after the lock is released, so other requests are recorded and answered
    // meanwhile.
    if (answer.delay.count() > 0) std::this_thread::sleep_for(answer.delay);
    res.status = answer.status;
    for (const auto& [k, v] : answer.headers) res.set_header(k, v);
    if (!answer.body.empty() || !answer.contentType.empty()) {
      res.set_content(answer.body, answer.contentType.empty() ? "" : answer.contentType.c_str());
      // set_content always sets a Content-Type header, so it is erased when the answer asks for
      // none.
      if (answer.contentType.empty()) res.headers.erase("Content-Type");
    }
  };
  // Each method gets the ".*" pattern, so every path reaches the handler.
  impl_->server.Get(".*", handler);  // HEAD too
  impl_->server.Post(".*", handler);
  impl_->server.Put(".*", handler);
  impl_->server.Patch(".*", handler);
  impl_->server.Delete(".*", handler);
  impl_->server.Options(".*", handler);
  // A connection serves any number of requests, as the real service's does (the library's default
  // closes it after five), so that tests and benchmarks see whether the client reuses it.
  impl_->server.set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
  // Headers and body leave at once: with Nagle's algorithm each answer on a reused connection would
  // wait for the client's delayed acknowledgement (some 40 ms).
  impl_->server.set_tcp_nodelay(true);
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the fake service cannot listen on 127.0.0.1");
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Stop ends listen_after_bind so that the thread can be joined.
FakeService::~FakeService() {
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string FakeService::HostPort() const {
  return "127.0.0.1:" + std::to_string(port_);
}

void FakeService::On(const std::string& method, const std::string& path, CannedAnswer answer) {
  std::lock_guard lock(impl_->mu);
  impl_->answers[{method, path}] = std::move(answer);
}

void FakeService::OnAnyPath(const std::string& method, CannedAnswer answer) {
  std::lock_guard lock(impl_->mu);
  impl_->fallbacks[method] = std::move(answer);
}

// An empty list is ignored and leaves any earlier sequence for that method and path in place.
void FakeService::OnSequence(const std::string& method, const std::string& path,
                             std::vector<CannedAnswer> answers) {
  std::lock_guard lock(impl_->mu);
  if (answers.empty()) return;
  impl_->sequences[{method, path}] = std::deque<CannedAnswer>(answers.begin(), answers.end());
}

std::vector<RecordedRequest> FakeService::Requests() const {
  std::lock_guard lock(impl_->mu);
  return impl_->requests;
}

RecordedRequest FakeService::LastRequest() const {
  std::lock_guard lock(impl_->mu);
  // With no requests it returns an empty record rather than failing.
  return impl_->requests.empty() ? RecordedRequest{} : impl_->requests.back();
}

// Counts the distinct client ports among the recorded requests: three requests on one reused
// connection count as one.
std::size_t FakeService::Connections() const {
  std::lock_guard lock(impl_->mu);
  std::set<int> ports;
  for (const auto& r : impl_->requests) ports.insert(r.remotePort);
  return ports.size();
}

// Only the record of requests is emptied; registered answers and sequences stay.
void FakeService::Clear() {
  std::lock_guard lock(impl_->mu);
  impl_->requests.clear();
}

// Unsets both lower- and upper-case spellings, since clients may read either.
void ClearProxyEnvironment() {
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                           "no_proxy", "NO_PROXY"}) {
    unsetenv(name);
  }
}

}  // namespace quorva::testing
