// Painting, screenshots and input of the desktop backend, all without a display.
#ifdef STICKSIEGE_HAS_SDL_BACKEND

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "RenderFixture.h"
#include "backend/sdl/FontLocator.h"
#include "backend/sdl/OffscreenCanvas.h"
#include "backend/sdl/Screenshot.h"
#include "backend/sdl/SdlDesktopDevices.h"
#include "backend/sdl/SdlGamepads.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlPainter.h"
#include "backend/sdl/SdlText.h"
#include "backend/sdl/SdlWindow.h"
#include "backend/sdl/WindowLoop.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Vector2;
using engine::sdl::OffscreenCanvas;

// Each channel may differ by two steps of an 8-bit value unless the caller allows more, which
// leaves room for rounding in blending. Alpha is not compared.
void ExpectColour(Color actual, Color expected, float slack = 2.f / 255.f) {
  EXPECT_NEAR(actual.r, expected.r, slack);
  EXPECT_NEAR(actual.g, expected.g, slack);
  EXPECT_NEAR(actual.b, expected.b, slack);
}

int LitPixels(const OffscreenCanvas& canvas, int x0, int y0, int x1, int y1) {
  int lit = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) lit += canvas.PixelAt(x, y).r > 0.5f ? 1 : 0;
  }
  return lit;
}

// Both ways of filling triangles paint the same picture.
class OffscreenFill : public ::testing::TestWithParam<OffscreenCanvas::Fill> {};

TEST_P(OffscreenFill, PaintsTrianglesBlendedAndClipped) {
  OffscreenCanvas canvas(200, 100, GetParam());
  ASSERT_TRUE(canvas.Ok()) << canvas.Error();
  DrawList list;
  list.SetClearColor({0, 0, 1, 1});
  list.AddRect({10, 10, 20, 20}, {1, 0, 0, 1});
  // The expected result is 0.5 × 1 + 0.5 × 0 = 0.5 for red and green, and 0.5 × 1 + 0.5 × 1 = 1
  // for blue.
  list.AddRect({50, 10, 20, 20}, {1, 1, 1, 0.5f});  // half white over blue
  list.PushClip({100, 0, 10, 100});
  list.AddRect({90, 40, 40, 20}, {0, 1, 0, 1});  // only x 100..110 shows
  // Clips nest by intersection: x 150..160 and x 100..110 have nothing in common. If the inner
  // clip replaced the outer one, the red rectangle below would reach pixel (155, 5), which is
  // checked at the end.
  list.PushClip({150, 0, 10, 10});               // outside the outer clip: nothing shows
  list.AddRect({100, 0, 100, 100}, {1, 0, 0, 1});
  list.PopClip();
  list.PopClip();
  canvas.Paint(list);
  ExpectColour(canvas.PixelAt(15, 15), {1, 0, 0, 1});
  ExpectColour(canvas.PixelAt(5, 5), {0, 0, 1, 1});
  ExpectColour(canvas.PixelAt(60, 20), {0.5f, 0.5f, 1.f, 1}, 3.f / 255.f);
  ExpectColour(canvas.PixelAt(105, 50), {0, 1, 0, 1});
  // Pixels 95 and 115 both lie in the green rectangle, which spans x 90..130, but on either side
  // of the clip, so they must keep the clear colour.
  ExpectColour(canvas.PixelAt(95, 50), {0, 0, 1, 1});
  ExpectColour(canvas.PixelAt(115, 50), {0, 0, 1, 1});
  ExpectColour(canvas.PixelAt(155, 5), {0, 0, 1, 1});
}

