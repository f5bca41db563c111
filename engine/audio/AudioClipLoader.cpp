// The asset loader of AudioClip: "audio/sfx/snap.wav" is decoded, "audio/sfx/snap.json" is
// synthesised from its description (docs/audio.md) on a worker thread, the clip waiting for its
// samples only when they are first read. The clip is named after its file.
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
std::shared_ptr<AudioClip> SynthesisedClip(std::string name, const SynthDescription& description, const std::string& path) {
  PooledWork<std::optional<RenderedSynth>> rendering = WorkerPool::Shared().Submit(
      [description] { return RenderSynthSilently(description, [] { return WorkerPool::Shared().Checkpoint(); }); });
  auto collect = [rendering, path]() mutable -> std::vector<float> {
    std::optional<RenderedSynth> rendered;
    try {
      rendered = rendering.Get();
    } catch (const std::future_error& failure) {
      LogError(path + ": the synthesis did not finish (" + failure.what() + "); the clip is silent");
    }
    if (!rendered) return {};
    WarnIfClipped(*rendered, path);
    return std::move(rendered->samples);
  };
  return AudioClip::CreatePending(std::move(name), 1, static_cast<int64_t>(SynthFrames(description)), collect);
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
