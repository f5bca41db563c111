#pragma once
// HttpRequest: one HTTP GET made by the HttpClient, and its result. A request is shared: the
// client keeps it until the transfer ends, the caller as long as it wants to read the result.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpOptions {
  int timeoutMilliseconds = 30000;         // the whole transfer, connection included
  int connectTimeoutMilliseconds = 10000;  // reaching the server
  size_t maxBodyBytes = 32u << 20;         // a longer response ends the transfer with an error
};

struct HttpResult {
  long status = 0;     // the HTTP status of the last response; 0 when none arrived
  std::string body;    // the response body, byte for byte; empty when `error` is set
  std::string error;   // empty when a response arrived whole; else what failed (transport,
                       // time-out, size limit). An HTTP error status alone leaves it empty.
  // A whole response with a 2xx status.
  bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpRequest {
 public:
  using Completion = std::function<void(const HttpResult&)>;

  HttpRequest(std::string url, HttpOptions options, Completion onComplete)
      : url_(std::move(url)), options_(options), onComplete_(std::move(onComplete)) {}
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& url() const { return url_; }
  const HttpOptions& options() const { return options_; }
  // True once the transfer has ended, whatever the outcome; `result` is final from then on.
  bool isDone() const { return done_; }
  const HttpResult& result() const { return result_; }

 private:
  friend class HttpClient;
  std::string url_;
  HttpOptions options_;
  Completion onComplete_;
  HttpResult result_;
  std::string received_;
  bool bodyTooLarge_ = false;
  bool done_ = false;
  void* transfer_ = nullptr;  // the libcurl easy handle while the transfer runs
  std::string startError_;    // set when the transfer could not even be set up
  char errorText_[256] = {};  // libcurl's message for the transfer (CURL_ERROR_SIZE)
};

}  // namespace engine