TEST_P(OffscreenFill, TrianglesSharingAnEdgeNeitherOverlapNorLeaveAGap) {
  OffscreenCanvas canvas(64, 64, GetParam());
  ASSERT_TRUE(canvas.Ok()) << canvas.Error();
  // A translucent fan round an off-grid centre: a pixel painted twice would come out lighter, a
  // pixel missed would stay black.
  DrawList list;
  // One coat over black gives 0.5. A second coat would give 0.5 + 0.5 × 0.5 = 0.75 and a missed
  // pixel 0, both far outside the tolerance used below.
  const Color half{1, 1, 1, 0.5f};
  const Vector2 centre{31.3f, 30.7f};
  // The rim vertices are added straight after the centre, so spoke i has index c + 1 + i; the
  // triangles below rely on that order.
  const std::uint32_t c = list.AddVertex(centre, half);
  const int spokes = 7;
  for (int i = 0; i < spokes; ++i) {
    // The extra 0.1 radian keeps the spokes off the pixel axes. With a radius of 100 the rim's
    // straight edges stay about 90 pixels from the centre, while the farthest canvas corner is
    // about 47 away, so the fan covers each pixel of the canvas.
    const float a = 2.f * engine::PI * static_cast<float>(i) / spokes + 0.1f;
    list.AddVertex(centre + Vector2{std::cos(a), std::sin(a)} * 100.f, half);
  }
  for (int i = 0; i < spokes; ++i) {
    // The remainder closes the fan: for i = 6 the triangle runs from vertex c + 7 back to c + 1.
    // Each inner edge therefore belongs to two triangles.
    list.AddTriangle(c, c + 1 + static_cast<std::uint32_t>(i),
                     c + 1 + static_cast<std::uint32_t>((i + 1) % spokes));
  }
  canvas.Paint(list);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Color p = canvas.PixelAt(x, y);
      // This is an ASSERT so that a broken edge stops at its first bad pixel instead of reporting
      // up to 4096 of them.
      ASSERT_NEAR(p.r, 0.5f, 2.f / 255.f) << "pixel " << x << "," << y;
    }
  }
}

TEST_P(OffscreenFill, DrawsTextInsideItsBoxWithTheRightAlignment) {
  OffscreenCanvas canvas(400, 200, GetParam());
  ASSERT_TRUE(canvas.Ok()) << canvas.Error();
  ASSERT_TRUE(canvas.HasText()) << canvas.TextError();
  struct Case {
    engine::TextAlign align;
    bool leftLit, middleLit, rightLit;  // thirds of the box
  };
  // Each alignment should light one third of the 400-pixel box and leave the other two almost
  // empty.
  const Case cases[] = {{engine::TextAlign::MIDDLE_LEFT, true, false, false},
                        {engine::TextAlign::MIDDLE_CENTER, false, true, false},
                        {engine::TextAlign::MIDDLE_RIGHT, false, false, true}};
  for (const Case& c : cases) {
    DrawList list;
    engine::TextDraw text;
    text.text = "WAVE\n3";
    text.fontSize = 30.f;
    // Red text can be told from its outline: the black outline adds no red, so LitPixels does not
    // count it.
    text.color = {1, 0, 0, 1};
    text.rect = {0, 0, 400, 200};
    text.align = c.align;
    text.outline = true;
    list.AddText(text);
    // One canvas serves all three cases, so each Paint has to wipe the text before it. Otherwise
    // the left-aligned text would still light the first third when the centred case is checked.
    canvas.Paint(list);
    // The threshold of 50 pixels lets a glyph edge stray into the next third without counting as
    // text there.
    EXPECT_EQ(LitPixels(canvas, 0, 0, 133, 200) > 50, c.leftLit);
    EXPECT_EQ(LitPixels(canvas, 133, 0, 266, 200) > 50, c.middleLit);
    EXPECT_EQ(LitPixels(canvas, 266, 0, 400, 200) > 50, c.rightLit);
    EXPECT_EQ(LitPixels(canvas, 0, 0, 400, 50), 0) << "two lines of 30 pixels stay in the middle";
    int solid = 0;  // the glyphs' insides: the text's own colour, inside a black outline
    for (int y = 50; y < 150; ++y) {
      for (int x = 0; x < 400; ++x) {
        const Color p = canvas.PixelAt(x, y);
        // Above 0.95 a pixel is almost wholly text colour. Softer edge pixels, mixed with the
        // outline, are passed over, so the green and blue check applies to the insides of the
        // glyphs.
        if (p.r > 0.95f) {
          ++solid;
          EXPECT_LT(p.g + p.b, 0.05f);
        }
      }
    }
    EXPECT_GT(solid, 50);
  }
}

