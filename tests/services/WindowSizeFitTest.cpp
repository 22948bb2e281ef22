#include <string>
#include <vector>

#include "DesktopLevelFixture.h"
#include "services/SettingsFile.h"

namespace {

class WindowSizeFitTest : public DesktopLevelFixture {
 protected:
  void OpenOptions() {
    Key(engine::Key::ESCAPE);
    Click("btnOptions");
    ASSERT_TRUE(Options().IsOpen());
  }
  std::string SizeLabel() { return Find("btnWindowSize")->GetComponent<engine::Button>()->Label()->text; }
  // The sizes the button goes through, from the shown one until it comes round again.
  std::vector<std::string> Cycle() {
    std::vector<std::string> seen{SizeLabel()};
    for (int i = 0; i < 6; ++i) {
      Click("btnWindowSize");
      if (SizeLabel() == seen.front()) break;
      seen.push_back(SizeLabel());
    }
    return seen;
  }
  GameSettings Saved() { return SettingsFile(world.DataDir(), world.Engine().log).Load(); }
  void UseDisplay(int width, int height) {
    world.Platform().SetUsableDisplay({width, height});
    world.Frames(1);
  }
};

struct DisplayCase {
  engine::DisplayArea usable;
  std::vector<std::string> offered;  // from 1280 x 720 on
};

// The window-size button offers only the sizes whose window fits inside the display's usable area
// (a task bar and the window's frame taken off), and always the smallest.
TEST_F(WindowSizeFitTest, TheButtonOffersOnlyTheSizesThatFitTheDisplay) {
  const std::vector<DisplayCase> cases{
      {{0, 0}, {"1280 x 720", "1600 x 900", "1920 x 1080", "2560 x 1440"}},  // no display known: all
      {{1280, 720}, {"1280 x 720"}},
      {{1024, 600}, {"1280 x 720"}},                 // even the smallest is too big: it stays
      {{1920, 1040}, {"1280 x 720", "1600 x 900"}},  // full HD less a task bar
      {{1920, 1080}, {"1280 x 720", "1600 x 900", "1920 x 1080"}},
      {{2560, 1400}, {"1280 x 720", "1600 x 900", "1920 x 1080"}},
      {{1700, 2000}, {"1280 x 720", "1600 x 900"}},  // a tall display: the width decides
      {{3840, 2160}, {"1280 x 720", "1600 x 900", "1920 x 1080", "2560 x 1440"}},
  };
  StartLevel();
  OpenOptions();
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height));
    UseDisplay(c.usable.width, c.usable.height);
    while (SizeLabel() != "1280 x 720") Click("btnWindowSize");
    EXPECT_EQ(Cycle(), c.offered);
    // What the button shows is what the window is asked for.
    const engine::DisplaySettings& display = world.Engine().display;
    EXPECT_EQ(std::to_string(display.windowWidth) + " x " + std::to_string(display.windowHeight),
              SizeLabel());
  }
}

// A chosen size that no longer fits (the settings came from a larger display) opens the window at
// the largest size that fits, says so in the log, and keeps the choice in the file for a larger
// display, also when another setting is saved; only picking a size replaces it.
TEST_F(WindowSizeFitTest, AChosenSizeTooBigForTheDisplayIsClampedButKeptInTheFile) {
  GameSettings big;
  big.window = {2560, 1440};
  ASSERT_TRUE(SettingsFile(world.DataDir(), world.Engine().log).Save(big));
  std::vector<std::string> warnings;
  const int sink = world.Engine().log.AddSink([&warnings](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::WARNING && text.starts_with("settings:")) warnings.emplace_back(text);
  });
  world.Platform().SetUsableDisplay({1600, 860});
  StartLevel();
  const engine::DisplaySettings& display = world.Engine().display;
  EXPECT_EQ(display.windowWidth, 1280);
  EXPECT_EQ(display.windowHeight, 720);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("2560x1440 does not fit the display (1600x860 usable)"), std::string::npos)
      << warnings[0];

  OpenOptions();
  EXPECT_EQ(SizeLabel(), "1280 x 720");
  Click("btnVsync");
  EXPECT_EQ(Saved().window, (WindowSize{2560, 1440})) << "another setting saved keeps the chosen size";

  // Moved to a larger display, the window takes the chosen size again.
  UseDisplay(2560, 1400);
  EXPECT_EQ(display.windowWidth, 1920);
  UseDisplay(3840, 2100);
  EXPECT_EQ(display.windowWidth, 2560);
  EXPECT_EQ(display.windowHeight, 1440);
  UseDisplay(1600, 860);
  EXPECT_EQ(display.windowWidth, 1280);

  // Picking a size is a new choice: it is saved.
  Click("btnWindowSize");
  EXPECT_EQ(SizeLabel(), "1280 x 720");
  EXPECT_EQ(Saved().window, (WindowSize{1280, 720}));
  world.Engine().log.RemoveSink(sink);
}

}  // namespace
