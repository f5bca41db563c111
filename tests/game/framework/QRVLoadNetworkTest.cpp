// The network loader against a server on loopback: texts, HTTP errors, a closed port, two
// downloads at once, a WAV clip and bytes that are not one, and what the log shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/net/HttpClient.h"
#include "engine/scene/Objects.h"
#include "game/framework/QRVLoadNetwork.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "engine/scene/SceneManager.h"

namespace game {
namespace {

using engine::testing::LoopbackHttpServer;
using engine::testing::StepUntil;
using ::testing::HasSubstr;

// A mono 16-bit PCM WAV file of `frames` samples at 22050 Hz.
std::string WavBytes(int frames) {
  // WAV stores numbers with the low byte first, whatever the byte order of the host. For example,
  // le(22050, 4) takes 0x5622 and gives the bytes 22 56 00 00.
  auto le = [](uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xff);
    return out;
  };
  std::string samples;
  // A sawtooth from -10000 up to 9000 that repeats every 20 samples. Negative values go out in
  // two's complement: -10000 becomes 0xD8F0, written as F0 D8.
  for (int i = 0; i < frames; ++i) samples += le(uint16_t(int16_t((i % 20) * 1000 - 10000)), 2);
  // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the samples. The fields
  // after "fmt " must agree with each other: 22050 samples of 2 bytes give the byte rate 44100,
  // with a block size of 2 and 16 bits per sample.
  return "RIFF" + le(36 + uint32_t(samples.size()), 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) +
         le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(uint32_t(samples.size()), 4) + samples;
}

// What one callback delivered. The flag is what a test waits on; the count shows a callback that
// ran more than once, which the texts alone would hide because each call overwrites them.
struct TextOutcome {
  bool called = false;
  int calls = 0;
  std::string text;
  std::string error;
};

class QRVLoadNetworkTest : public ::testing::Test {
 protected:
  // The returned callback holds a reference to the outcome, so that object has to stay alive for
  // as long as the download can still report.
  QRVLoadNetwork::TextComplete Into(TextOutcome& outcome) {
    return [&outcome](const std::string& text, const std::string& error) {
      outcome.called = true;
      ++outcome.calls;
      outcome.text = text;
      outcome.error = error;
    };
  }
  // Steps the runtime until the callback has run. A wait that fails does not end the test here:
  // the outcome comes back with its called flag still false, and the URL is in the failure
  // message.
  TextOutcome DownloadText(const std::string& url) {
    TextOutcome outcome;
    QRVLoadNetwork::Instance()->StartDownloadText(url, Into(outcome));
    EXPECT_TRUE(StepUntil(test, [&] { return outcome.called; })) << url;
    return outcome;
  }