// Runs each OffscreenFill test once per way of filling, so both are held to the same expected
// pixels.
INSTANTIATE_TEST_SUITE_P(BothFills, OffscreenFill,
                         ::testing::Values(OffscreenCanvas::Fill::SPANS,
                                           OffscreenCanvas::Fill::SDL_GEOMETRY));

// The pixels of a PNG written by SaveScreenshot (8-bit RGB, one IDAT chunk), or empty.
struct Png {
  int width = 0, height = 0;
  // Rows from top to bottom, three bytes per pixel, without the filter byte that precedes each row
  // in the file.
  std::vector<std::uint8_t> rgb;
  Color At(int x, int y) const {
    // In a picture 320 wide, pixel (5, 5) starts at byte (5 × 320 + 5) × 3 = 4815. The index is
    // not checked, so callers first make sure the picture has the size they expect.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return Color::Bytes(rgb[i], rgb[i + 1], rgb[i + 2]);
  }
};

// Walks the file's chunks, checks their checksums, gathers the packed pixels and unpacks them with
// zlib. A file that fails a check comes back as a picture with width 0, which the caller's size
// assertion catches.
Png ReadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  Png png;
  // PNG stores its numbers with the highest byte first, so the bytes are put together by hand,
  // whatever the byte order of the machine.
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(file[at]) << 24 | static_cast<std::uint32_t>(file[at + 1]) << 16 |
           static_cast<std::uint32_t>(file[at + 2]) << 8 | file[at + 3];
  };
  // A signature of 8 bytes and an IHDR chunk of 25 (length 4, type 4, data 13, checksum 4) make
  // 33, the least that can hold a size.
  if (file.size() < 33 || file[0] != 0x89 || file[1] != 'P') return png;
  std::vector<std::uint8_t> packed;
  // Chunks begin after the 8-byte signature. Each has 4 bytes of length, 4 of type, its data and 4
  // of checksum, which is why a step is 12 + length and even an empty chunk needs 12 bytes.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = u32(at);
    const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           file.begin() + static_cast<std::ptrdiff_t>(at + 8));
    // A chunk's checksum covers its type and data but not its length field, so it starts 4 bytes
    // in and spans length + 4 bytes.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, file.data() + at + 4, length + 4));
    if (crc != u32(at + 8 + length)) return {};
    if (type == "IHDR") {
      // IHDR data opens with the width and then the height, 4 bytes each, right after the chunk's
      // 8 bytes of length and type.
      png.width = static_cast<int>(u32(at + 8));
      png.height = static_cast<int>(u32(at + 12));
    }
    if (type == "IDAT")
      packed.insert(packed.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                    file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    at += 12 + length;
  }
  // Each unpacked row has one filter byte before its pixels. At 320 × 180 a row is 961 bytes and
  // the whole picture 172,980.
  const std::size_t row = static_cast<std::size_t>(png.width) * 3 + 1;
  std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(png.height));
  // Goes in as the room available and comes out as the bytes written, so the comparison below also
  // rejects data that unpacks to fewer rows than the header promises.
  uLongf size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      size != raw.size())
    return {};
  for (int y = 0; y < png.height; ++y) {
    // Starts one byte into the row to drop the filter byte. The filter is not undone, so the
    // colours are right for rows stored unfiltered.
    png.rgb.insert(png.rgb.end(),
                   raw.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y) + 1),
                   raw.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)));
  }
  return png;
}

using Screenshot = RenderFixture;

