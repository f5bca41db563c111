#pragma once
// LoopbackHttpServer: a tiny HTTP/1.1 server for tests. It listens on 127.0.0.1 only, at a free
// port, answers every request from a table of routes (by path, the query ignored; unknown paths
// get 404), one thread per connection, one request per connection. It stops by itself after
// `lifetime`, and when destroyed (joining its threads). Nothing here reaches past loopback.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::testing {

class LoopbackHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};  // before answering
    // Holds the answer until this many requests of routes with the same number are in flight
    // at once (or 5 s pass, then answers 503): proves that transfers overlap.
    int waitForConcurrent = 0;
  };

  explicit LoopbackHttpServer(std::map<std::string, Route> routes,
                              std::chrono::seconds lifetime = std::chrono::seconds(30));
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + pathAndQuery.
  std::string Url(std::string_view pathAndQuery) const;
  // The request targets received so far (path and query), in arrival order.
  std::vector<std::string> targets() const;

  // A loopback port on which nothing listens (bound, then closed again).
  static int ClosedPort();

 private:
  void AcceptLoop();
  void Serve(int connection);
  bool SleepUnlessStopping(std::chrono::milliseconds duration);

  std::map<std::string, Route> routes_;
  std::chrono::steady_clock::time_point deadline_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::thread> connections_;
  std::vector<std::string> targets_;
  std::map<int, int> inFlight_;  // waitForConcurrent → requests waiting
};

}  // namespace engine::testing
