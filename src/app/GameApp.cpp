#include "app/GameApp.h"

#include <iostream>
#include <memory>
#include <string>

#include "app/AutoplayRun.h"
#include "app/CampaignRun.h"
#include "app/CommandLine.h"
#include "app/HomeShowcase.h"
#include "backend/headless/DesktopPlatform.h"
#include "backend/headless/HeadlessRunner.h"
#include "backend/headless/RealTimePacer.h"
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/SimulatedAdsSdk.h"
#include "engine/ui/UiSystem.h"
#include "services/SettingsFile.h"
#include "state/SaveInspector.h"
#if STICKSIEGE_HAS_SDL
#include "app/DesktopModule.h"
#include "engine/platform/DesktopDevices.h"
#endif

namespace {

// The desktop's stand-in for the phone's ad network, answering as --ads says.
std::unique_ptr<engine::AdsSdk> MakeAds(const CommandLine& cl, bool headless) {
  engine::SimulatedAdsSdk::Settings settings;
  if (cl.ads == "slow") settings.network = engine::SimulatedAdsSdk::Network::SLOW;
  if (cl.ads == "fail") settings.network = engine::SimulatedAdsSdk::Network::FAIL;
  settings.closeWhenFinished = headless;  // nobody is there to press the close control
  // Headless runs play faster than real time: the network answers on their frames, the same way
  // every run of a seed; the window keeps the wall clock.
  settings.frameClock = headless;
  if (cl.seed) settings.seed = *cl.seed;
  return std::make_unique<engine::SimulatedAdsSdk>(settings);
}

void PrintLogTo(engine::Log& log, std::ostream& out) {
  log.AddSink([&out](engine::LogLevel level, std::string_view text) {
    out << "[" << engine::LogLevelName(level) << "] " << text << "\n";
  });
}

// The save file's folder: --data-dir, else the desktop's data folder (where SDL's preference path lies, but
// with an empty XDG_DATA_HOME or HOME taken as unset, which SDL does not do).
std::filesystem::path DataDirectory(const CommandLine& cl) {
  if (!cl.dataDir.empty()) return cl.dataDir;
  return engine::DesktopPlatform::DefaultDataDirectory("StickSiege", "StickSiege");
}

// One run of the game: the platform, the engine with its interface, and the scenes.
struct GameRun {
  GameRun(const CommandLine& cl, bool headless)
      : clock(), platform(DataDirectory(cl)), ui(), engine(platform, engine::Log::Default()) {
    platform.SetAds(MakeAds(cl, headless));
    if (cl.clock) {
      clock.Set(*cl.clock);
      platform.SetClock(&clock);
    }
    platform.SetLaunchBrowser(!headless);
    if (cl.seed) engine.random.Seed(*cl.seed);
    engine.AddSystem(&ui);
    content::RegisterScenes(engine.sceneManager);
  }
  ~GameRun() { engine.RemoveSystem(&ui); }

  engine::FixedClock clock;  // --clock: the time stands where it was set
  engine::DesktopPlatform platform;
  engine::UiSystem ui;  // outlives the engine: scenes unloading at the end still talk to it
  engine::Engine engine;
};

bool CheckScene(const GameRun& run, int scene) {
  if (run.engine.sceneManager.IsRegistered(scene)) return true;
  std::cerr << "sticksiege: there is no scene " << scene << "\n" << CommandLine::Usage();
  return false;
}

}  // namespace

int GameApp::Run(const CommandLine& cl) {
  switch (cl.mode) {
    case CommandLine::Mode::HEADLESS:
      return RunHeadless(cl);
    case CommandLine::Mode::SAVE_DUMP:
    case CommandLine::Mode::SAVE_CHECK:
      return RunSaveTool(cl);
    case CommandLine::Mode::WINDOW:
      return RunWindow(cl);
    case CommandLine::Mode::HELP:
      return 0;
  }
  return 0;
}

