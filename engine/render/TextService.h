#pragma once
// TextService: turns strings into textures with SDL2_ttf, for components that draw text
// (reach it as DrawList::text() inside SubmitDraws, or Rendering().text()).
//
//   TextImage image = list.text().Render("Endless", 64, TextAlignment::Center, 0);
//   if (image.texture) list.AddQuad(state, corners sized image.size, Rect(0, 0, 1, 1), textColor);
//
// - The glyphs are white with coverage in alpha, so the vertex colour gives the text its colour.
// - Sizes are pixels of the logical screen: `pixelSize` is the font size (as the UI's font size),
//   and the image is as many texels as the text covers pixels when drawn 1:1.
// - The font is a setting (SetFontPath); the default is Debian's DejaVu Sans. A font that cannot
//   be opened is logged once per path and every Render then returns an empty image: no text is
//   drawn, nothing fails.
// - Images are cached by (text, size, alignment, wrap width). An image stays valid until the
//   end of the frame after the last one that asked for it; then it is freed.
// - Works without a window (tests measure text with it too).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Vector2.h"

namespace engine {

class Texture2D;

enum class TextAlignment { Left, Center, Right };

struct TextImage {
  const Texture2D* texture = nullptr;  // null: nothing to draw (empty text or no font)
  Vector2 size;                        // pixels
};

class TextService {
 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  TextService();
  ~TextService();
  TextService(const TextService&) = delete;
  TextService& operator=(const TextService&) = delete;

  void SetFontPath(std::string path);
  const std::string& fontPath() const { return fontPath_; }

  // UTF-8 text; '\n' breaks lines. wrapWidth > 0 wraps words at that many pixels; lines are
  // aligned by `alignment` within the widest line. pixelSize below 1 gives an empty image.
  TextImage Render(std::string_view text, int pixelSize, TextAlignment alignment = TextAlignment::Left,
                   int wrapWidth = 0);
  // The distance between baselines of consecutive lines at this size; 0 without a font.
  int LineHeight(int pixelSize);

  // The module calls this once a frame: frees the images no frame asked for since the last call.
  void EndFrame();
  int cachedImageCount() const { return static_cast<int>(images_.size()); }

 private:
  struct Font;
  struct CachedImage;
  Font* FontAt(int pixelSize);

  std::string fontPath_ = kDefaultFontPath;
  bool fontMissingLogged_ = false;
  bool ttfReady_ = false;
  std::unordered_map<int, std::unique_ptr<Font>> fonts_;
  std::unordered_map<std::string, std::unique_ptr<CachedImage>> images_;
};

}  // namespace engine
