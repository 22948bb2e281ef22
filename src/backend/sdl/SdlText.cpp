/*
 * Renders texts with SDL_ttf and keeps the resulting pixels in a cache, so that a text shown frame
 * after frame is laid out and rendered once. Draw and Place both go through Find, which builds the
 * key with MakeKey and on a miss runs LayOut (size and line breaks) and then Render (pixels). Draw
 * copies the result through the renderer as a texture; Place hands out the surface for the caller
 * to blend. EndFrame has to be called once per frame, since the cache measures age by its counter.
 */
#include "backend/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::sdl {
namespace {

// Clamped first, since a value outside 0 to 1 would not fit a byte; 0.5 gives 127.5, which rounds
// to 128.
Uint8 ChannelByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

SDL_Color ToSdl(Color c) { return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), 255}; }

enum class Column { LEFT, CENTER, RIGHT };
enum class Row { TOP, MIDDLE, BOTTOM };

Column ColumnOf(TextAlign align) {
  switch (align) {
    case TextAlign::UPPER_LEFT:
    case TextAlign::MIDDLE_LEFT:
    case TextAlign::LOWER_LEFT:
      return Column::LEFT;
    case TextAlign::UPPER_RIGHT:
    case TextAlign::MIDDLE_RIGHT:
    case TextAlign::LOWER_RIGHT:
      return Column::RIGHT;
    default:
      return Column::CENTER;
  }
}

Row RowOf(TextAlign align) {
  switch (align) {
    case TextAlign::UPPER_LEFT:
    case TextAlign::UPPER_CENTER:
    case TextAlign::UPPER_RIGHT:
      return Row::TOP;
    case TextAlign::LOWER_LEFT:
    case TextAlign::LOWER_CENTER:
    case TextAlign::LOWER_RIGHT:
      return Row::BOTTOM;
    default:
      return Row::MIDDLE;
  }
}

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), fontPath_(fontPath) {
  if (fontPath_.empty()) {
    error_ = "no font file found";
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf did not start: ") + TTF_GetError();
    return;
  }
  ttfStarted_ = true;
  if (!Font(32, 0)) return;  // error_ says why
  ok_ = true;
}

SdlText::~SdlText() {
  cache_.clear();
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

// Keeps one open font per outline width and resizes it on demand. The handle is shared: after
// Font(32, 0), a call of Font(24, 0) returns the same font, now at 24 for whoever held it. Callers
// therefore ask again before using another size.
TTF_Font* SdlText::Font(int pixels, int outlinePixels) {
  auto it = fonts_.find(outlinePixels);
  if (it == fonts_.end()) {
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixels);
    if (!font) {
      error_ = "cannot open the font " + fontPath_ + ": " + TTF_GetError();
      return nullptr;
    }
    ++fontOpens_;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    it = fonts_.emplace(outlinePixels, OpenFont{std::unique_ptr<TTF_Font, FontDeleter>(font), pixels}).first;
  }
  OpenFont& open = it->second;
  if (open.pixels != pixels) {
    if (TTF_SetFontSize(open.font.get(), pixels) != 0) {
      error_ = "cannot size the font " + fontPath_ + " to " + std::to_string(pixels) + ": " + TTF_GetError();
      return nullptr;
    }
    // Noted only after success, so a failed resize is tried again on the next call.
    open.pixels = pixels;
  }
  return open.font.get();
}