TEST_F(Screenshot, SavesWhatTheCameraSeesAsAPng) {
  camera->backgroundColor = Color::Bytes(10, 20, 30);
  AddSprite("Box", Square(Color::Bytes(200, 100, 50)), {2, 0});  // 2 units right of the centre
  world.Frames(1);
  const auto path = world.DataDir() / "shot.png";
  std::string error;
  ASSERT_TRUE(engine::sdl::SaveScreenshot(world.Engine(), nullptr, 320, 180, path.string(), error)) << error;
  const Png png = ReadPng(path);
  // Asserted before any pixel is read, because a picture that could not be read has no bytes for
  // At to index.
  ASSERT_EQ(png.width, 320);
  ASSERT_EQ(png.height, 180);
  ExpectColour(png.At(5, 5), Color::Bytes(10, 20, 30));
  // The camera's 10 units fill the 180 rows, so the scale comes from the picture's height, not its
  // width. Two units are 36 pixels to the right of the middle column, 160.
  ExpectColour(png.At(160 + 36, 90), Color::Bytes(200, 100, 50));  // 18 pixels per unit
  ExpectColour(png.At(160, 90), Color::Bytes(10, 20, 30));
}

TEST_F(Screenshot, RefusesBadRequestsClearlyAndKeepsTheOldFile) {
  const auto path = world.DataDir() / "keep.png";
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the requests run.
  std::ofstream(path) << "old";
  struct Case {
    std::string path;
    int width, height;
    const char* says;
  };
  // One case for each kind of refusal: a folder that does not exist, a side of zero pixels and an
  // empty name. The zero-sized request names the existing file, so it is the one that could damage
  // it.
  const Case cases[] = {{(world.DataDir() / "no-such-dir" / "x.png").string(), 100, 100, "cannot write"},
                        {path.string(), 0, 100, "pixels on each side"},
                        {"", 100, 100, "file name"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::sdl::SaveScreenshot(world.Engine(), nullptr, c.width, c.height, c.path, error));
    // Matches a fragment, so the rest of the message can be reworded without breaking the test.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::ifstream in(path);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "old");
  // A refused request must not leave a partial file beside the target either.
  EXPECT_FALSE(std::filesystem::exists(world.DataDir() / "keep.png.part"));
}

// SDL events as the system sends them.
SDL_Event MouseButton(Uint32 type, int x, int y) {
  // Zeroing leaves the event's "which" at 0, so it does not carry SDL_TOUCH_MOUSEID, the mark of
  // mouse events that SDL makes out of touches.
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse events above,
// which use window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  // The scancode names the physical key, independent of keyboard layout. The layout's key symbol
  // stays zero here, so the tests depend on the scancode alone.
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Feeds events straight to SdlInput without SDL's queue, then reads what arrived in the engine's
// input. Events sent between two calls of world.Frames belong to the same frame.
class SdlInputTest : public ::testing::Test {
 protected:
  // The first pair is the screen in pixels, which scales finger fractions; the second is pixels
  // per window unit, which scales the mouse. A finger at (0.1, 0.8) lands on (100, 400), a mouse
  // at (10, 20) on (20, 40).
  void Send(const SDL_Event& e) { sdlInput.Handle(e, {1000, 500}, {2, 2}); }
  // Declared first because the two members below refer to its input: members are built in this
  // order and destroyed in reverse.
  TestWorld world;
  engine::Input& input = world.Engine().input;
  engine::sdl::SdlInput sdlInput{input};
};

TEST_F(SdlInputTest, TheLeftMouseButtonIsATouch) {
  Send(MouseMotion(5, 5));  // moving without a press touches nothing
  EXPECT_EQ(input.TouchCount(), 0);
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  ASSERT_NE(input.FindTouch(engine::Input::MOUSE_FINGER), nullptr);
  EXPECT_EQ(input.FindTouch(engine::Input::MOUSE_FINGER)->position, (Vector2{20, 40}))
      << "window units to pixels";
  EXPECT_EQ(input.FindTouch(engine::Input::MOUSE_FINGER)->phase, engine::TouchPhase::BEGAN);
  // A phase belongs to one frame, so the frame has to pass before the next event can show a new
  // phase instead of BEGAN.
  world.Frames(1);
  Send(MouseMotion(15, 20));
  EXPECT_EQ(input.FindTouch(engine::Input::MOUSE_FINGER)->phase, engine::TouchPhase::MOVED);
  // The mouse went from 10 to 15 window units, which is 10 pixels at two pixels per unit.
  EXPECT_EQ(input.FindTouch(engine::Input::MOUSE_FINGER)->deltaPosition, (Vector2{10, 0}));
  world.Frames(1);
  Send(MouseButton(SDL_MOUSEBUTTONUP, 15, 20));
  EXPECT_EQ(input.FindTouch(engine::Input::MOUSE_FINGER)->phase, engine::TouchPhase::ENDED);
  // The ended touch is still listed during the frame of its release, so that the game can see it;
  // it goes once that frame is over.
  world.Frames(1);
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlInputTest, FingersAreSeparateTouchesSoOneMovesWhileTheOtherAims) {
  // The ids are arbitrary numbers from the system. The engine numbers the touches in order of
  // arrival, so 901 becomes touch 0 and 377 touch 1.
  Send(Finger(SDL_FINGERDOWN, 901, 0.1f, 0.8f));  // the thumb on the joystick
  Send(Finger(SDL_FINGERDOWN, 377, 0.7f, 0.4f));  // the aiming finger
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.FindTouch(0)->position, (Vector2{100, 400}));
  EXPECT_EQ(input.FindTouch(1)->position, (Vector2{700, 200}));
  world.Frames(1);
  Send(Finger(SDL_FINGERMOTION, 901, 0.2f, 0.8f));
  Send(Finger(SDL_FINGERMOTION, 377, 0.7f, 0.3f));
  EXPECT_EQ(input.FindTouch(0)->phase, engine::TouchPhase::MOVED);
  EXPECT_EQ(input.FindTouch(1)->position, (Vector2{700, 150}));
  Send(Finger(SDL_FINGERUP, 901, 0.2f, 0.8f));
  world.Frames(1);
  ASSERT_EQ(input.TouchCount(), 1);
  // Touch 1 sent nothing since the last frame, so it rests, and it keeps its number although touch
  // 0 has gone.
  EXPECT_EQ(input.FindTouch(1)->phase, engine::TouchPhase::STATIONARY);
  Send(Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f));
  EXPECT_NE(input.FindTouch(0), nullptr) << "a new finger takes the lowest free number";
}

