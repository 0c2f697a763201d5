#pragma once
// One libcurl multi handle that runs the transfers of every thread side by side: its connection
// cache is shared by all of them (and HTTP/2 streams share a connection where the server offers
// it). No thread of its own drives the handle: one of the callers waiting for a transfer does, in
// turn, so a request needs no thread beyond the caller's.

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform::http {

namespace curl {
struct Api;
}  // namespace curl

class CurlMulti {
 public:
  explicit CurlMulti(const curl::Api& api);
  // No transfer may still be running.
  ~CurlMulti();
  CurlMulti(const CurlMulti&) = delete;
  CurlMulti& operator=(const CurlMulti&) = delete;

  // Runs the prepared transfer to its end and gives its result, as easy_perform would. Callable
  // from any number of threads at once.
  CURLcode Perform(CURL* easy);

 private:
  struct Transfer {
    CURL* easy = nullptr;
    CURLcode result = CURLE_OK;
    bool done = false;
  };

  // Adds the transfers handed over; by the driving caller, with mu_ held.
  void AddIncoming();
  // Hands the transfers that finished back to their callers; by the driving caller, without mu_.
  void Collect();

  const curl::Api& api_;
  CURLM* multi_ = nullptr;
  std::mutex mu_;
  std::condition_variable finished_;
  std::vector<Transfer*> incoming_;  // handed over, not yet added
  bool driving_ = false;             // a caller drives the handle
};

}  // namespace platform::http