// Texts with equal keys share one rendered surface, so whatever changes the pixels must go in
// here. Position, rotation and alpha stay out, being applied when the text is drawn.
void SdlText::MakeKey(const TextDraw& text, int pixels, int outlinePixels, bool modulated) {
  // The string, then the settings that change the rendered pixels.
  struct Settings {
    std::int32_t pixels;
    std::int32_t outline;
    std::int32_t column;
    std::int32_t boxWidth;  // only for texts laid out to their box
    std::int32_t boxHeight;
    std::int32_t minPixels;
    Uint8 colour[3];
    Uint8 outlineColour[3];
  } settings{};
  settings.pixels = pixels;
  settings.outline = outlinePixels;
  settings.column = static_cast<std::int32_t>(ColumnOf(text.align));
  // Other texts ignore their box when rendered, so the same words in boxes of different sizes
  // share an entry.
  if (text.wrap || text.minFontSize > 0.f) {
    settings.boxWidth = static_cast<std::int32_t>(std::lround(text.rect.width));
    settings.boxHeight =
        text.minFontSize > 0.f ? static_cast<std::int32_t>(std::lround(text.rect.height)) : 0;
    settings.minPixels = static_cast<std::int32_t>(std::lround(text.minFontSize));
    // Columns are 0 to 2, so adding 16 keeps wrapped and unwrapped apart: a wrapped right-aligned
    // text gives 18.
    settings.column += text.wrap ? 16 : 0;
  }
  // Modulated texts leave the colours at zero, so one white rendering serves them in every colour.
  if (!modulated) {
    const SDL_Color c = ToSdl(text.color), o = ToSdl(text.outlineColor);
    settings.colour[0] = c.r, settings.colour[1] = c.g, settings.colour[2] = c.b;
    settings.outlineColour[0] = o.r, settings.outlineColour[1] = o.g, settings.outlineColour[2] = o.b;
  }
  key_.assign(text.text);
  key_.push_back('\0');
  key_.append(reinterpret_cast<const char*>(&settings), sizeof settings);
}