TEST_F(SdlInputTest, KeysArriveOnceAndLosingTheFocusLetsGo) {
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(input.GetKeyDown(engine::Key::A));
  EXPECT_TRUE(input.GetKeyDown(engine::Key::ESCAPE));
  world.Frames(1);
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, true));  // held: the system repeats
  // The frame in between cleared the first press, so a true value here would mean that the repeat
  // had counted as a new one.
  EXPECT_FALSE(input.GetKeyDown(engine::Key::A));
  EXPECT_TRUE(input.GetKey(engine::Key::A));
  // Gives the loss of focus a touch to cancel as well as held keys to release.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  // The real key release may go to another window once the focus is lost, so the key is let go at
  // once and reported as a release. The touch ends as CANCELED rather than ENDED, so it can be
  // told from a lifted finger.
  EXPECT_FALSE(input.GetKey(engine::Key::A));
  EXPECT_TRUE(input.GetKeyUp(engine::Key::A));
  EXPECT_EQ(input.FindTouch(engine::Input::MOUSE_FINGER)->phase, engine::TouchPhase::CANCELED);
  const struct {
    SDL_Scancode code;
    engine::Key key;
  } keys[] = {{SDL_SCANCODE_D, engine::Key::D},
              {SDL_SCANCODE_E, engine::Key::E},
              {SDL_SCANCODE_SPACE, engine::Key::SPACE},
              {SDL_SCANCODE_F11, engine::Key::F11},
              {SDL_SCANCODE_2, engine::Key::NUM2},
              {SDL_SCANCODE_LEFT, engine::Key::LEFT},
              {SDL_SCANCODE_RETURN, engine::Key::RETURN},
              {SDL_SCANCODE_Z, engine::Key::Z},
              {SDL_SCANCODE_0, engine::Key::NUM0},
              {SDL_SCANCODE_9, engine::Key::NUM9},
              {SDL_SCANCODE_LSHIFT, engine::Key::LEFT_SHIFT}};
  for (const auto& k : keys) EXPECT_EQ(engine::sdl::SdlInput::KeyFor(k.code), k.key);
  // A key without a counterpart in the engine gives no value rather than some default key.
  EXPECT_EQ(engine::sdl::SdlInput::KeyFor(SDL_SCANCODE_F1), std::nullopt);
}

