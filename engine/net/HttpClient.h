#pragma once
// HttpClient: HTTP GET over libcurl's multi interface, as an engine module. Transfers run inside
// libcurl without threads of our own; the client polls them once per frame at the late advance
// (frame step 7) and there, on the main thread, marks finished requests done and calls their
// completions, never inside Get itself. Only http and https are accepted (also after redirects,
// at most 5), and an https request is never redirected to plain http (RedirectPolicy); TLS
// peers and host names are verified. Each request has a time-out and a body size
// limit (HttpOptions). Pending transfers are dropped, without completion, with the Runtime.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Module.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient final : public Module {
 public:
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET of `url`. `onComplete` (may be empty) is called once, on a later poll.
  std::shared_ptr<HttpRequest> Get(std::string url, HttpRequest::Completion onComplete = {},
                                   HttpOptions options = {});
  // Transfers that have not ended yet.
  size_t activeCount() const { return active_.size(); }

  void LateAdvance() override;

 private:
  static size_t ReceiveBody(char* data, size_t size, size_t count, void* request);
  void Start(HttpRequest& request);
  void Finish(HttpRequest& request, int curlCode);

  void* multi_ = nullptr;  // the libcurl multi handle
  std::vector<std::shared_ptr<HttpRequest>> active_;
};

// The HTTP client of the current Runtime.
HttpClient& Http();

}  // namespace engine