  // Declared before the runtime and therefore destroyed after it, so the server is still there
  // while the runtime shuts down.
  LoopbackHttpServer server{{
      {"/greeting.txt", {200, "Xin chào"}},
      {"/missing.txt", {404, "<h1>not here</h1>"}},
      {"/a.txt", {200, "first", {}, 2}},
      {"/b.txt", {200, "second", {}, 2}},
      {"/sfx/pop.wav", {200, WavBytes(441)}},
      {"/sfx/noise.wav", {200, "\x13\x37 definitely not RIFF data \xff\xfe"}},
  }};
  engine::testing::TestRuntime test;
};

TEST_F(QRVLoadNetworkTest, TheOutcomesOfATextDownload) {
  struct Case {
    std::string url;
    const char* text;
    const char* error;
  };
  // The rows cover a good answer, an answer with an error status and a connection that gets no
  // answer. In the last one there is no status to report, so the error is expected to name the
  // host.
  const Case cases[] = {
      {server.Url("/greeting.txt"), "Xin chào", ""},
      {server.Url("/missing.txt"), "", "HTTP error 404"},  // the error page is not the text
      {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/x.txt", "", "127.0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const TextOutcome outcome = DownloadText(c.url);
    EXPECT_EQ(outcome.text, c.text);
    EXPECT_THAT(outcome.error, HasSubstr(c.error));
    // Every string contains the empty string, so the substring check above passes for any error
    // when none is expected. This line is what demands an empty error on success.
    EXPECT_EQ(outcome.error.empty(), std::string(c.error).empty());
    test.StepFrames(2);
    EXPECT_EQ(outcome.calls, 1);
  }
}

TEST_F(QRVLoadNetworkTest, TwoDownloadsAtOnceEachCallTheirOwnCallback) {
  TextOutcome a, b;
  QRVLoadNetwork* loader = QRVLoadNetwork::Instance();
  loader->StartDownloadText(server.Url("/a.txt"), Into(a));
  loader->StartDownloadText(server.Url("/b.txt"), Into(b));
  ASSERT_TRUE(StepUntil(test, [&] { return a.called && b.called; }));
  EXPECT_EQ(a.text, "first");
  EXPECT_EQ(b.text, "second");
  // Both flags are already set, so a sum of 2 means one call each; a third call to either would
  // show here.
  EXPECT_EQ(a.calls + b.calls, 2);
}

TEST_F(QRVLoadNetworkTest, AWavDownloadBecomesAClipAndOtherBytesAnError) {
  std::shared_ptr<engine::AudioClip> clip;
  // A success reports an empty error, so an empty string could not tell "not called yet" from
  // "done". The marker text can.
  std::string error = "unset";
  QRVLoadNetwork::Instance()->StartDownloadAudioClip(
      server.Url("/sfx/pop.wav?v=2"), QRVLoadNetwork::AudioType::WAV,
      [&](std::shared_ptr<engine::AudioClip> got, const std::string& why) {
        clip = std::move(got);
        error = why;
      });
  ASSERT_TRUE(StepUntil(test, [&] { return error != "unset"; }));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(error, "");
  // The name comes from the last part of the path "/sfx/pop.wav?v=2", without the folder, the
  // extension or the query.
  EXPECT_EQ(clip->name(), "pop");
  // 441 frames at 22050 Hz last 0.02 seconds.
  EXPECT_NEAR(clip->length(), 441.0f / 22050.0f, 1e-3f);

  // The marker in the error is used up by now, so a flag tells when the second callback has run.
  // The clip still holds the first download, which makes the null check below prove that the
  // callback passed a null clip.
  bool called = false;
  QRVLoadNetwork::Instance()->StartDownloadAudioClip(
      server.Url("/sfx/noise.wav"), QRVLoadNetwork::AudioType::WAV,
      [&](std::shared_ptr<engine::AudioClip> got, const std::string& why) {
        called = true;
        clip = std::move(got);
        error = why;
      });
  ASSERT_TRUE(StepUntil(test, [&] { return called; }));
  EXPECT_EQ(clip, nullptr);
  EXPECT_THAT(error, HasSubstr("is not a WAV clip"));
}

TEST_F(QRVLoadNetworkTest, TheLogShowsTheAddressWithoutItsQueryString) {
  DownloadText(server.Url("/greeting.txt?token=s3cr3t&user=7"));
  EXPECT_TRUE(test.Logged("Downloading: " + server.Url("/greeting.txt")));
  // Looks through every entry, not just the download line, so the query may not slip into some
  // other message either.
  for (const auto& entry : test.log()) EXPECT_THAT(entry.message, ::testing::Not(HasSubstr("s3cr3t")));
  EXPECT_THAT(server.targets().back(), HasSubstr("token=s3cr3t")) << "the server still gets the query";
}

TEST_F(QRVLoadNetworkTest, OneLoaderObjectServesTheWholeRun) {
  QRVLoadNetwork* first = QRVLoadNetwork::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(QRVLoadNetwork::Instance(), first);
  EXPECT_EQ(first->gameObject().name(), "QRVLoadNetwork");
  EXPECT_EQ(engine::FindObjectsOfType<QRVLoadNetwork>().size(), 1u);
  // The loader sits in the persistent scene and not in the active one, so it is not tied to the
  // scene that happened to be loaded when it was first asked for.
  EXPECT_EQ(first->gameObject().scene(), &engine::Scenes().persistentScene());
}

TEST_F(QRVLoadNetworkTest, ADownloadWithoutACallbackIsLoggedAndNotMade) {
  QRVLoadNetwork::Instance()->StartDownloadText(server.Url("/greeting.txt"), {});
  // These frames give a request that was wrongly started the time to reach the server before its
  // target list is checked.
  test.StepFrames(3);
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_THAT(test.Errors()[0], HasSubstr("needs a completion callback"));
  EXPECT_TRUE(server.targets().empty());
}

TEST_F(QRVLoadNetworkTest, DestroyingTheLoaderEndsItsDownloadsWithoutACall) {
  TextOutcome outcome;
  QRVLoadNetwork::Instance()->StartDownloadText(server.Url("/greeting.txt"), Into(outcome));
  engine::Destroy(&QRVLoadNetwork::Instance()->gameObject());
  // The destroy takes effect at the end of a frame, so one step is needed before the loader is
  // really gone.
  test.Step();
  // Waits for the HTTP client to have nothing active, so that a late completion would have had its
  // chance to call back before the check.
  StepUntil(test, [] { return engine::Http().activeCount() == 0; });
  test.StepFrames(3);
  EXPECT_FALSE(outcome.called);
}

}  // namespace
}  // namespace game