struct TextFitCase {
  const char* name;
  const char* text;
  bool wrap;
  // Zero leaves the font size as it is; a positive value lets the text shrink down to that size to
  // fit.
  float minFontSize;
  bool inside;  // every lit pixel lies in the box
};
// GoogleTest finds this by its name and argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const TextFitCase& c, std::ostream* out) { *out << c.name; }

class TextFit : public ::testing::TestWithParam<TextFitCase> {};

// A text that wraps or fits stays in its box; the same text left alone spills out of it.
TEST_P(TextFit, WrappedOrFittedTextsStayInsideTheirBox) {
  const TextFitCase c = GetParam();
  OffscreenCanvas canvas(400, 240);
  ASSERT_TRUE(canvas.Ok()) << canvas.Error();
  if (!canvas.HasText()) GTEST_SKIP() << canvas.TextError();
  DrawList list;
  list.SetClearColor({0, 0, 0, 1});
  engine::TextDraw text;
  text.text = c.text;
  text.fontSize = 30.f;
  text.color = {1, 1, 1, 1};
  // The box spans x 100..300 and y 40..210 of a 400 × 240 canvas, which leaves a margin on each
  // side where spilled text can be counted.
  text.rect = {100, 40, 200, 170};
  text.wrap = c.wrap;
  text.minFontSize = c.minFontSize;
  list.AddText(text);
  canvas.Paint(list);
  const int all = LitPixels(canvas, 0, 0, 400, 240);
  const int inside = LitPixels(canvas, 100, 40, 300, 210);
  EXPECT_GT(inside, 50) << "the text is drawn";
  // The counts are equal when no lit pixel lies outside the box, so a single stray pixel is enough
  // to count as spilling.
  EXPECT_EQ(all == inside, c.inside) << all - inside << " pixels outside";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFit,
    ::testing::Values(
        TextFitCase{"LongSentenceWraps", "Tap the button twice to jump", true, 0.f, true},
        TextFitCase{"LongSentenceAlone", "Tap the button twice to jump over the zombies", false, 0.f, false},
        TextFitCase{"LongWordShrinks", "SUPERCALIFRAGILISTIC", false, 8.f, true},
        TextFitCase{"LongWordAlone", "SUPERCALIFRAGILISTIC", false, 0.f, false},
        TextFitCase{"ManyLinesShrinkAndWrap",
                    "one two three four five six seven eight nine ten eleven twelve thirteen fourteen", true,
                    8.f, true}),
    [](const auto& test) { return std::string(test.param.name); });

// The cursor's place is known without a press (the mouse aims where it points).
TEST_F(SdlInputTest, TheMousePositionFollowsTheCursor) {
  Send(MouseMotion(30, 40));
  EXPECT_EQ(input.MousePosition(), (Vector2{60, 80}));
  EXPECT_EQ(input.TouchCount(), 0);
}

// Pumps SDL's events into the pads.
void Pump(engine::sdl::SdlGamepads& pads) {
  // SDL_PollEvent removes one event per call and returns 0 when the queue is empty, which ends the
  // loop.
  SDL_Event e;
  while (SDL_PollEvent(&e)) pads.Handle(e);
}

