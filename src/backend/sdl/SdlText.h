#pragma once
// Draws a draw list's texts with SDL_ttf. Each distinct text is rendered once into a texture and
// kept while it is in use; colour and fading come from texture modulation, so a text that fades
// or changes colour is not rendered again (outlined texts key on their colours).

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/DrawList.h"

namespace engine::sdl {

class SdlText {
 public:
  // Frames a texture may go unused before it is freed.
  static constexpr long long KEEP_FRAMES = 300;
  static constexpr int MAX_FONT_PIXELS = 400;

  // Texts for renderer, in the font at fontPath. Without a usable font Ok() is false, Error() says
  // why and Draw does nothing (the game still runs).
  SdlText(SDL_Renderer* renderer, const std::string& fontPath);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }

  void Draw(const TextDraw& text);
  // Call once per painted frame: frees textures that went unused.
  void EndFrame();
  // Forgets every texture (the renderer lost them).
  void Clear() { cache_.clear(); }
  std::size_t CachedTextures() const { return cache_.size(); }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  struct Entry {
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    int width = 0;
    int height = 0;
    long long lastUsed = 0;
  };

  // The font at a pixel size, with an outline of outlinePixels (0: none); nullptr if it fails.
  TTF_Font* Font(int pixels, int outlinePixels);
  // Renders the text's lines into one texture.
  Entry Render(const TextDraw& text, int pixels, int outlinePixels, bool modulated);
  void MakeKey(const TextDraw& text, int pixels, int outlinePixels, bool modulated);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::string error_;
  bool ok_ = false;
  bool ttfStarted_ = false;
  std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
  std::unordered_map<std::string, Entry> cache_;
  std::string key_;  // reused to look texts up without allocating
  long long frame_ = 0;
};

}  // namespace engine::sdl