int GameApp::RunHeadless(const CommandLine& cl) {
  PrintLogTo(engine::Log::Default(), std::cerr);
  GameRun run(cl, true);
  if (!CheckScene(run, cl.scene)) return 2;
  engine::RealTimePacer pacer(engine::HeadlessRunner::FRAME_TIME);
  // Leaves the engine's systems before the pacer goes, whichever way the run ends.
  struct Paced {
    engine::Engine& engine;
    engine::FrameSystem* system = nullptr;
    ~Paced() {
      if (system) engine.RemoveSystem(system);
    }
  } paced{run.engine};
#if STICKSIEGE_HAS_SDL
  // The sound device and a screenshot need the desktop backend: it loads before the run, so a broken
  // installation stops before any frame.
  engine::DesktopDevices* devices = nullptr;
  if (cl.sound || !cl.screenshot.empty()) {
    std::string error;
    devices = DesktopModule::Load(error);
    if (!devices) {
      std::cerr << "sticksiege: " << (cl.sound ? "no sound device: " : "no screenshot: ") << error << "\n";
      return 1;
    }
  }
  // --sound: the device hears the game as a window's player would, frame by frame in real time.
  std::unique_ptr<engine::SoundOutput> audio;
  if (cl.sound) {
    if (devices != nullptr) audio = devices->OpenSound(run.engine);
    run.engine.AddSystem(&pacer);
    paced.system = &pacer;
  }
#else
  if (cl.sound) {
    std::cerr << "sticksiege: this build has no sound device\n";
    return 1;
  }
#endif
  if (cl.campaign && !cl.clock) {
    // The campaign's clock runs on game time, from the machine's time when it first starts.
    run.clock.Set(run.platform.Clock().Now());
    run.platform.SetClock(&run.clock);
  }
  run.engine.sceneManager.LoadSceneImmediately(cl.scene);
  int exitCode = 0;
  if (cl.campaign) {
    exitCode = CampaignRun::Run(run.engine, run.clock, cl, std::cout, std::cerr);
  } else if (cl.autoplay) {
    exitCode = AutoplayRun::Run(run.engine, cl, std::cout, std::cerr);
  } else if (!cl.homeView.empty()) {
    std::string error;
    if (!HomeShowcase::Stage(run.engine, cl.homeView, error)) {
      std::cerr << "sticksiege: " << error << "\n";
      return 1;
    }
  } else {
    engine::HeadlessRunner runner(run.engine);
    if (cl.loseFocus && cl.frames > 0) {
      runner.Run(cl.frames - 1);
      run.engine.SetApplicationFocus(false);
      runner.Run(1);
    } else {
      runner.Run(cl.frames);
    }
  }
  if (!cl.screenshot.empty()) {
#if STICKSIEGE_HAS_SDL
    std::string error;
    if (devices == nullptr ||
        !devices->SaveScreenshot(run.engine, &run.ui, 1280, 720, cl.screenshot, error)) {
      std::cerr << "sticksiege: no screenshot: " << error << "\n";
      return 1;
    }
#else
    std::cerr << "sticksiege: this build has no renderer for screenshots\n";
    return 1;
#endif
  }
  return exitCode;
}

int GameApp::RunWindow(const CommandLine& cl) {
#if STICKSIEGE_HAS_SDL
  PrintLogTo(engine::Log::Default(), std::cerr);
  GameRun run(cl, false);
  if (!CheckScene(run, cl.scene)) return 2;
  // The window opens as the player left it; the scenes' settings managers read the same file.
  const GameSettings settings = SettingsFile(run.platform.DataDirectory(), run.engine.log).Load();
  std::string error;
  engine::DesktopDevices* devices = DesktopModule::Load(error);
  if (!devices) {
    std::cerr << "sticksiege: no desktop window: " << error << "; run with --headless\n";
    return 1;
  }
  engine::WindowOptions options;
  options.fullscreen = settings.fullscreen;
  options.width = settings.window.width;
  options.height = settings.window.height;
  options.vsync = settings.vsync;
  run.engine.sceneManager.LoadSceneImmediately(cl.scene);
  return devices->RunWindow(run.engine, &run.ui, options);
#else
  (void)cl;
  std::cerr << "sticksiege: this build has no desktop window; run with --headless\n";
  return 1;
#endif
}

int GameApp::RunSaveTool(const CommandLine& cl) {
  if (cl.mode == CommandLine::Mode::SAVE_DUMP) return SaveInspector::Dump(cl.saveFile, std::cout, std::cerr);
  return SaveInspector::Check(cl.saveFile, std::cout, std::cerr);
}