// A virtual pad of SDL's stands in for a plugged-in controller.
TEST(SdlGamepadsTest, APadPluggedInFeedsItsButtonsAndSticksAndUnpluggingLetsGo) {
  TestWorld world;
  engine::Input& input = world.Engine().input;
  engine::sdl::SdlGamepads pads(input);
  ASSERT_TRUE(pads.Ok()) << SDL_GetError();
  EXPECT_FALSE(input.PadConnected());
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // With the full set of axes and buttons, the controller constants can be used directly as
  // indexes when the test sets the stick's state.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Test Pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  // Plugging in is announced by an SDL event, so the pad is known to the input only after the
  // events have been pumped.
  Pump(pads);
  ASSERT_TRUE(input.PadConnected());
  // The calls that set a virtual pad's state need an open joystick, so the test opens a handle of
  // its own.
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTY, -32768);  // pushed up
  // The values set above become SDL events during this update; without it the following Pump would
  // have nothing new to pass on.
  SDL_JoystickUpdate();
  Pump(pads);
  EXPECT_TRUE(input.GetPadButtonDown(engine::PadButton::SOUTH));
  EXPECT_TRUE(input.GetPadButton(engine::PadButton::START));
  EXPECT_FLOAT_EQ(input.GetPadAxis(engine::PadAxis::RIGHT_X), 1.f);
  // SDL's vertical axis grows downwards and the engine's upwards, so the sign flips. The raw range
  // is uneven, -32768 to 32767, yet both ends must come out as exactly 1.
  EXPECT_FLOAT_EQ(input.GetPadAxis(engine::PadAxis::RIGHT_Y), 1.f);
  SDL_JoystickClose(stick);
  // Start and the sticks are still held at this point, so the releases checked below come from the
  // unplugging itself.
  SDL_JoystickDetachVirtual(index);
  Pump(pads);
  EXPECT_FALSE(input.PadConnected());
  EXPECT_FALSE(input.GetPadButton(engine::PadButton::START));
  EXPECT_TRUE(input.GetPadButtonUp(engine::PadButton::START));
  EXPECT_EQ(input.GetPadAxis(engine::PadAxis::RIGHT_X), 0.f);
}

// Through the devices the desktop module hands the program.
TEST_F(Screenshot, TheWindowLoopRunsFramesOnSdlsOffscreenDisplay) {
  // SDL's offscreen video driver stands in for a display; asked for by name, it counts as one.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  AddSprite("Box", Square(), {});
  engine::WindowOptions options;
  options.width = 320;
  options.height = 200;
  options.maxFrames = 3;
  options.targetFrameRate = 0;
  // Loading the world may already have run frames, so the test counts from here rather than from
  // zero.
  const long long before = world.Engine().time.frameCount;
  engine::sdl::SdlDesktopDevices devices;
  EXPECT_EQ(devices.RunWindow(world.Engine(), nullptr, options), 0);
  // The environment belongs to the whole process, so it is restored for the tests that follow.
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(world.Engine().time.frameCount, before + 3);
  EXPECT_EQ(world.Engine().input.ScreenSize(), (Vector2{320, 200}))
      << "the drawing area's size reaches the game";
}

// Changes the game asks for after a given frame: a window size, then the end of the run.
class DisplayRequests final : public engine::FrameSystem {
 public:
  void OnFrameEnd(engine::Engine& engine) override {
    ++frames;
    // Asking at the end of frame 2 leaves four more frames in which the loop can resize the window
    // before the run ends.
    if (frames == 2) {
      engine.display.windowWidth = 400;
      engine.display.windowHeight = 300;
    }
    if (frames == 6) engine.display.quitRequested = true;
  }
  int frames = 0;
};

TEST_F(Screenshot, TheWindowTakesTheSizeTheGameAsksForAndTheLoopEndsWhenItQuits) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  DisplayRequests requests;
  world.Engine().AddSystem(&requests);
  engine::WindowOptions options;
  options.width = 320;
  options.height = 200;
  // No frame limit is set here, so the run ends through the quit request made by the system above.
  options.targetFrameRate = 0;
  EXPECT_EQ(engine::sdl::RunWindow(world.Engine(), nullptr, options), 0);
  // The engine was given a pointer to a local object, and the fixture's world outlives this
  // function, so the system has to be taken out first.
  world.Engine().RemoveSystem(&requests);
  unsetenv("SDL_VIDEODRIVER");
  // Exactly six: the loop starts no further frame after the one that asked to quit.
  EXPECT_EQ(requests.frames, 6);
  EXPECT_EQ(world.Engine().input.ScreenSize(), (Vector2{400, 300}));
}

}  // namespace

#endif

