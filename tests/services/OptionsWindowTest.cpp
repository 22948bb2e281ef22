// The options panel in a real desktop window: the window fits the display it is on, and the panel's
// BACK lies on the screen, where a click reaches it.
#ifdef STICKSIEGE_HAS_SDL

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DesktopLevelFixture.h"
#include "backend/sdl/WindowLoop.h"
#include "services/SettingsFile.h"
#include "services/WindowFit.h"

namespace {

// The one window this test opens.
SDL_Window* OpenWindow() {
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}

// Steps taken at the end of given frames of the window's loop, as a player's hands would.
class Hands final : public engine::FrameSystem {
 public:
  void At(int frame, std::function<void()> step) { steps_.push_back({frame, std::move(step)}); }
  void OnFrameEnd(engine::Engine& engine) override {
    ++frames_;
    for (const Step& s : steps_) {
      if (s.frame == frames_) s.act();
    }
    if (frames_ > 200) engine.display.quitRequested = true;  // a step that never came
  }

 private:
  struct Step {
    int frame;
    std::function<void()> act;
  };
  std::vector<Step> steps_;
  int frames_ = 0;
};

void PushKey(SDL_Scancode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = key;
  SDL_PushEvent(&e);
}

void PushButton(engine::Vector2 at, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<int>(at.x);
  e.button.y = static_cast<int>(at.y);
  SDL_PushEvent(&e);
}

class OptionsWindowTest : public DesktopLevelFixture {};

// Settings made on a large display (2560 x 1440) open on a smaller one: the window takes the largest
// size that fits the display's usable area and stays on it, and BACK, on the screen, closes the
// options. SDL's offscreen display (1024 x 768) is smaller than the smallest size, which stays, its
// top left corner on the screen; STICKSIEGE_TEST_VIDEO=x11 runs the same on a real display (Xvfb).
TEST_F(OptionsWindowTest, TheWindowFitsTheDisplayAndBackIsOnTheScreen) {
  const char* driver = std::getenv("STICKSIEGE_TEST_VIDEO");
  setenv("SDL_VIDEODRIVER", driver && *driver ? driver : "offscreen", 1);
  GameSettings big;
  big.window = {2560, 1440};
  ASSERT_TRUE(SettingsFile(world.DataDir(), world.Engine().log).Save(big));
  StartLevel();

  Hands hands;
  SDL_Rect usable{};
  SDL_Rect window{};
  engine::Rect back{};
  bool optionsOpened = false;
  hands.At(4, [&] { PushKey(SDL_SCANCODE_ESCAPE, true); });
  hands.At(5, [&] { PushKey(SDL_SCANCODE_ESCAPE, false); });
  hands.At(8, [&] { PushButton(Middle("btnOptions"), true); });
  hands.At(9, [&] { PushButton(Middle("btnOptions"), false); });
  hands.At(12, [&] {
    optionsOpened = Options().IsOpen();
    SDL_Window* w = OpenWindow();
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(w), &usable);
    SDL_GetWindowPosition(w, &window.x, &window.y);
    SDL_GetWindowSize(w, &window.w, &window.h);
    back = Find("btnOptionsBack")->GetComponent<engine::RectTransform>()->ScreenRect();
    PushButton(Middle("btnOptionsBack"), true);
  });
  hands.At(13, [&] { PushButton(Middle("btnOptionsBack"), false); });
  hands.At(16, [&] { world.Engine().display.quitRequested = true; });
  world.Engine().AddSystem(&hands);
  engine::WindowOptions options;
  options.width = big.window.width;
  options.height = big.window.height;
  options.targetFrameRate = 0;
  const int exitCode = engine::sdl::RunWindow(world.Engine(), &ui, options);
  world.Engine().RemoveSystem(&hands);
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_EQ(exitCode, 0);

  ASSERT_TRUE(optionsOpened);
  EXPECT_FALSE(Options().IsOpen()) << "BACK took the click";
  EXPECT_TRUE(Paused()) << "and left the pause panel";
  const WindowFit fit({usable.w, usable.h});
  const WindowSize fitted = fit.Clamp(big.window);
  EXPECT_EQ(window.w, fitted.width);
  EXPECT_EQ(window.h, fitted.height);
  EXPECT_GE(window.x, usable.x);
  EXPECT_GE(window.y, usable.y);
  if (fit.Fits(fitted)) {
    EXPECT_LE(window.x + window.w, usable.x + usable.w);
    EXPECT_LE(window.y + window.h, usable.y + usable.h);
  }
  // BACK on the screen: inside the window and, where the window is, inside the display.
  const float left = static_cast<float>(window.x) + back.x;
  const float top = static_cast<float>(window.y) + back.y;
  EXPECT_GE(back.x, 0.f);
  EXPECT_GE(back.y, 0.f);
  EXPECT_LE(back.x + back.width, static_cast<float>(window.w));
  EXPECT_LE(back.y + back.height, static_cast<float>(window.h));
  EXPECT_LE(top + back.height, static_cast<float>(usable.y + usable.h));
  if (fit.Fits(fitted)) {
    EXPECT_LE(left + back.width, static_cast<float>(usable.x + usable.w));
  }
  EXPECT_EQ(SettingsFile(world.DataDir(), world.Engine().log).Load().window, big.window)
      << "the choice stays for a larger display";
}

}  // namespace

#endif
