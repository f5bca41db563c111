/*
 * Downloads text or audio clips over HTTP in coroutines run by one shared component, which is made
 * on first use. Each download starts a GET, waits until the request is done, turns the result into
 * either content or an error text, and hands both to the caller's callback. An empty error text
 * means success.
 */
#include "game/framework/QRVLoadNetwork.h"

#include "engine/audio/WavDecoder.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlForLog.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVLoadNetwork>("QRVLoadNetwork").Base<engine::Behaviour>();

// Starts the GET and logs it.
std::shared_ptr<engine::HttpRequest> Request(const std::string& url, const engine::HttpOptions& options) {
  // The address goes through UrlForLog here and in the messages below, so the raw one is not what
  // gets logged.
  engine::LogInfo("Downloading: " + engine::UrlForLog(url));
  return engine::Http().Get(url, {}, options);
}

// GCC 12 destroys a lambda written inside a co_await expression twice, which would release the
// request twice: the wait is made here, outside the routine.
engine::routine_detail::WaitAwaiter UntilDone(std::shared_ptr<engine::HttpRequest> request) {
  // The lambda holds its own share of the request, which keeps it alive for as long as the wait
  // lasts.
  return engine::WaitUntil([request = std::move(request)] { return request->isDone(); });
}

// Why the download gives no content, or "" when its body is the content.
std::string FailureOf(const engine::HttpResult& result) {
  // The request's own error text comes before the status, so the number is reported only when
  // there is no such text.
  if (!result.error.empty()) return result.error;
  if (!result.succeeded()) return "HTTP error " + std::to_string(result.status);
  return {};
}

// The clip's name: the last path segment of the address, without its extension.
std::string ClipNameOf(const std::string& url) {
  // "sounds/win.big.wav" gives "win.big", as only the last dot cuts. With no slash, npos + 1 wraps
  // to 0 and the whole text is kept; with no dot, substr(0, npos) keeps it all too.
  std::string path = engine::UrlForLog(url);
  path = path.substr(path.find_last_of('/') + 1);
  return path.substr(0, path.find_last_of('.'));
}
}  // namespace

QRVLoadNetwork* QRVLoadNetwork::Instance() {
  if (!engine::Instances().Get<QRVLoadNetwork>()) Init();
  return engine::Instances().Get<QRVLoadNetwork>();
}

void QRVLoadNetwork::Init() {
  // Calling this again makes no second object: an instance already registered ends it here.
  if (!engine::Runtime::TryCurrent() || engine::Instances().Get<QRVLoadNetwork>()) return;
  auto* made = engine::GameObject::Create("QRVLoadNetwork")->AddComponent<QRVLoadNetwork>();
  // The download coroutines run on this component, so it is claimed to live across scenes; a scene
  // change then need not cut a download short.
  engine::ClaimInstance(*made, {engine::SecondCopy::StaysAside, engine::InstanceLifetime::AcrossScenes});
}

engine::Coroutine QRVLoadNetwork::StartDownloadText(std::string url, TextComplete complete,
                                                    engine::HttpOptions options) {
  return StartCoroutine(GetTextContent(std::move(url), std::move(complete), options));
}

engine::Coroutine QRVLoadNetwork::StartDownloadAudioClip(std::string url, AudioType type,
                                                         ClipComplete complete, engine::HttpOptions options) {
  return StartCoroutine(GetAudioClip(std::move(url), type, std::move(complete), options));
}

// The parameters are taken by value because the routine outlives the call that started it; a
// reference could dangle after the first co_await.
engine::Routine QRVLoadNetwork::GetTextContent(std::string url, TextComplete complete,
                                               engine::HttpOptions options) {
  if (!complete) {
    engine::LogError("QRVLoadNetwork: a text download needs a completion callback; nothing is downloaded");
    co_return;
  }
  auto request = Request(url, options);
  co_await UntilDone(request);
  if (const std::string failure = FailureOf(request->result()); !failure.empty()) {
    complete("", failure);
  } else {
    // An empty body also arrives as "", so callers must tell failure by the second argument, not
    // by the text.
    complete(request->result().body, "");
  }
}

engine::Routine QRVLoadNetwork::GetAudioClip(std::string url, AudioType type, ClipComplete complete,
                                             engine::HttpOptions options) {
  if (!complete) {
    engine::LogError("QRVLoadNetwork: a clip download needs a completion callback; nothing is downloaded");
    co_return;
  }
  auto request = Request(url, options);
  co_await UntilDone(request);
  if (const std::string failure = FailureOf(request->result()); !failure.empty()) {
    complete(nullptr, failure);
    co_return;
  }
  switch (type) {
    case AudioType::WAV:
      // A successful status does not prove the body is audio: an HTML page sent with status 200
      // gets this far, and the decoder has to turn it down.
      if (auto clip = engine::DecodeWav(request->result().body, ClipNameOf(url), engine::UrlForLog(url))) {
        complete(std::move(clip), "");
      } else {
        complete(nullptr, "the download from " + engine::UrlForLog(url) + " is not a WAV clip");
      }
      break;
  }
}

}  // namespace game