#ifdef STICKSIEGE_HAS_SDL_BACKEND
namespace {

// A text that grows frame by frame (a floating damage number) opens the font file once, and once
// more for the outline; each size renders as a font opened at that size would.
TEST(SdlTextFonts, OneFontPerFileSizedAsNeeded) {
  // A software renderer draws into this plain surface, so the test needs neither a window nor a
  // display.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block destroys the text object before the renderer it was given.
    engine::sdl::SdlText text(renderer, engine::sdl::FontLocator::Find());
    ASSERT_TRUE(text.Ok()) << text.Error();
    int firstWidth = 0;
    int lastWidth = 0;
    for (int size = 10; size <= 40; ++size) {
      engine::TextDraw draw;
      draw.text = "123";
      draw.fontSize = static_cast<float>(size);
      draw.rect = {0, 0, 200, 100};
      // Even sizes get an outline and odd ones do not, so the plain and outlined fonts alternate
      // while the size changes at each step.
      draw.outline = size % 2 == 0;
      engine::sdl::SdlText::Placement placed;
      ASSERT_TRUE(text.Place(draw, placed));
      if (size == 10) firstWidth = placed.surface->w;
      lastWidth = placed.surface->w;
    }
    // Thirty-one sizes, sixteen of them outlined, and still two opens: a new size must resize an
    // open font, not load the file again.
    EXPECT_EQ(text.FontOpens(), 2);
    // From size 10 to 40 the text should grow about fourfold. Both ends are even, hence both
    // outlined, and asking for more than threefold leaves room for rounding.
    EXPECT_GT(lastWidth, 3 * firstWidth) << "the sizes took";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Without a GPU the window's own pixels are filled by our rasterizer, and they are what it shows.
TEST(SoftwareWindow, TheRasterizerFillsTheWindowsPixels) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::WindowOptions options;
  options.width = 160;
  options.height = 100;
  options.forceSoftware = true;
  std::string error;
  std::unique_ptr<engine::sdl::SdlWindow> window = engine::sdl::SdlWindow::Open(options, error);
  // The driver choice matters while the window opens. Restoring it before the assertions means
  // that an early exit cannot leave it set.
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_TRUE(window) << error;
  ASSERT_TRUE(window->IsSoftware());
  SDL_Surface* surface = window->SoftwareSurface();
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  engine::sdl::SdlPainter painter(window->Renderer(), nullptr);
  // Gives the painter the window's own pixels to write to. The check below confirms that it took
  // them, since the pixel format could rule that out.
  painter.FillDirectly(surface);
  EXPECT_TRUE(painter.FillsDirectly()) << SDL_GetPixelFormatName(surface->format->format);
  DrawList list;
  list.SetClearColor({0, 0, 1, 1});
  list.AddRect({10, 10, 20, 20}, {1, 0, 0, 1});
  painter.Paint(list);
  // Rows lie pitch bytes apart, which may be more than width × 4. The four bytes are copied into a
  // word, and SDL_GetRGB sorts out the channels by the surface's format, so the test does not
  // depend on their order.
  const auto pixel = [surface](int x, int y) {
    Uint32 word = 0;
    std::memcpy(&word,
                static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch +
                    std::ptrdiff_t{x} * 4,
                4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(word, surface->format, &r, &g, &b);
    return std::array<int, 3>{r, g, b};
  };
  EXPECT_EQ(pixel(15, 15), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(pixel(50, 50), (std::array<int, 3>{0, 0, 255}));
}

// Mesa's CPU drivers call themselves accelerated OpenGL; the window takes our rasterizer over them.
TEST(SoftwareWindow, OpenGlDriversThatDrawOnTheCpuAreToldApart) {
  struct Case {
    const char* glRenderer;
    bool onTheCpu;
  };
  // The word Mesa alone must not decide, since it opens the name of a CPU rasterizer as well as
  // that of a hardware driver.
  for (const Case& c :
       {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true}, Case{"Mesa X11 swrast", true},
        Case{"Software Rasterizer", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false}, Case{"AMD Radeon RX 6600 (radeonsi)", false},
        Case{"", false}}) {
    EXPECT_EQ(engine::sdl::SdlWindow::IsCpuGlRenderer(c.glRenderer), c.onTheCpu) << c.glRenderer;
  }
}

}  // namespace
#endif
