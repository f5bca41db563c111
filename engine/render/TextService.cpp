/*
 * Rasterises strings through SDL_ttf and keeps the results. Render gets a font from FontAt, which
 * starts the library and opens each pixel size on first need, then looks for an image under a key
 * made from its arguments. EndFrame must run once a frame, since it ages the images by a flag that
 * Render sets.
 */
#include "engine/render/TextService.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/ImageDecoding.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct TextService::Font {
  TTF_Font* font = nullptr;  // null: the file could not be opened at this size
  ~Font() {
    if (font) TTF_CloseFont(font);
  }
};

struct TextService::CachedImage {
  std::shared_ptr<Texture2D> texture;
  bool usedThisFrame = true;
};

TextService::TextService() = default;

TextService::~TextService() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  images_.clear();
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

void TextService::SetFontPath(std::string path) {
  if (path == fontPath_) return;
  fontPath_ = std::move(path);
  fontMissingLogged_ = false;
  fonts_.clear();
  // The image keys do not include the font path, so old images would otherwise be returned for the
  // new font. TextImages handed out earlier must not be used after this.
  images_.clear();
}

TextService::Font* TextService::FontAt(int pixelSize) {
  if (pixelSize < 1) return nullptr;
  if (!ttfReady_) {
    if (TTF_Init() != 0) {
      if (!fontMissingLogged_) LogError(std::string("Text: SDL_ttf did not start (") + TTF_GetError() + "); no text is drawn");
      fontMissingLogged_ = true;
      return nullptr;
    }
    ttfReady_ = true;
  }
  auto& slot = fonts_[pixelSize];
  // A font that fails to open keeps its slot with a null handle, so the file is not tried again at
  // this size until the path changes.
  if (!slot) {
    slot = std::make_unique<Font>();
    slot->font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!slot->font && !fontMissingLogged_) {
      LogError("Text: the font '" + fontPath_ + "' cannot be opened (" + TTF_GetError() +
               "); no text is drawn. Install fonts-dejavu-core or set another font path.");
      fontMissingLogged_ = true;
    }
  }
  return slot->font ? slot.get() : nullptr;
}

TextImage TextService::Render(std::string_view text, int pixelSize, TextAlignment alignment, int wrapWidth) {
  if (text.empty()) return {};
  Font* font = FontAt(pixelSize);
  if (!font) return {};
  std::string key(text);
  // "Hi" at size 32, centred and unwrapped, gets the key "Hi", the separator, then "32/1/0".
  key += '\x1f' + std::to_string(pixelSize) + '/' + std::to_string(static_cast<int>(alignment)) + '/' +
         std::to_string(wrapWidth);
  auto& cached = images_[key];
  if (!cached) {
    cached = std::make_unique<CachedImage>();
    // Alignment is a setting of the font, which all images of this size share, so it is set before
    // each rasterisation.
    TTF_SetFontWrappedAlign(font->font, alignment == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                        : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                            : TTF_WRAPPED_ALIGN_LEFT);
    // A string_view need not end in a NUL, which the C function requires.
    const std::string nulTerminated(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font->font, nulTerminated.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    if (surface) {
      cached->texture = TextureFromSurface(surface);
      SDL_FreeSurface(surface);
    }
  }
  // A failed rendering is marked as well: its entry, with a null texture, stops a new attempt
  // while the text keeps being asked for.
  cached->usedThisFrame = true;
  if (!cached->texture) return {};
  return {cached->texture.get(), Vector2(static_cast<float>(cached->texture->width()),
                                         static_cast<float>(cached->texture->height()))};
}

int TextService::LineHeight(int pixelSize) {
  Font* font = FontAt(pixelSize);
  return font ? TTF_FontLineSkip(font->font) : 0;
}

void TextService::EndFrame() {
  for (auto it = images_.begin(); it != images_.end();) {
    // An image used in this frame only loses its flag here; the next call erases it unless Render
    // has set the flag again.
    if (!it->second->usedThisFrame) {
      it = images_.erase(it);
    } else {
      it->second->usedThisFrame = false;
      ++it;
    }
  }
}

}  // namespace engine
