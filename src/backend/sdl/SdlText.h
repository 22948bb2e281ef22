#pragma once
// Draws a draw list's texts with SDL_ttf. Each distinct text is rendered once (a surface, and a
// texture when the renderer draws it) and kept while it is in use; colour and fading come from
// modulation, so a text that fades or changes colour is not rendered again (outlined texts key on
// their colours).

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

  // Where a text lands and how it is tinted, for painting it without the renderer.
  struct Placement {
    const SDL_Surface* surface = nullptr;  // 32-bit ARGB, straight alpha
    int x = 0;                             // top-left corner on the screen, in pixels
    int y = 0;
    Color tint{};  // multiplies the surface's colours and alpha
  };

  // Draws through the renderer.
  void Draw(const TextDraw& text);
  // Renders the text if needed and says where it goes (ignores rotation); false when there is
  // nothing to draw.
  bool Place(const TextDraw& text, Placement& out);
  // The lines a text is drawn in and their pixel size: broken between words to the rect's width
  // when it wraps, and made smaller (down to its minimum) until they fit the rect when it fits.
  struct Layout {
    std::string text;  // "\n" between the lines
    int pixels = 0;
  };
  Layout LayOut(const TextDraw& text);
  // Width in pixels of one line at a size (0 without a font).
  int LineWidth(const std::string& line, int pixels);
  // Call once per painted frame: frees texts that went unused.
  void EndFrame();
  // Forgets every texture (the renderer lost them); the rendered surfaces stay.
  void ClearTextures() {
    for (auto& item : cache_) item.second.texture.reset();
  }
  std::size_t CachedTextures() const { return cache_.size(); }
  // How many times the font file has been opened.
  int FontOpens() const { return fontOpens_; }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  struct Entry {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;  // made the first time the renderer draws it
    long long lastUsed = 0;
  };

  // The font file, opened once per outline width and sized to pixels (SDL_ttf resizes an open font
  // in place), with an outline of outlinePixels (0: none); nullptr if it fails.
  TTF_Font* Font(int pixels, int outlinePixels);
  // Renders the text's lines into one surface.
  Entry Render(const TextDraw& text, const std::string& laidOut, int pixels, int outlinePixels,
               bool modulated);
  // The text's lines broken between words to fit width.
  std::string Wrap(const std::string& text, int width, int pixels, int outlinePixels);
  // The cache entry of a text (rendered now if new) and its tint; nullptr when nothing shows.
  Entry* Find(const TextDraw& text, Color& tint);
  // The top-left corner of an entry of size w × h aligned in the text's box.
  static SDL_FPoint Corner(const TextDraw& text, float w, float h);
  void MakeKey(const TextDraw& text, int pixels, int outlinePixels, bool modulated);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::string error_;
  bool ok_ = false;
  bool ttfStarted_ = false;
  struct OpenFont {
    std::unique_ptr<TTF_Font, FontDeleter> font;
    int pixels = 0;  // the size it is set to now
  };
  std::map<int, OpenFont> fonts_;  // by outline width
  int fontOpens_ = 0;
  std::unordered_map<std::string, Entry> cache_;
  std::string key_;  // reused to look texts up without allocating
  long long frame_ = 0;
};

}  // namespace engine::sdl
