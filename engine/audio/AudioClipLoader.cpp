// The asset loader of AudioClip: "audio/sfx/snap.wav" is decoded, "audio/sfx/snap.json" is
// synthesised from its description (docs/audio.md) when the clip is first wanted: Prepare()
// hands the synthesis to a worker thread, a first read of the samples takes it from there (or
// makes it, when no worker has started it). A clip that never plays is never synthesised and
// holds no samples. The clip is named after its file.
#include <filesystem>
#include <future>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthDescriptionReader.h"
#include "engine/audio/SynthRenderer.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"

namespace engine {

namespace {
// The synthesis of one clip, handed to the workers at most once.
class Synthesis {
 public:
  Synthesis(SynthDescription description, std::string path) : description_(std::move(description)), path_(std::move(path)) {}

  void Start() {
    if (rendering_.valid()) return;
    rendering_ = WorkerPool::Shared().Submit([description = description_] {
      return RenderSynthSilently(description, [] { return WorkerPool::Shared().Checkpoint(); });
    });
  }

  std::vector<float> Collect() {
    Start();
    std::optional<RenderedSynth> rendered;
    try {
      rendered = rendering_.Get();
    } catch (const std::future_error& failure) {
      LogError(path_ + ": the synthesis did not finish (" + failure.what() + "); the clip is silent");
    }
    if (!rendered) return {};
    WarnIfClipped(*rendered, path_);
    return std::move(rendered->samples);
  }

 private:
  SynthDescription description_;
  std::string path_;
  PooledWork<std::optional<RenderedSynth>> rendering_;
};

std::shared_ptr<AudioClip> SynthesisedClip(std::string name, const SynthDescription& description, const std::string& path) {
  auto synthesis = std::make_shared<Synthesis>(description, path);
  return AudioClip::CreatePending(std::move(name), 1, static_cast<int64_t>(SynthFrames(description)),
                                  [synthesis] { return synthesis->Collect(); }, [synthesis] { synthesis->Start(); });
}

std::shared_ptr<Asset> LoadAudioClip(AssetDatabase& assets, const std::string& path) {
  const std::filesystem::path file(path);
  const std::string extension = file.extension().string();
  if (extension != ".wav" && extension != ".json") {
    LogError("Audio clip '" + path + "': use a .wav file or a .json synthesis description (docs/audio.md)");
    return nullptr;
  }
  const std::optional<std::string> bytes = assets.ReadText(path);
  if (!bytes) return nullptr;
  if (extension == ".wav") return DecodeWav(*bytes, file.stem().string(), path);
  const std::optional<SynthDescription> description = ReadSynthDescription(*bytes, path);
  if (!description) return nullptr;
  return SynthesisedClip(file.stem().string(), *description, path);
}

[[maybe_unused]] const bool registered = [] {
  AssetDatabase::RegisterLoader(typeid(AudioClip), LoadAudioClip);
  return true;
}();
}  // namespace

}  // namespace engine
