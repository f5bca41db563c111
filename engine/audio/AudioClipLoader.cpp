// The asset loader of AudioClip: "audio/sfx/snap.wav" is decoded, "audio/sfx/snap.json" is
// synthesised from its description (docs/audio.md). The clip is named after its file.
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthDescriptionReader.h"
#include "engine/audio/SynthRenderer.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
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
  return AudioClip::Create(file.stem().string(), 1, RenderSynth(*description, path));
}

[[maybe_unused]] const bool registered = [] {
  AssetDatabase::RegisterLoader(typeid(AudioClip), LoadAudioClip);
  return true;
}();
}  // namespace

}  // namespace engine
