#pragma once
// One libcurl multi handle that runs the transfers of every thread side by side: its connection
// cache is shared by all of them (and HTTP/2 streams share a connection where the server offers
// it). A thread of its own drives the handle; a caller hands an easy handle over and waits for it.

#include <curl/curl.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::http {

namespace curl {
struct Api;
}  // namespace curl

class CurlMulti {
 public:
  explicit CurlMulti(const curl::Api& api);
  // Stops the driving thread; no transfer may still be running.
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

  void Drive();
  // Hands the transfers that finished back to their callers; on the driving thread only.
  void Collect();

  const curl::Api& api_;
  CURLM* multi_ = nullptr;
  std::mutex mu_;
  std::condition_variable finished_;
  std::vector<Transfer*> incoming_;     // handed over, not yet added
  std::map<CURL*, Transfer*> running_;  // driving thread only
  bool stop_ = false;
  std::thread driver_;  // started by the first transfer
};

}  // namespace platform::http
