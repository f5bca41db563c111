// The asset loader of VideoClip: a .json description of an image sequence or an animated scene
// (the format is in VideoClip.h). The clip is named after its file.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/VideoClip.h"

namespace engine {

namespace {
using nlohmann::json;

constexpr double kLongestSeconds = 600.0;
constexpr int kLargestSide = 2048;

// Reads typed fields out of the JSON objects of one file. For the field readers, a missing field
// leaves the output as it was, so callers put the default or carried-over value there first; a bad
// one is logged and also leaves it unchanged. `at` is the prefix that locates the field in
// messages, such as "scene.layers[0].".
class ClipReader {
 public:
  ClipReader(AssetDatabase& assets, const std::string& path) : assets_(assets), path_(path) {}

  void Error(const std::string& field, const std::string& what) const { LogError(path_ + ": " + field + ": " + what); }

  // Both bounds are inclusive, and a value outside them is refused rather than clamped. An integer
  // output loses its fraction: a width of 270.9 becomes 270.
  template <class T>
  void Number(const json& object, const char* key, const std::string& at, T& out, double low, double high) const {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_number() || found->get<double>() < low || found->get<double>() > high) {
      Error(at + key, "expected a number from " + std::to_string(low) + " to " + std::to_string(high));
      return;
    }
    out = static_cast<T>(found->get<double>());
  }

  bool Pair(const json& object, const char* key, const std::string& at, Vector2& out) const {
    const auto found = object.find(key);
    if (found == object.end()) return false;
    if (found->is_array() && found->size() == 2 && (*found)[0].is_number() && (*found)[1].is_number()) {
      out = Vector2((*found)[0].get<float>(), (*found)[1].get<float>());
      return true;
    }
    Error(at + key, "expected [x, y]");
    return false;
  }

  void ColorField(const json& object, const char* key, const std::string& at, Color& out) const {
    const auto found = object.find(key);
    if (found == object.end()) return;
    const std::optional<Color> color = found->is_string() ? Color::FromHtml(found->get<std::string>()) : std::nullopt;
    if (color) out = *color;
    else Error(at + key, "expected a colour like \"#FF88AA\" or \"#FF88AA80\"");
  }

  std::shared_ptr<Texture2D> Image(const json& value, const std::string& at) const {
    if (!value.is_string()) {
      Error(at, "expected the path of an image");
      return nullptr;
    }
    return assets_.Load<Texture2D>(value.get<std::string>());
  }

  // Catches misspelt names, which the field readers would pass over as missing; the clip still
  // loads.
  void CheckKnown(const json& object, const std::string& at, std::initializer_list<const char*> known) const {
    for (const auto& [key, value] : object.items()) {
      if (std::find_if(known.begin(), known.end(), [&](const char* name) { return key == name; }) == known.end()) {
        LogWarning(path_ + ": " + at + key + ": unknown field, ignored");
      }
    }
  }