// Measures without the outline, so callers add twice its width. Nothing to measure, or a failure,
// gives 0.
int SdlText::LineWidth(const std::string& line, int pixels) {
  TTF_Font* font = ok_ ? Font(pixels, 0) : nullptr;
  int w = 0, h = 0;
  if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks each paragraph on its own and keeps the breaks already there. If a line has room for five
// characters, "aa bb cc" becomes "aa bb" and "cc".
std::string SdlText::Wrap(const std::string& text, int width, int pixels, int outlinePixels) {
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Greedy: each word goes on the line while the line still fits; a word wider than the box
    // stands alone on its line.
    std::string line;
    std::size_t word = start;
    while (word < end) {
      std::size_t space = text.find(' ', word);
      if (space == std::string::npos || space > end) space = end;
      const std::string next = text.substr(word, space - word);
      std::string longer = line;
      if (!longer.empty()) longer += ' ';
      longer += next;
      // The check for an empty line lets a word that is too wide through, instead of putting a
      // blank line before it.
      if (!line.empty() && LineWidth(longer, pixels) + 2 * outlinePixels > width) {
        out += line;
        out += '\n';
        line = next;
      } else {
        line = longer;
      }
      word = space + 1;
    }
    out += line;
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

// Shrinks the font until the text fits its box, wrapping anew at each size if asked to. Without
// wrap or a minimum size the text is kept as it is.
SdlText::Layout SdlText::LayOut(const TextDraw& text) {
  Layout layout;
  layout.pixels = std::clamp(static_cast<int>(std::lround(text.fontSize)), 1, MAX_FONT_PIXELS);
  layout.text = text.text;
  if (!ok_ || (!text.wrap && text.minFontSize <= 0.f)) return layout;
  const int outlinePixels = text.outline ? std::max(1, static_cast<int>(std::lround(text.outlineWidth))) : 0;
  const int width = static_cast<int>(std::floor(text.rect.width));
  const int height = static_cast<int>(std::floor(text.rect.height));
  const int smallest = std::clamp(static_cast<int>(std::lround(text.minFontSize)), 1, layout.pixels);
  // Each step takes off a sixteenth, at least 1: 40, 38, 36, 34, 32, 30, 29 and so on, never past
  // smallest.
  for (int pixels = layout.pixels;; pixels = std::max(smallest, pixels - std::max(1, pixels / 16))) {
    layout.pixels = pixels;
    layout.text = text.wrap ? Wrap(text.text, width, pixels, outlinePixels) : text.text;
    // At the smallest size the text is taken even if it does not fit, which also ends the loop.
    if (text.minFontSize <= 0.f || pixels == smallest) return layout;
    TTF_Font* font = Font(pixels, 0);
    if (!font) return layout;
    int lines = 1, widest = 0;
    std::size_t start = 0;
    while (start <= layout.text.size()) {
      std::size_t end = layout.text.find('\n', start);
      if (end == std::string::npos) end = layout.text.size();
      widest = std::max(widest, LineWidth(layout.text.substr(start, end - start), pixels));
      if (end < layout.text.size()) ++lines;
      start = end + 1;
    }
    if (widest + 2 * outlinePixels <= width && lines * TTF_FontLineSkip(font) + 2 * outlinePixels <= height)
      return layout;
  }
}

SdlText::Entry SdlText::Render(const TextDraw& text, const std::string& laidOut, int pixels,
                               int outlinePixels, bool modulated) {
  Entry entry;
  TTF_Font* font = Font(pixels, 0);
  TTF_Font* outlineFont = outlinePixels > 0 ? Font(pixels, outlinePixels) : nullptr;
  if (!font || (outlinePixels > 0 && !outlineFont)) return entry;
  const SDL_Color fill = modulated ? SDL_Color{255, 255, 255, 255} : ToSdl(text.color);
  const SDL_Color edge = ToSdl(text.outlineColor);

  // One surface per line ("\n" breaks lines), then stacked into one.
  struct Line {
    SurfacePtr fill;
    SurfacePtr edge;
    int width = 0;
  };
  std::vector<Line> lines;
  const int step = TTF_FontLineSkip(font);
  std::size_t start = 0;
  int width = 0;
  while (start <= laidOut.size()) {
    std::size_t end = laidOut.find('\n', start);
    if (end == std::string::npos) end = laidOut.size();
    const std::string part = laidOut.substr(start, end - start);
    Line line;
    // An empty line gets no surface but keeps its place, so it still takes up height.
    if (!part.empty()) {
      line.fill.reset(TTF_RenderUTF8_Blended(font, part.c_str(), fill));
      if (outlineFont) line.edge.reset(TTF_RenderUTF8_Blended(outlineFont, part.c_str(), edge));
      if (line.fill) line.width = line.edge ? line.edge->w : line.fill->w;
    }
    width = std::max(width, line.width);
    lines.push_back(std::move(line));
    start = end + 1;
  }
  const int height = step * static_cast<int>(lines.size()) + 2 * outlinePixels;
  if (width <= 0 || height <= 0) return entry;

  SurfacePtr canvas;
  if (lines.size() == 1 && !outlineFont) {
    canvas = std::move(lines[0].fill);
  } else {
    canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return entry;
    SDL_FillRect(canvas.get(), nullptr, 0);
    const Column column = ColumnOf(text.align);
    int y = 0;
    for (Line& line : lines) {
      if (line.fill) {
        int x = 0;
        if (column == Column::CENTER) x = (width - line.width) / 2;
        if (column == Column::RIGHT) x = width - line.width;
        if (line.edge) {
          SDL_Rect at{x, y, line.edge->w, line.edge->h};
          // Copied, not blended: blending onto the transparent canvas would darken the soft edges
          // of the letters.
          SDL_SetSurfaceBlendMode(line.edge.get(), SDL_BLENDMODE_NONE);
          SDL_BlitSurface(line.edge.get(), nullptr, canvas.get(), &at);
          // The outlined letters reach outlinePixels further on each side, so the fill is moved in
          // by that much to sit in the middle.
          SDL_Rect inner{x + outlinePixels, y + outlinePixels, line.fill->w, line.fill->h};
          SDL_SetSurfaceBlendMode(line.fill.get(), SDL_BLENDMODE_BLEND);
          SDL_BlitSurface(line.fill.get(), nullptr, canvas.get(), &inner);
        } else {
          SDL_Rect at{x, y, line.fill->w, line.fill->h};
          SDL_SetSurfaceBlendMode(line.fill.get(), SDL_BLENDMODE_NONE);
          SDL_BlitSurface(line.fill.get(), nullptr, canvas.get(), &at);
        }
      }
      y += step;
    }
  }
  // The painter reads these pixels as 32-bit ARGB words, so other formats are converted.
  if (canvas->format->format != SDL_PIXELFORMAT_ARGB8888) {
    canvas.reset(SDL_ConvertSurfaceFormat(canvas.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!canvas) return entry;
  }
  entry.surface.reset(canvas.release());
  return entry;
}

// Returns the cached entry, or null when there is nothing to show. tint is what is still to be
// applied: the text's colour on a white rendering, but only its alpha on an outlined one, whose
// colours are already in the pixels.
SdlText::Entry* SdlText::Find(const TextDraw& text, Color& tint) {
  if (!ok_ || text.text.empty() || text.color.a <= 0.f) return nullptr;
  const int pixels = std::clamp(static_cast<int>(std::lround(text.fontSize)), 1, MAX_FONT_PIXELS);
  const int outlinePixels = text.outline ? std::max(1, static_cast<int>(std::lround(text.outlineWidth))) : 0;
  // Plain texts are rendered white and coloured by modulation.
  const bool modulated = outlinePixels == 0;
  MakeKey(text, pixels, outlinePixels, modulated);
  auto it = cache_.find(key_);
  if (it == cache_.end()) {
    // Laid out once per text and box; the key is what was asked for, not what was drawn.
    const Layout layout = LayOut(text);
    // The outline shrinks with the letters: 4 wide at size 40 becomes 2 when the layout settles on
    // 20, and never less than 1.
    const int drawnOutline =
        text.outline
            ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * static_cast<float>(layout.pixels) /
                                                       static_cast<float>(pixels))))
            : 0;
    Entry entry = Render(text, layout.text, layout.pixels, drawnOutline, modulated);
    if (!entry.surface) return nullptr;
    it = cache_.emplace(key_, std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  tint = modulated ? text.color : Color{1.f, 1.f, 1.f, text.color.a};
  return &it->second;
}

// Finds the top left corner for a w by h text. One 40 wide in a box at x 10 and 100 wide starts at
// 40 when centred and at 70 on the right; if wider than its box, a centred text sticks out on both
// sides.
SDL_FPoint SdlText::Corner(const TextDraw& text, float w, float h) {
  float x = text.rect.x;
  float y = text.rect.y;
  const Column column = ColumnOf(text.align);
  const Row row = RowOf(text.align);
  if (column == Column::CENTER) x += (text.rect.width - w) * 0.5f;
  if (column == Column::RIGHT) x += text.rect.width - w;
  if (row == Row::MIDDLE) y += (text.rect.height - h) * 0.5f;
  if (row == Row::BOTTOM) y += text.rect.height - h;
  // Whole pixels keep glyphs sharp.
  return {std::round(x), std::round(y)};
}

// The surface handed out still belongs to the cache and may go when EndFrame sweeps it.
bool SdlText::Place(const TextDraw& text, Placement& out) {
  Color tint;
  Entry* entry = Find(text, tint);
  if (!entry) return false;
  const SDL_FPoint at =
      Corner(text, static_cast<float>(entry->surface->w), static_cast<float>(entry->surface->h));
  out = {entry->surface.get(), static_cast<int>(at.x), static_cast<int>(at.y), tint};
  return true;
}

void SdlText::Draw(const TextDraw& text) {
  Color tint;
  Entry* entry = Find(text, tint);
  if (!entry) return;
  if (!entry->texture) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, entry->surface.get());
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry->texture.reset(texture);
  }
  // Set on each draw, since texts of different colours may share this texture.
  SDL_SetTextureColorMod(entry->texture.get(), ChannelByte(tint.r), ChannelByte(tint.g), ChannelByte(tint.b));
  SDL_SetTextureAlphaMod(entry->texture.get(), ChannelByte(tint.a));

  const auto w = static_cast<float>(entry->surface->w);
  const auto h = static_cast<float>(entry->surface->h);
  const SDL_FPoint at = Corner(text, w, h);
  const SDL_FRect dst{at.x, at.y, w, h};
  if (text.rotation == 0.f) {
    SDL_RenderCopyF(renderer_, entry->texture.get(), nullptr, &dst);
  } else {
    // SDL counts the pivot from the corner of dst. The text turns around the centre of its box:
    // box x 100 and width 200 with dst.x 150 gives 200 - 150 = 50.
    const SDL_FPoint pivot{text.rect.x + text.rect.width * 0.5f - dst.x,
                           text.rect.y + text.rect.height * 0.5f - dst.y};
    // SDL turns clockwise on screen; ours turn counter-clockwise.
    SDL_RenderCopyExF(renderer_, entry->texture.get(), nullptr, &dst, -text.rotation, &pivot, SDL_FLIP_NONE);
  }
}

// Sweeps the cache every 60th frame, so an unused entry can outlast KEEP_FRAMES by up to 59
// frames.
void SdlText::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(cache_, [this](const auto& item) { return frame_ - item.second.lastUsed > KEEP_FRAMES; });
}

}  // namespace engine::sdl
