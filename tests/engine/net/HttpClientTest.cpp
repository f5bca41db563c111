// The HTTP client against a server on loopback: statuses, transport failures, overlap, limits,
// and when completions arrive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Members are destroyed in reverse order, so the runtime goes before the server and its transfers
// never outlive the routes they talk to.
class HttpClientTest : public ::testing::Test {
 protected:
  // Passes an empty completion and steps frames until the request reports that it is done. A wait
  // that fails is recorded with the URL, but the function still returns, as ASSERT cannot be used
  // where a value is returned.
  HttpResult Fetch(const std::string& url, HttpOptions options = {}) {
    auto request = Http().Get(url, {}, options);
    EXPECT_TRUE(StepUntil(test, [&] { return request->isDone(); })) << url;
    return request->result();
  }

  // The sizes and delays are matched to the failure cases: 5000 bytes exceed the 1000 byte limit,
  // and 3000 ms exceed the 200 ms time-out.
  LoopbackHttpServer server{{
      {"/hello", {200, "hello, world"}},
      {"/missing", {404, "<h1>gone</h1>"}},
      {"/broken", {500, "oops"}},
      {"/big", {200, std::string(5000, 'x')}},
      {"/slow", {200, "late", 3000ms}},
      {"/together", {200, "overlapped", 0ms, 2}},
  }};
  TestRuntime test;
};

TEST_F(HttpClientTest, AnswersCarryTheirStatusAndBody) {
  struct Case {
    const char* path;
    long status;
    const char* body;
    bool succeeded;
  };
  // The last path is not among the server's routes, so its 404 and body are the server's own
  // fallback answer.
  const Case cases[] = {
      {"/hello", 200, "hello, world", true},
      {"/missing", 404, "<h1>gone</h1>", false},
      {"/broken", 500, "oops", false},
      {"/unknown", 404, "no such page: /unknown", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const HttpResult result = Fetch(server.Url(c.path));
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.body, c.body);
    EXPECT_EQ(result.error, "") << "an HTTP status is an answer, not a transport failure";
    EXPECT_EQ(result.succeeded(), c.succeeded);
  }
}

TEST_F(HttpClientTest, TransportFailuresGiveAnErrorAndNoBody) {
  struct Case {
    std::string url;
    HttpOptions options;
    const char* error;
  };
  HttpOptions shortTimeOut;
  shortTimeOut.timeoutMilliseconds = 200;
  HttpOptions smallLimit;
  smallLimit.maxBodyBytes = 1000;
  // Each row fails at a different point: connecting, waiting, receiving, and twice over the URL
  // itself. Only a fragment of the error is compared, so the rest of the wording may change.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/", {}, "127.0.0.1"},
      {server.Url("/slow"), shortTimeOut, "timed out"},
      {server.Url("/big"), smallLimit, "larger than the limit of 1000 bytes"},
      {"file:///etc/hostname", {}, "file"},
      {"http://", {}, "URL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const HttpResult result = Fetch(c.url, c.options);
    EXPECT_THAT(result.error, HasSubstr(c.error));
    EXPECT_FALSE(result.error.empty());
    // A transfer stopped by the size limit must not hand over the part that did arrive.
    EXPECT_EQ(result.body, "");
    EXPECT_FALSE(result.succeeded());
  }
}

TEST_F(HttpClientTest, TwoTransfersRunAtTheSameTime) {
  // The server holds both answers until both requests are in: run one after the other, they
  // would get 503.
  auto first = Http().Get(server.Url("/together?n=1"));
  // Both requests must be started before any waiting. The query tells them apart in the server's
  // record, where their order is not fixed.
  auto second = Http().Get(server.Url("/together?n=2"));
  ASSERT_TRUE(StepUntil(test, [&] { return first->isDone() && second->isDone(); }));
  EXPECT_EQ(first->result().status, 200);
  EXPECT_EQ(second->result().status, 200);
  EXPECT_THAT(server.targets(), UnorderedElementsAre("/together?n=1", "/together?n=2"));
}

TEST_F(HttpClientTest, TheCompletionRunsOnceOnALaterFrameOnTheMainThread) {
  std::vector<int> frames;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id calledOn;
  // Recording a frame number per call shows both how often the completion ran and when.
  auto request = Http().Get(server.Url("/hello"), [&](const HttpResult& result) {
    frames.push_back(Time().frameCount);
    calledOn = std::this_thread::get_id();
    EXPECT_EQ(result.body, "hello, world");
  });
  // No frame is stepped between Get and here, so this is still the frame of the request.
  const int requestedIn = Time().frameCount;
  EXPECT_TRUE(frames.empty()) << "never inside Get";
  ASSERT_TRUE(StepUntil(test, [&] { return request->isDone(); }));
  // Extra frames give a repeated completion the chance to show up; without them a count of one
  // would prove little.
  test.StepFrames(3);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_GT(frames[0], requestedIn);
  EXPECT_EQ(calledOn, mainThread);
  EXPECT_EQ(Http().activeCount(), 0u);
}

TEST_F(HttpClientTest, ACompletionMayStartTheNextTransfer) {
  std::shared_ptr<HttpRequest> next;
  auto request = Http().Get(server.Url("/hello"), [&](const HttpResult&) { next = Http().Get(server.Url("/missing")); });
  // `next` stays null until the first completion runs, so it is tested before being used.
  ASSERT_TRUE(StepUntil(test, [&] { return next && next->isDone(); }));
  EXPECT_EQ(next->result().status, 404);
}

TEST_F(HttpClientTest, APendingTransferIsDroppedWithTheRuntime) {
  bool called = false;
  {
    // The scope ends the runtime after one step, long before the 3000 ms answer. `called` lives
    // outside it and so is still valid if the completion were to run during destruction.
    TestRuntime shortLived;
    Http().Get(server.Url("/slow"), [&](const HttpResult&) { called = true; });
    shortLived.Step();
  }
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine::testing
