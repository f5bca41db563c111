#pragma once
// VideoClip: the pictures a VideoPlayer plays, loaded by path from a .json description (the game
// keeps its videos as source text), either an image sequence or an animated scene:
//
//   {"width": 270, "height": 480, "frameRate": 12,
//    "frames": ["videos/win/01.svg", "videos/win/02.svg"]}          frame i shows from i / frameRate
//
//   {"width": 270, "height": 480, "frameRate": 24, "duration": 4,
//    "scene": {"background": "#FFE4F0", "layers": [
//      {"image": "sprites/doll/doll.svg", "size": [120, 200], "keys": [
//        {"time": 0, "position": [135, 200], "scale": 0.5, "alpha": 0},
//        {"time": 1, "scale": 1, "alpha": 1, "ease": "OutBack"},
//        {"time": 4, "position": [135, 260]}]},
//      {"size": [270, 40], "keys": [{"time": 0, "position": [135, 20], "color": "#FF88AA"}]}]}}
//
// Sizes and positions are texels of the frame (origin bottom-left; a layer's position is its
// centre). A layer without an image is a rectangle of its colour; its size defaults to the image's
// own size (or the whole frame). A key leaves out what does not change: position, scale (a number
// or [x, y]), color and alpha (sets the colour's alpha) carry over from the key before (the first
// key's defaults: the frame's centre, 1, white); ease (a standard easing name) is how the way from
// the key before runs (default Linear). Defaults: frameRate 24; duration the frames' length, or the last key's
// time; width and height the first frame's size, or 270 x 480. Every problem is logged with the
// file and the field; only a file that is not an object with "frames" or "scene" gives no clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VideoScene.h"

namespace engine {

struct VideoClipContent {
  int width = 270;
  int height = 480;
  double frameRate = 24.0;
  double length = 0.0;  // seconds
  std::vector<std::shared_ptr<Texture2D>> frames;  // an image sequence, or (when empty)
  VideoScene scene;                                // an animated scene
};

class VideoClip : public Asset {
 public:
  VideoClip(std::string name, VideoClipContent content);

  const std::string& name() const { return name_; }  // the file name without its extension
  int width() const { return content_.width; }
  int height() const { return content_.height; }
  double frameRate() const { return content_.frameRate; }
  double length() const { return content_.length; }
  int64_t frameCount() const;

  // Draws frame `frame` (0 .. frameCount() - 1) over the whole of `target`. Once
  // ReadyPicturesOf(frame) has run on the main thread, it may run on another thread: it then
  // only reads the clip's pictures.
  void DrawFrame(int64_t frame, RenderTexture& target) const;
  void ReadyPicturesOf(int64_t frame) const;

 private:
  const std::shared_ptr<Texture2D>& ImageOf(int64_t frame) const;  // of an image sequence

  std::string name_;
  VideoClipContent content_;
};

}  // namespace engine