 private:
  AssetDatabase& assets_;
  // A reference, so the path must outlive the reader.
  const std::string& path_;
};

// Starts as a copy of the key before, which is how omitted fields carry over. The time may not be
// below the previous one, so the list stays in the order that KeyAt searches: after a key at 1, a
// time of 0.5 is logged and the new key stays at 1.
VideoKey ReadKey(const ClipReader& reader, const json& key, const std::string& at, const VideoKey& before) {
  VideoKey read = before;
  reader.CheckKnown(key, at, {"time", "position", "scale", "color", "alpha", "ease"});
  reader.Number(key, "time", at, read.time, before.time, kLongestSeconds);
  reader.Pair(key, "position", at, read.position);
  // A plain number scales both axes; anything else, including a missing field, goes to Pair, which
  // logs bad shapes.
  if (const auto scale = key.find("scale"); scale != key.end() && scale->is_number()) {
    read.scale = Vector2(scale->get<float>(), scale->get<float>());
  } else {
    reader.Pair(key, "scale", at, read.scale);
  }
  reader.ColorField(key, "color", at, read.color);
  // Read after the colour, which replaces all four channels: in the other order, a key giving both
  // would lose its alpha.
  reader.Number(key, "alpha", at, read.color.a, 0.0, 1.0);
  // Easing belongs to one stretch between two keys, so it is reset rather than carried over.
  read.ease = Ease::Linear;
  if (const auto ease = key.find("ease"); ease != key.end()) {
    const std::optional<Ease> named = ease->is_string() ? EaseFromName(ease->get<std::string>()) : std::nullopt;
    if (named) read.ease = *named;
    else reader.Error(at + "ease", "expected a standard easing name like \"InOutSine\" or \"OutBack\"");
  }
  return read;
}

VideoLayer ReadLayer(const ClipReader& reader, const json& layer, const std::string& at, const VideoClipContent& clip) {
  VideoLayer read;
  reader.CheckKnown(layer, at, {"image", "size", "keys"});
  if (const auto image = layer.find("image"); image != layer.end()) read.image = reader.Image(*image, at + "image");
  // The clip's size must be settled by now, as it is the fallback here and gives the starting
  // position of the keys.
  read.size = read.image ? Vector2(float(read.image->width()), float(read.image->height()))
                         : Vector2(float(clip.width), float(clip.height));
  reader.Pair(layer, "size", at, read.size);
  const auto keys = layer.find("keys");
  // A layer without keys stays in the scene, but DrawVideoScene skips it.
  if (keys == layer.end() || !keys->is_array() || keys->empty()) {
    reader.Error(at + "keys", "expected a list of at least one key");
    return read;
  }
  VideoKey before;
  before.position = Vector2(0.5f * clip.width, 0.5f * clip.height);
  for (size_t i = 0; i < keys->size(); ++i) {
    const std::string keyAt = at + "keys[" + std::to_string(i) + "].";
    if (!(*keys)[i].is_object()) {
      reader.Error(keyAt, "expected an object");
      // The entry is dropped; the next key carries over from the last good one.
      continue;
    }
    before = ReadKey(reader, (*keys)[i], keyAt, before);
    read.keys.push_back(before);
  }
  return read;
}

void ReadScene(const ClipReader& reader, const json& scene, VideoClipContent& clip) {
  if (!scene.is_object()) {
    reader.Error("scene", "expected an object with a list of layers");
    return;
  }
  reader.CheckKnown(scene, "scene.", {"background", "layers"});
  reader.ColorField(scene, "background", "scene.", clip.scene.background);
  const auto layers = scene.find("layers");
  if (layers == scene.end() || !layers->is_array()) {
    reader.Error("scene.layers", "expected a list of layers");
    return;
  }
  for (size_t i = 0; i < layers->size(); ++i) {
    const std::string at = "scene.layers[" + std::to_string(i) + "].";
    if ((*layers)[i].is_object()) clip.scene.layers.push_back(ReadLayer(reader, (*layers)[i], at, clip));
    else reader.Error(at, "expected an object");
  }
  // Still 0 when no valid duration was given. Keys are in time order, so each layer's last key is
  // its latest: layers ending at 3 and 4 give a length of 4.
  if (clip.length <= 0.0) {
    for (const VideoLayer& layer : clip.scene.layers) {
      if (!layer.keys.empty()) clip.length = std::max(clip.length, layer.keys.back().time);
    }
  }
}

void ReadFrames(const ClipReader& reader, const json& frames, VideoClipContent& clip, bool sized) {
  if (!frames.is_array() || frames.empty()) {
    reader.Error("frames", "expected a list of image paths");
    return;
  }
  // A failed image is kept as a null entry, so later images keep their times and DrawFrame shows a
  // transparent frame in its place.
  for (size_t i = 0; i < frames.size(); ++i) clip.frames.push_back(reader.Image(frames[i], "frames[" + std::to_string(i) + "]"));
  if (!sized && clip.frames.front()) {
    clip.width = clip.frames.front()->width();
    clip.height = clip.frames.front()->height();
  }
  // Six images at 12 fps last 0.5 s.
  if (clip.length <= 0.0) clip.length = static_cast<double>(clip.frames.size()) / clip.frameRate;
}

// Size, rate and duration are read before the frames or the scene, whose readers use them for
// defaults and for working out the length.
std::shared_ptr<Asset> LoadVideoClip(AssetDatabase& assets, const std::string& path) {
  const std::optional<std::string> text = assets.ReadText(path);
  if (!text) return nullptr;
  // With exceptions off, bad JSON yields a discarded value, which is not an object, so it ends in
  // the error below.
  const json file = json::parse(*text, nullptr, false);
  const bool hasFrames = file.is_object() && file.contains("frames");
  const bool hasScene = file.is_object() && file.contains("scene");
  if (!hasFrames && !hasScene) {
    LogError(path + ": a video clip is a JSON object with \"frames\" (images) or \"scene\" (see VideoClip.h)");
    return nullptr;
  }
  const ClipReader reader(assets, path);
  reader.CheckKnown(file, "", {"width", "height", "frameRate", "duration", "frames", "scene"});
  if (hasFrames && hasScene) reader.Error("scene", "a clip has frames or a scene, not both; the frames play");
  VideoClipContent clip;
  reader.Number(file, "width", "", clip.width, 1, kLargestSide);
  reader.Number(file, "height", "", clip.height, 1, kLargestSide);
  reader.Number(file, "frameRate", "", clip.frameRate, 1.0, 120.0);
  reader.Number(file, "duration", "", clip.length, 0.001, kLongestSeconds);
  if (hasFrames) ReadFrames(reader, file["frames"], clip, file.contains("width") && file.contains("height"));
  else ReadScene(reader, file["scene"], clip);
  // At least one frame long, so a scene without keys, or with a single key at 0, still has a
  // positive length for VideoPlayer to wrap by.
  clip.length = std::max(clip.length, 1.0 / clip.frameRate);
  return std::make_shared<VideoClip>(std::filesystem::path(path).stem().string(), std::move(clip));
}

// Runs during static initialisation; the variable exists just to make that call.
[[maybe_unused]] const bool registered = [] {
  AssetDatabase::RegisterLoader(typeid(VideoClip), LoadVideoClip);
  return true;
}();
}  // namespace

}  // namespace engine
