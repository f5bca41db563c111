#include "engine/net/HttpClient.h"

#include <cassert>
#include <mutex>

#include <curl/curl.h>

#include "engine/runtime/ModuleRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/net/RedirectPolicy.h"

namespace engine {

namespace {
// libcurl's process-wide set-up, done once before the first handle and never undone: it is
// shared by every Runtime of the process.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

[[maybe_unused]] const bool registered = [] {
  // It polls at the late advance, after animation; the order among services does not matter.
  RegisterModule(ModuleOrder::Net, [](Runtime&) { return std::make_unique<HttpClient>(); });
  return true;
}();
}  // namespace

HttpClient::HttpClient() {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (const auto& request : active_) {
    if (!request->transfer_) continue;
    curl_multi_remove_handle(Multi(multi_), request->transfer_);
    curl_easy_cleanup(request->transfer_);
    request->transfer_ = nullptr;
  }
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

size_t HttpClient::ReceiveBody(char* data, size_t size, size_t count, void* user) {
  auto& request = *static_cast<HttpRequest*>(user);
  const size_t bytes = size * count;
  if (request.received_.size() + bytes > request.options_.maxBodyBytes) {
    request.bodyTooLarge_ = true;
    return 0;  // anything short of `bytes` makes libcurl end the transfer
  }
  request.received_.append(data, bytes);
  return bytes;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpRequest::Completion onComplete,
                                             HttpOptions options) {
  auto request = std::make_shared<HttpRequest>(std::move(url), options, std::move(onComplete));
  Start(*request);
  active_.push_back(request);
  return request;
}

void HttpClient::Start(HttpRequest& request) {
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    request.startError_ = "the HTTP client could not start a transfer";
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocolsFor(request.url_));
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.options_.timeoutMilliseconds));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(request.options_.connectTimeoutMilliseconds));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.options_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "TinyTasks/1.0");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::ReceiveBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorText_);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request.startError_ = "the HTTP client could not start a transfer";
    return;
  }
  request.transfer_ = easy;
}

void HttpClient::LateAdvance() {
  if (active_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
    if (request) Finish(*request, message->data.result);
  }
  for (const auto& request : active_) {
    if (!request->startError_.empty() && !request->done_) {
      request->result_.error = request->startError_;
      request->done_ = true;
    }
  }
  // Completions run last: they may start new requests, which join `active_`.
  std::vector<std::shared_ptr<HttpRequest>> finished;
  std::erase_if(active_, [&](const std::shared_ptr<HttpRequest>& request) {
    if (!request->done_) return false;
    finished.push_back(request);
    return true;
  });
  for (const auto& request : finished) {
    if (request->onComplete_) request->onComplete_(request->result_);
  }
}

void HttpClient::Finish(HttpRequest& request, int curlCode) {
  CURL* easy = static_cast<CURL*>(request.transfer_);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  request.result_.status = status;
  if (curlCode == CURLE_OK) {
    request.result_.body = std::move(request.received_);
  } else if (request.bodyTooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
    request.result_.error = "the response is larger than the limit of " +
                            std::to_string(request.options_.maxBodyBytes) + " bytes";
  } else if (curlCode == CURLE_UNSUPPORTED_PROTOCOL && IsHttpsUrl(request.url_)) {
    request.result_.error = "a redirect from https to a plain address is refused";
  } else {
    request.result_.error = request.errorText_[0] != '\0'
                                ? std::string(request.errorText_)
                                : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
  }
  request.received_.clear();
  curl_multi_remove_handle(Multi(multi_), easy);
  curl_easy_cleanup(easy);
  request.transfer_ = nullptr;
  request.done_ = true;
}

HttpClient& Http() {
  HttpClient* client = Runtime::Current().FindModule<HttpClient>();
  assert(client && "the HTTP client module is registered with every Runtime");
  return *client;
}

}  // namespace engine
