#include "tests/engine/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::testing {

namespace {
int BindLoopback(int* port) {
  const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
  if (socketFd < 0) return -1;
  const int yes = 1;
  setsockopt(socketFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(socketFd);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return socketFd;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Route> routes, std::chrono::seconds lifetime)
    : routes_(std::move(routes)), deadline_(std::chrono::steady_clock::now() + lifetime) {
  listener_ = BindLoopback(&port_);
  if (listener_ >= 0 && listen(listener_, 16) == 0) acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  changed_.notify_all();
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(mutex_);
    connections.swap(connections_);
  }
  for (auto& connection : connections) connection.join();
  if (listener_ >= 0) close(listener_);
}

std::string LoopbackHttpServer::Url(std::string_view pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

std::vector<std::string> LoopbackHttpServer::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

int LoopbackHttpServer::ClosedPort() {
  int port = 0;
  const int socketFd = BindLoopback(&port);
  if (socketFd >= 0) close(socketFd);
  return port;
}

void LoopbackHttpServer::AcceptLoop() {
  while (!stopping_ && std::chrono::steady_clock::now() < deadline_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] { Serve(connection); });
  }
}

bool LoopbackHttpServer::SleepUnlessStopping(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_for(lock, duration, [this] { return stopping_.load(); });
}

void LoopbackHttpServer::Serve(int connection) {
  timeval timeout{2, 0};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
    if (received <= 0) break;
    request.append(buffer, size_t(received));
  }
  // "GET /path?query HTTP/1.1"
  const size_t targetStart = request.find(' ') + 1;
  const std::string target = request.substr(targetStart, request.find(' ', targetStart) - targetStart);
  const std::string path = target.substr(0, target.find('?'));
  Route route{404, "no such page: " + path};
  if (auto found = routes_.find(path); found != routes_.end()) route = found->second;
  {
    std::lock_guard lock(mutex_);
    targets_.push_back(target);
  }
  if (route.waitForConcurrent > 0) {
    std::unique_lock lock(mutex_);
    int& waiting = inFlight_[route.waitForConcurrent];
    ++waiting;
    changed_.notify_all();
    const bool together = changed_.wait_for(lock, std::chrono::seconds(5), [&] {
      return stopping_.load() || inFlight_[route.waitForConcurrent] >= route.waitForConcurrent;
    });
    if (!together) route = Route{503, "the requests did not overlap"};
  }
  if (route.delay.count() > 0 && !SleepUnlessStopping(route.delay)) {
    close(connection);
    return;
  }
  const std::string response = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                               "\r\nContent-Length: " + std::to_string(route.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + route.body;
  size_t sent = 0;
  while (sent < response.size()) {
    const ssize_t wrote = send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) break;
    sent += size_t(wrote);
  }
  close(connection);
}

}  // namespace engine::testing
