// Pictures of the home scene for a person to look at: the home at morning, afternoon and evening, the
// map with stars, the gym and the miner, written to home-shots/ in the build directory.

#if STICKSIEGE_HAS_SDL
#include <cstdlib>
#include <filesystem>

#include "HomeFixture.h"
#include "backend/sdl/Screenshot.h"
#include "home/MapManager.h"

namespace {

class HomeShotsTest : public HomeFixture {
 protected:
  // At the screen's own size, so the interface stays laid out where the fingers expect it.
  void Shot(const std::string& name) {
    const char* binary = std::getenv("STICKSIEGE_BINARY_DIR");
    const std::filesystem::path dir = std::filesystem::path(binary ? binary : ".") / "home-shots";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(engine::sdl::SaveScreenshot(world.Engine(), &ui, static_cast<int>(SCREEN.x),
                                            static_cast<int>(SCREEN.y), (dir / (name + ".png")).string(),
                                            error))
        << error;
  }
};

TEST_F(HomeShotsTest, TheHomeAtThreeTimesOfDayTheMapTheGymAndTheMiner) {
  record.totalCoins = 1234;
  record.totalBrains = 17;
  record.mapLevel = 6;
  record.levelStars[0] = 3;
  record.levelStars[1] = 2;
  record.levelStars[2] = 3;
  record.levelStars[3] = 1;
  record.levelStars[4] = 2;
  const struct {
    int hour;
    const char* name;
  } times[] = {{8, "home-morning"}, {14, "home-afternoon"}, {20, "home-evening"}};
  for (const auto& t : times) {
    clock.Set({2026, 12, 25, t.hour, 0});
    Start();
    world.Seconds(3.f);
    Shot(t.name);
  }
  TapHouse("Map");
  Tap("btnMapForest");
  Shot("map");
  Tap("btnCloseMap");
  TapHouse("Gym");
  Shot("gym");
  Tap("btnCloseGym");
  TapHouse("Miner");
  Shot("miner");
  Tap("btnCloseMiner");
  TapHouse("Home");
  Shot("home-panel");
}

}  // namespace
#endif
