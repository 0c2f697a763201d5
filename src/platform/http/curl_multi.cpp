#include "platform/http/curl_multi.h"

#include "platform/http/bounded_each.h"
#include "platform/http/curl_api.h"

namespace platform::http {

namespace {

// How long the driver waits at most when nothing happens; a new transfer wakes it.
constexpr int kPollMs = 1000;

}  // namespace

CurlMulti::CurlMulti(const curl::Api& api) : api_(api), multi_(api.multi_init()) {
  // Idle connections are kept for as many reads as may run at once (libcurl's own limit follows the
  // transfers running at the time, and would close some between two rounds of reads).
  if (multi_) api_.multi_setopt(multi_, CURLMOPT_MAXCONNECTS, static_cast<long>(kReadsInFlight));
}

CurlMulti::~CurlMulti() {
  if (multi_) api_.multi_cleanup(multi_);
}

CURLcode CurlMulti::Perform(CURL* easy) {
  if (!multi_) return CURLE_OUT_OF_MEMORY;
  Transfer transfer{easy};
  // The handle names its transfer: finding it again takes no allocation while the handle runs.
  api_.easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  std::unique_lock lock(mu_);
  incoming_.push_back(&transfer);  // may throw, before the transfer is anybody else's
  // The caller that drives now adds the transfer at its next round; wake it from its wait.
  if (driving_) api_.multi_wakeup(multi_);
  while (!transfer.done) {
    if (driving_) {
      finished_.wait(lock);
      continue;
    }
    // Nobody drives: this caller does, until its own transfer is done, then hands over.
    driving_ = true;
    while (!transfer.done) {
      AddIncoming();
      lock.unlock();
      int running = 0;
      api_.multi_perform(multi_, &running);
      Collect();
      lock.lock();
      if (transfer.done || !incoming_.empty()) continue;
      lock.unlock();
      api_.multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
      lock.lock();
    }
    driving_ = false;
    finished_.notify_all();  // one of those still waiting takes over
  }
  return transfer.result;
}

void CurlMulti::AddIncoming() {
  for (Transfer* t : incoming_) {
    if (CURLMcode rc = api_.multi_add_handle(multi_, t->easy); rc != CURLM_OK) {
      t->result = CURLE_FAILED_INIT;
      t->done = true;
      continue;
    }
  }
  incoming_.clear();
  finished_.notify_all();  // for transfers refused above
}

void CurlMulti::Collect() {
  int left = 0;
  while (CURLMsg* msg = api_.multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // The message is gone once its handle is removed: keep what it says first.
    CURL* easy = msg->easy_handle;
    const CURLcode result = msg->data.result;
    api_.multi_remove_handle(multi_, easy);
    void* named = nullptr;
    api_.easy_getinfo(easy, CURLINFO_PRIVATE, &named);
    if (!named) continue;
    {
      std::lock_guard lock(mu_);
      static_cast<Transfer*>(named)->result = result;
      static_cast<Transfer*>(named)->done = true;
    }
    finished_.notify_all();
  }
}

}  // namespace platform::http
