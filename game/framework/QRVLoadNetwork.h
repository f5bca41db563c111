#pragma once
// QRVLoadNetwork: downloads a text or a WAV clip from a URL and hands the result, or an error
// text, to a completion callback on the main thread. It lives on an object of its own
// ("QRVLoadNetwork", made on first use, kept across scene changes); each download is a routine
// on it over the engine's HTTP client (engine/net), so several can run at once and each calls
// its own callback once, unless the loader is destroyed first.
//
// Outcomes: a 2xx response gives (result, ""); a transport failure, a time-out, a body over the
// size limit, an HTTP error status or a body that does not decode gives (empty, error text).
// The log line "Downloading: <url>" leaves out the query string and any credentials.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/net/HttpRequest.h"
#include "engine/time/Routine.h"

namespace game {

class QRVLoadNetwork : public engine::Behaviour {
 public:
  enum class AudioType { WAV };
  using TextComplete = std::function<void(const std::string& text, const std::string& error)>;
  using ClipComplete =
      std::function<void(std::shared_ptr<engine::AudioClip> clip, const std::string& error)>;

  // The loader, made by Init when there is none yet. Valid within the current call.
  static QRVLoadNetwork* Instance();
  // Makes the loader's object when there is none and a Runtime is running.
  static void Init();

  // Starts the download routine on the loader and returns its handle.
  engine::Coroutine StartDownloadText(std::string url, TextComplete complete,
                                      engine::HttpOptions options = {});
  engine::Coroutine StartDownloadAudioClip(std::string url, AudioType type, ClipComplete complete,
                                           engine::HttpOptions options = {});

  // The routines themselves, for callers that run them on their own behaviours. An empty
  // `complete` is logged and nothing is downloaded.
  static engine::Routine GetTextContent(std::string url, TextComplete complete,
                                        engine::HttpOptions options = {});
  static engine::Routine GetAudioClip(std::string url, AudioType type, ClipComplete complete,
                                      engine::HttpOptions options = {});
};

}  // namespace game
